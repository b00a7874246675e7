#include "platform/DesktopNative.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/BillingListener.h"
#include "platform/DesktopWebView.h"
#include "platform/NativeError.h"
#include "platform/NotificationSchedule.h"
#include "platform/PermissionListener.h"
#include "platform/StandInStore.h"
#include "platform/SystemLocale.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::int32_t BillingUnavailable = 3;
constexpr const char* NoStore = "Billing is not available on this desktop.";

std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

/// The user's home: HOME, else the password database's entry.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    throw NativeError("no home folder: HOME is not set");
}

/// The first battery among the power supplies, or an empty path.
std::filesystem::path BatteryFolder() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/power_supply", error))
        if (FirstLine(entry.path() / "type") == "Battery") return entry.path();
    return {};
}

}  // namespace

struct DesktopNative::Notifications {
    std::mutex mutex;
    NotificationSchedule schedule;
};

DesktopNative::DesktopNative(engine::Runtime& runtime, DesktopNativeOptions options)
    : runtime_(runtime), options_(std::move(options)), notifications_(std::make_shared<Notifications>()) {
    if (options_.appFolder.empty()) options_.appFolder = CLIENT_PACKAGE_NAME;
    // Notifications fall due by the frame clock; the message reaches the receiver in the next frame.
    runtime_.AddPhaseHook(engine::FramePhase::Input, [weak = std::weak_ptr(notifications_), &runtime] {
        const auto notifications = weak.lock();
        if (!notifications) return;
        std::vector<ScheduledNotification> due;
        {
            std::lock_guard lock(notifications->mutex);
            due = notifications->schedule.TakeDue(runtime.RealtimeSinceStartup());
        }
        for (const auto& notification : due)
            runtime.Messages().Send(NotificationReceiverName, OnReceiveNotification,
                                    NotificationSchedule::MessageText(notification));
    });
}

DesktopNative::~DesktopNative() = default;

double DesktopNative::Now() const { return runtime_.RealtimeSinceStartup(); }

// ---- Facts

std::string DesktopNative::AppFolder(const char* variable, const char* homeFallback) const {
    // Relative XDG folders are invalid and ignored, as the XDG rules say.
    const char* base = std::getenv(variable);
    const std::filesystem::path root = base && base[0] == '/' ? std::filesystem::path(base)
                                                               : std::filesystem::path(HomeFolder()) / homeFallback;
    const std::filesystem::path folder = root / options_.appFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw NativeError("cannot create " + folder.string() + ": " + error.message());
    return folder.string();
}

std::string DesktopNative::getPersistentDirectory() { return AppFolder("XDG_DATA_HOME", ".local/share"); }

std::string DesktopNative::getCacheDirectory() { return AppFolder("XDG_CACHE_HOME", ".cache"); }

std::int64_t DesktopNative::getDiskFreeSpace() {
    const std::string folder = getPersistentDirectory();
    struct statvfs stats {};
    if (statvfs(folder.c_str(), &stats) != 0) throw NativeError("statvfs " + folder + ": " + std::strerror(errno));
    return static_cast<std::int64_t>(stats.f_bavail) * static_cast<std::int64_t>(stats.f_frsize) / 1024;
}

std::string DesktopNative::getDefaultLocaleString() { return LocaleFromEnvironment().Identifier(); }

std::string DesktopNative::getDefaultLocaleCountry() { return LocaleFromEnvironment().country; }

std::string DesktopNative::getDefaultLocaleLanguage() { return LocaleFromEnvironment().language; }

std::string DesktopNative::getDeviceTimeZone() { return TimeZoneFromSystem(); }

std::string DesktopNative::getOsVersion() {
    utsname names {};
    if (uname(&names) != 0) throw NativeError(std::string("uname: ") + std::strerror(errno));
    // "6.1.0-18-amd64" gives "6.1.0": the SDK reads dotted numbers only.
    std::string release = names.release;
    const auto numeric = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; };
    release.erase(std::find_if_not(release.begin(), release.end(), numeric), release.end());
    while (!release.empty() && release.back() == '.') release.pop_back();
    return release;
}

std::int64_t DesktopNative::getUsedMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtoll(line.c_str() + 6, nullptr, 10);
    return 0;
}

