#pragma once
// Fixed facts about the device and the build that requests, pages, mails and paths need. This
// client is the Android flavour of the game.

#include <cstdint>
#include <optional>
#include <string>

/// Main thread only.
class DeviceManager {
public:
    /// "X-OS-TYPE" (Android).
    static constexpr int32_t OsType = 2;
    static constexpr const char* DeviceToken = "android";
    static constexpr const char* BuildInPath = "BuildInAndroid";
    static constexpr const char* MarketUrlPrefix = "market://details?id=";

    /// Asks the native part for the application's package and version once (the splash does, when
    /// created) and logs them. A failing native call leaves the version name none (logged).
    static void SetAppVersionName();
    /// None until SetAppVersionName has run.
    static const std::optional<std::string>& GetAppVersionName() { return versionName_; }
    /// The device model as the native part reports it; empty when it cannot tell (logged).
    static std::string GetDeviceName();
    static int32_t GetOsType() { return OsType; }
    static std::string GetDeviceToken() { return DeviceToken; }
    /// The application's package as the native part reports it; none when it cannot tell (logged).
    static std::optional<std::string> GetPackageName();
    /// The store page of the application: Message::GoogleMarcket.
    static std::string GetMarketUrl();
    static std::string GetBuildInPath() { return BuildInPath; }

    /// Tests only: the version name back to none.
    static void Reset() { versionName_.reset(); }

private:
    inline static std::optional<std::string> versionName_;
};
