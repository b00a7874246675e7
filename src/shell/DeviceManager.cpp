/*
 * Answers questions about the device and the app by asking the platform's native part. The queries
 * go through one helper that turns a missing bridge or a failed call into an empty optional, and
 * the callers decide whether that becomes an empty string.
 */
#include "shell/DeviceManager.h"

#include "engine/Log.h"
#include "platform/Native.h"
#include "platform/NativeError.h"
#include "sdk/core/NativeBridge.h"
#include "shell/Message.h"
#include "shell/TalvaneDebug.h"

namespace {

/// One answer of the native part; none (logged) when it is not installed or the call fails.
template <typename Call>
std::optional<std::string> AskNative(const char* what, Call&& call) {
    // Looked up on each call, so a native part installed later is picked up by the next query.
    platform::Native* native = Tessera::NativeBridge::Current();
    if (!native) {
        engine::Log(engine::LogLevel::Warning, std::string("DeviceManager: no native part for ") + what);
        return std::nullopt;
    }
    try {
        // Only NativeError is turned into "no answer"; other exceptions pass through to the
        // caller.
        return call(*native);
    } catch (const platform::NativeError& error) {
        engine::Log(engine::LogLevel::Warning, std::string("DeviceManager: ") + what + ": " + error.what());
        return std::nullopt;
    }
}

}  // namespace

void DeviceManager::SetAppVersionName() {
    const std::optional<std::string> package = GetPackageName();
    const std::optional<std::string> version =
        AskNative("version name", [](platform::Native& native) { return native.getVersionName(); });
    TalvaneDebug::Log("PackageInfo{" + package.value_or("") + " versionName=" + version.value_or("") + "}",
                      TalvaneDebug::LogTarget::Standard);
    // Stays an optional, so a failed query remains distinct from an empty name, though the log
    // line shows both alike.
    versionName_ = version;
}

std::string DeviceManager::GetDeviceName() {
    return AskNative("device model", [](platform::Native& native) { return native.GetDeviceModel(); }).value_or("");
}

std::optional<std::string> DeviceManager::GetPackageName() {
    return AskNative("package name", [](platform::Native& native) { return native.getPackageName(); });
}

std::string DeviceManager::GetMarketUrl() { return Message::GoogleMarcket(); }