std::int32_t DesktopNative::getBatteryStatus() {
    const auto battery = BatteryFolder();
    if (battery.empty()) return BatteryUnknown;
    const std::string status = FirstLine(battery / "status");
    if (status == "Charging") return BatteryCharging;
    if (status == "Discharging") return BatteryDischarging;
    // Plugged in and held, as at a charge limit.
    if (status == "Full" || status == "Not charging") return BatteryFull;
    return BatteryUnknown;
}

std::int32_t DesktopNative::getBatteryLevel() {
    const auto battery = BatteryFolder();
    if (battery.empty()) return -1;
    const std::string capacity = FirstLine(battery / "capacity");
    return capacity.empty() ? -1 : std::clamp(std::atoi(capacity.c_str()), 0, 100);
}

bool DesktopNative::LaunchApp(const std::string& /*urlScheme*/, const std::string& /*packageName*/) {
    // No app of a phone's store is installed on a desktop.
    return false;
}

std::string DesktopNative::getPackageName() { return CLIENT_PACKAGE_NAME; }

std::string DesktopNative::getVersionName() { return CLIENT_VERSION_NAME; }

void DesktopNative::LogDebug(const std::string& tag, const std::string& message) {
    // One write, so that lines of several threads do not interleave.
    const std::string line = "D/" + tag + ": " + message + "\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
}

std::string DesktopNative::GetDeviceModel() {
    utsname names {};
    if (uname(&names) != 0) throw NativeError(std::string("uname: ") + std::strerror(errno));
    return std::string(names.sysname) + " " + names.machine;
}

// ---- Permissions: a desktop grants them all.

void DesktopNative::startRequestPermission(const std::string& /*permission*/,
                                           std::shared_ptr<PermissionListener> listener) {
    {
        std::lock_guard lock(mutex_);
        permissionListener_ = listener;
    }
    if (listener) nativeThread_.Post([listener] { listener->requestPermissionGranted(); });
}

void DesktopNative::requestPermission(const std::string& /*permission*/) {
    std::lock_guard lock(mutex_);
    if (auto listener = permissionListener_) nativeThread_.Post([listener] { listener->requestPermissionGranted(); });
}

void DesktopNative::finish() {
    std::lock_guard lock(mutex_);
    permissionListener_.reset();
}

// ---- Local notifications

bool DesktopNative::setLocalNotification(std::int32_t id, const std::string& title, const std::string& msg,
                                         std::int32_t delaySeconds, const std::string& soundName,
                                         const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    if (keys.size() != values.size()) return false;
    ScheduledNotification notification{id, title, msg, soundName, {}, Now() + std::max(delaySeconds, 0), false};
    for (std::size_t i = 0; i < keys.size(); ++i) notification.userInfo.emplace_back(keys[i], values[i]);
    std::lock_guard lock(notifications_->mutex);
    notifications_->schedule.Add(std::move(notification));
    return true;
}

bool DesktopNative::setLocalNotificationRepeatable(std::int32_t id, const std::string& title, const std::string& msg,
                                                   std::int32_t day, std::int32_t hour, std::int32_t minutes,
                                                   const std::string& soundName, const std::vector<std::string>& keys,
                                                   const std::vector<std::string>& values) {
    if (keys.size() != values.size() || day < 1 || day > 7 || hour < 0 || hour > 23 || minutes < 0 || minutes > 59)
        return false;
    const std::time_t wallClock = std::time(nullptr);
    std::tm local {};
    localtime_r(&wallClock, &local);
    const double due = Now() + static_cast<double>(NotificationSchedule::SecondsUntilWeekly(local, day, hour, minutes));
    ScheduledNotification notification{id, title, msg, soundName, {}, due, true};
    for (std::size_t i = 0; i < keys.size(); ++i) notification.userInfo.emplace_back(keys[i], values[i]);
    std::lock_guard lock(notifications_->mutex);
    notifications_->schedule.Add(std::move(notification));
    return true;
}

void DesktopNative::cancelLocalNotification(std::int32_t id) {
    std::lock_guard lock(notifications_->mutex);
    notifications_->schedule.Cancel(id);
}

