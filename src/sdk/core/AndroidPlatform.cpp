#include "sdk/core/AndroidPlatform.h"

#include "platform/Native.h"
#include "sdk/core/JniAttachSection.h"
#include "sdk/core/LoggerReport.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/storage/ApplicationCache.h"
#include "sdk/storage/PersistentDirectory.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace Tessera {

namespace {

/// The call's answer, made on the main thread; `initial` when it failed or could not run.
template <class T, class Call>
T Ask(T initial, Call call) {
    T result = std::move(initial);
    (void)MainThreadDispatcher::SendAndWait([&result, &call] { result = call(NativeBridge::Get()); });
    return result;
}

/// The cached answer under key; otherwise the call's, cached when it is not empty.
template <class Call>
std::string Cached(const char* key, Call call) {
    const auto cache = ApplicationCache::Instance();
    std::string known = cache ? cache->Get<std::string>(key) : std::string();
    if (!known.empty()) return known;
    return Ask(std::move(known), [&](platform::Native& native) {
        std::string answer = call(native);
        if (!answer.empty() && cache) cache->Set(key, answer);
        return answer;
    });
}

std::string_view Trim(std::string_view text, bool (*trimmed)(char)) {
    while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
    return text;
}

std::string Directory(const char* key, std::string (platform::Native::*base)(), std::string_view suffix) {
    std::string path = Cached(key, [base](platform::Native& native) {
        std::string answer = (native.*base)();
        // An empty answer would make "/files" at the file-system root.
        return answer.empty() ? answer : answer + "/files";
    });
    if (path.empty()) throw std::runtime_error(std::string(key) + ": the base directory is not available");
    suffix = Trim(suffix, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    suffix = Trim(suffix, [](char c) { return c == '/'; });
    if (!suffix.empty()) path.append("/").append(suffix);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

std::string AndroidPlatform::GetBundleIdentifier() {
    return Cached(BundleIdentifierKey, [](platform::Native& native) { return native.getPackageName(); });
}

std::string AndroidPlatform::GetBundleVersion() {
    return Cached(BundleVersionKey, [](platform::Native& native) { return native.getVersionName(); });
}

std::string AndroidPlatform::GetPersistentDirectoryPath(std::string_view suffix) {
    return Directory(PersistentDirectoryPathKey, &platform::Native::getPersistentDirectory, suffix);
}

std::string AndroidPlatform::GetCacheDirectoryPath(std::string_view suffix) {
    return Directory(CacheDirectoryPathKey, &platform::Native::getCacheDirectory, suffix);
}

int64_t AndroidPlatform::GetDiskFreeSpace() {
    return Ask(int64_t{0}, [](platform::Native& native) { return native.getDiskFreeSpace(); });
}

std::string AndroidPlatform::GetLocaleIdentifier() {
    return Ask(std::string(), [](platform::Native& native) { return native.getDefaultLocaleString(); });
}

std::string AndroidPlatform::GetLocaleCountryCode() {
    return Ask(std::string(), [](platform::Native& native) { return native.getDefaultLocaleCountry(); });
}

std::string AndroidPlatform::GetLocaleLanguageCode() {
    return Ask(std::string(), [](platform::Native& native) { return native.getDefaultLocaleLanguage(); });
}

std::string AndroidPlatform::GetDeviceTimeZone() {
    return Ask(std::string(), [](platform::Native& native) { return native.getDeviceTimeZone(); });
}

Version AndroidPlatform::GetOSVersion() {
    return Version::Of(Ask(std::string(), [](platform::Native& native) { return native.getOsVersion(); }));
}

float AndroidPlatform::GetUsedMemory() {
    return Ask(0.0f, [](platform::Native& native) {
        return static_cast<float>(static_cast<uint32_t>(native.getUsedMemory())) * (1.0f / 1024);
    });
}

BatteryStatusKind AndroidPlatform::GetBatteryStatus() {
    return Ask(BatteryStatusKind::Unknown,
               [](platform::Native& native) { return static_cast<BatteryStatusKind>(native.getBatteryStatus()); });
}

int32_t AndroidPlatform::GetBatteryLevel() {
    return Ask(int32_t{0}, [](platform::Native& native) { return native.getBatteryLevel(); });
}

bool AndroidPlatform::LaunchApp(const std::string& urlScheme, const std::string& packageName) {
    return Ask(false, [&](platform::Native& native) { return native.LaunchApp(urlScheme, packageName); });
}

void AndroidPlatform::Log(std::string_view message, std::string_view tag) {
    const std::string useTag = tag.empty() ? GetBundleIdentifier() : std::string(tag);
    JniAttachSection section;
    NativeBridge::Get().LogDebug(useTag, std::string(message));
    section.Dispose();
}

void AndroidPlatform::Log(const LoggerReport* report) {
    if (report) Log(report->ToString(), report->CallerName());
}

void AndroidPlatform::InstallPersistentDirectory() {
    PersistentDirectory::Install([] { return GetPersistentDirectoryPath(); });
}

}  // namespace Tessera
