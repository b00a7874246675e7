/*
 * Forwards each call unchanged to the AndroidPlatform function of the same name and returns its
 * result. The class keeps no state and is used without an instance, so callers depend on this name
 * alone and every rule about values, units and failures is set by AndroidPlatform.
 */
#pragma once
// The SDK's facade for facts about the device and the installed application, the platform log and
// launching other apps. This build is the Android flavour: every operation is AndroidPlatform's.

#include "sdk/core/AndroidPlatform.h"

namespace Tessera {

class Platform {
public:
    static std::string GetBundleIdentifier() { return AndroidPlatform::GetBundleIdentifier(); }
    static std::string GetBundleVersion() { return AndroidPlatform::GetBundleVersion(); }
    static void Log(std::string_view message, std::string_view tag) { AndroidPlatform::Log(message, tag); }
    // The pointer is handed on as it came, null included; no check is made here.
    static void Log(const LoggerReport* report) { AndroidPlatform::Log(report); }
    static int64_t GetDiskFreeSpace() { return AndroidPlatform::GetDiskFreeSpace(); }
    // With the default, an empty view is passed down, so how a path without a suffix looks is
    // decided in AndroidPlatform.
    static std::string GetPersistentDirectoryPath(std::string_view suffix = {}) {
        return AndroidPlatform::GetPersistentDirectoryPath(suffix);
    }
    static std::string GetCacheDirectoryPath(std::string_view suffix = {}) {
        return AndroidPlatform::GetCacheDirectoryPath(suffix);
    }
    static std::string GetLocaleIdentifier() { return AndroidPlatform::GetLocaleIdentifier(); }
    static std::string GetLocaleCountryCode() { return AndroidPlatform::GetLocaleCountryCode(); }
    static std::string GetLocaleLanguageCode() { return AndroidPlatform::GetLocaleLanguageCode(); }
    static std::string GetDeviceTimeZone() { return AndroidPlatform::GetDeviceTimeZone(); }
    // PlatformGameService::Initialize tests this before IsAndroid to choose its back-end, so a
    // true result here wins over the other.
    static bool IsIos() { return AndroidPlatform::IsIos(); }
    static bool IsAndroid() { return AndroidPlatform::IsAndroid(); }
    static bool IsEditor() { return AndroidPlatform::IsEditor(); }
    static Version GetOSVersion() { return AndroidPlatform::GetOSVersion(); }
    static float GetUsedMemory() { return AndroidPlatform::GetUsedMemory(); }
    static BatteryStatusKind GetBatteryStatus() { return AndroidPlatform::GetBatteryStatus(); }
    static int32_t GetBatteryLevel() { return AndroidPlatform::GetBatteryLevel(); }
    // Both texts are passed on in this order; they are both strings, so swapped arguments would
    // still compile.
    static bool LaunchApp(const std::string& urlScheme, const std::string& appIdOrPackageName) {
        return AndroidPlatform::LaunchApp(urlScheme, appIdOrPackageName);
    }
};

}  // namespace Tessera