void DesktopNative::cancelAllLocalNotifications() {
    std::lock_guard lock(notifications_->mutex);
    notifications_->schedule.CancelAll();
}

// ---- Platform messages

void DesktopNative::OpenWithUrl(const std::string& url) {
    {
        std::lock_guard lock(mutex_);
        lastOpenUrl_ = url;
    }
    runtime_.Messages().Send(PlatformMessageReceiverName, OnLaunchWithUrlScheme, url);
}

std::string DesktopNative::getLastOpenUrlString() {
    std::lock_guard lock(mutex_);
    return lastOpenUrl_;
}

// ---- Web views

std::unique_ptr<WebViewAdapter> DesktopNative::CreateWebViewAdapter() {
    return std::make_unique<DesktopWebView>(runtime_.Messages());
}

// ---- Store: a desktop has none and says so through the listener as the plug-in would, unless it
// was handed a stand-in store.

void DesktopNative::UseStore(std::shared_ptr<StandInStore> store) {
    std::lock_guard lock(mutex_);
    store_ = std::move(store);
}

std::shared_ptr<StandInStore> DesktopNative::Store() {
    std::lock_guard lock(mutex_);
    return store_;
}

void DesktopNative::PostToStore(std::function<void(BillingListener&)> answer) {
    std::lock_guard lock(mutex_);
    if (auto listener = billingListener_)
        nativeThread_.Post([listener, answer = std::move(answer)] { answer(*listener); });
}

void DesktopNative::enableLogging(bool enable) {
    if (const auto store = Store()) store->enableLogging(enable);
}

void DesktopNative::enableVerifyPurchase(bool enable) {
    if (const auto store = Store()) store->enableVerifyPurchase(enable);
}

void DesktopNative::startSetup(const std::string& publicKey, std::shared_ptr<BillingListener> listener) {
    if (const auto store = Store()) return store->startSetup(publicKey, std::move(listener));
    {
        std::lock_guard lock(mutex_);
        billingListener_ = std::move(listener);
    }
    PostToStore([](BillingListener& listener) { listener.setupFailed(BillingUnavailable, NoStore); });
}

void DesktopNative::queryInventory(const std::vector<std::string>& skus) {
    if (const auto store = Store()) return store->queryInventory(skus);
    PostToStore([](BillingListener& listener) { listener.queryInventoryFailed(BillingUnavailable, NoStore); });
}

void DesktopNative::purchase(const std::string& sku, const std::string& developerPayload) {
    if (const auto store = Store()) return store->purchase(sku, developerPayload);
    PostToStore([](BillingListener& listener) { listener.purchaseFailed(BillingUnavailable, NoStore); });
}

void DesktopNative::consume(const std::string& sku) {
    if (const auto store = Store()) return store->consume(sku);
    PostToStore([](BillingListener& listener) { listener.consumeFailed(BillingUnavailable, NoStore); });
}

void DesktopNative::dispose() {
    if (const auto store = Store()) return store->dispose();
    std::lock_guard lock(mutex_);
    billingListener_.reset();
}

bool DesktopNative::ensureFinishPausedPurchase() {
    const auto store = Store();
    return store && store->ensureFinishPausedPurchase();
}

// ---- Certificates

void DesktopNative::TrustCertificate(std::vector<std::uint8_t> der) {
    std::lock_guard lock(mutex_);
    trusted_.push_back(std::move(der));
}

bool DesktopNative::validate(const std::vector<std::vector<std::uint8_t>>& chain, const std::string& host) {
    std::lock_guard lock(mutex_);
    const bool trusted = !chain.empty() && std::find(trusted_.begin(), trusted_.end(), chain.front()) != trusted_.end();
    if (!trusted) engine::Log(engine::LogLevel::Warning, "certificate of " + host + " refused");
    return trusted;
}

// ---- Device services

bool DesktopNative::OpenUrl(const std::string& url) {
    // An address beginning with '-' would reach the opener as an option.
    if (url.empty() || url.front() == '-') return false;
    return launcher_.Launch(options_.urlOpener, {url});
}

void DesktopNative::SetSleepTimeout(std::int32_t timeout) {
    sleepTimeout_ = timeout;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (timeout == NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

}  // namespace platform
