#pragma once
// The Android back-end of the platform facade: each query is one call of the native part's platform
// bridge, made on the main thread. Queries may be asked from any thread; off the main thread they
// block until the main thread's next drain has made the call.

#include "sdk/core/BatteryStatusKind.h"
#include "sdk/core/Version.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessera {

class LoggerReport;

class AndroidPlatform {
public:
    // Application-cache keys of the answers asked once per process.
    static constexpr const char* BundleIdentifierKey = "Tessera.Android.BundleIdentifier";
    static constexpr const char* BundleVersionKey = "Tessera.Android.BundleVersion";
    static constexpr const char* PersistentDirectoryPathKey = "Tessera.Android.PersistentDirectoryPath";
    static constexpr const char* CacheDirectoryPathKey = "Tessera.Android.CacheDirectoryPath";

    // Cached: asked of the bridge until one call succeeded with a non-empty answer. A failed call
    // goes to the dispatcher's exception callback and gives the empty text.
    static std::string GetBundleIdentifier();
    static std::string GetBundleVersion();
    /// The base directory (the bridge's answer and "/files"), then "/" and the suffix trimmed of
    /// blanks and then of "/" when that leaves anything. Creates the directory when missing
    /// (std::filesystem::filesystem_error when it cannot). Throws std::runtime_error when no base
    /// directory is known, rather than answering a path under the file-system root.
    static std::string GetPersistentDirectoryPath(std::string_view suffix = {});
    static std::string GetCacheDirectoryPath(std::string_view suffix = {});

    // Asked on every call; a failed call gives the empty text, 0, Unknown or false.
    /// Free storage in kilobytes.
    static int64_t GetDiskFreeSpace();
    static std::string GetLocaleIdentifier();
    static std::string GetLocaleCountryCode();
    static std::string GetLocaleLanguageCode();
    static std::string GetDeviceTimeZone();
    static Version GetOSVersion();
    /// The bridge's figure (low 32 bits, unsigned) divided by 1024.
    static float GetUsedMemory();
    static BatteryStatusKind GetBatteryStatus();
    static int32_t GetBatteryLevel();
    static bool LaunchApp(const std::string& urlScheme, const std::string& packageName);

    static bool IsIos() { return false; }
    static bool IsAndroid() { return true; }
    static bool IsEditor() { return false; }

    /// The platform's debug log, on the calling thread; an empty tag is the package name. Failures
    /// of the native call reach the caller.
    static void Log(std::string_view message, std::string_view tag);
    /// The report's line under its caller name; null does nothing.
    static void Log(const LoggerReport* report);

    /// Makes the storage library's persistent directory (PersistentDirectory) ask this back-end.
    static void InstallPersistentDirectory();
};

}  // namespace Tessera
