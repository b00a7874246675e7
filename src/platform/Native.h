#pragma once
// The app's native part: the bridge calls the SDK makes, as one interface. DesktopNative answers
// them on Linux; FakeNative answers them in tests.
//
// Bridge calls keep the native part's names. They are made on the main thread unless noted, and a
// failing call throws NativeError, as an exception of the native side passes through the bridge.
// The native part answers the game by engine message (engine::MessageRouter::Send, from any thread),
// and calls listeners on threads of its own.

#include "platform/NativeMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class BillingListener;
class PermissionListener;
class WebViewAdapter;

class Native {
public:
    // Receivers of the native part's engine messages, and their methods.
    static constexpr const char* NotificationReceiverName = "NotificationReceiver";
    static constexpr const char* OnLaunchedWithNotification = "OnLaunchedWithNotification";
    static constexpr const char* OnReceiveNotification = "OnReceiveNotification";
    static constexpr const char* PlatformMessageReceiverName = "PlatformMessageReceiver";
    static constexpr const char* OnLaunchWithUrlScheme = "OnLaunchWithUrlScheme";

    // getBatteryStatus answers.
    static constexpr std::int32_t BatteryUnknown = 0;
    static constexpr std::int32_t BatteryDischarging = 1;
    static constexpr std::int32_t BatteryCharging = 2;
    static constexpr std::int32_t BatteryFull = 3;

    // SetSleepTimeout values besides seconds.
    static constexpr std::int32_t NeverSleep = -1;
    static constexpr std::int32_t SystemSetting = -2;

    virtual ~Native() = default;

    // Platform bridge: device and application facts.
    /// Base directories, which exist when the call returns.
    virtual std::string getPersistentDirectory() = 0;
    virtual std::string getCacheDirectory() = 0;
    /// Free space of the persistent directory's file system, in kilobytes.
    virtual std::int64_t getDiskFreeSpace() = 0;
    /// "ja_JP", "JP" and "ja".
    virtual std::string getDefaultLocaleString() = 0;
    virtual std::string getDefaultLocaleCountry() = 0;
    virtual std::string getDefaultLocaleLanguage() = 0;
    /// A zone name such as "Asia/Tokyo".
    virtual std::string getDeviceTimeZone() = 0;
    /// Dotted numbers, such as "6.1.0".
    virtual std::string getOsVersion() = 0;
    /// Memory the process uses, in kilobytes; 0 when unknown.
    virtual std::int64_t getUsedMemory() = 0;
    virtual std::int32_t getBatteryStatus() = 0;
    /// 0 to 100; -1 when unknown.
    virtual std::int32_t getBatteryLevel() = 0;
    virtual bool LaunchApp(const std::string& urlScheme, const std::string& packageName) = 0;
    virtual std::string getPackageName() = 0;
    virtual std::string getVersionName() = 0;
    /// The platform's debug log. Any thread.
    virtual void LogDebug(const std::string& tag, const std::string& message) = 0;
    /// A worker thread's attachment to the native part's runtime. Any thread.
    virtual void AttachCurrentThread() = 0;
    virtual void DetachCurrentThread() = 0;

    // Permissions. The listener is called on a native thread.
    virtual void startRequestPermission(const std::string& permission,
                                        std::shared_ptr<PermissionListener> listener) = 0;
    virtual void requestPermission(const std::string& permission) = 0;
    virtual void openSettings() = 0;
    virtual void finish() = 0;

    // Local notifications: delivered to NotificationReceiverName. Keys and values pair by index.
    virtual bool setLocalNotification(std::int32_t id, const std::string& title, const std::string& msg,
                                      std::int32_t delaySeconds, const std::string& soundName,
                                      const std::vector<std::string>& keys, const std::vector<std::string>& values) = 0;
    /// Every week; day is Sunday 1 to Saturday 7, local time.
    virtual bool setLocalNotificationRepeatable(std::int32_t id, const std::string& title, const std::string& msg,
                                                std::int32_t day, std::int32_t hour, std::int32_t minutes,
                                                const std::string& soundName, const std::vector<std::string>& keys,
                                                const std::vector<std::string>& values) = 0;
    virtual void cancelLocalNotification(std::int32_t id) = 0;
    virtual void cancelAllLocalNotifications() = 0;
    virtual bool isEnabledNotificationByUser() = 0;

    // Platform messages: URLs that open the application go to PlatformMessageReceiverName.
    /// Empty when no URL opened the application.
    virtual std::string getLastOpenUrlString() = 0;

    // Web views.
    virtual std::unique_ptr<WebViewAdapter> CreateWebViewAdapter() = 0;
    virtual void setUserAgent(const std::string& userAgent, const std::string& prefix) = 0;
    virtual void setPluginScript(const std::string& js, const std::string& scheme) = 0;
    virtual void addAllowingUrl(const std::string& url) = 0;
    /// The cookie map holds "name", "value" and optionally "expires".
    virtual void setCookie(const std::string& url, const NativeMap& cookie) = 0;
    virtual void enableDebugging() = 0;

    // Store plug-in. The listener given at setup is called on a thread of the plug-in.
    virtual void enableLogging(bool enable) = 0;
    virtual void enableVerifyPurchase(bool enable) = 0;
    virtual void startSetup(const std::string& publicKey, std::shared_ptr<BillingListener> listener) = 0;
    virtual void queryInventory(const std::vector<std::string>& skus) = 0;
    virtual void purchase(const std::string& sku, const std::string& developerPayload) = 0;
    virtual void consume(const std::string& sku) = 0;
    virtual void dispose() = 0;
    virtual bool ensureFinishPausedPurchase() = 0;

    // Certificate validator: the verdict on a chain (DER, server certificate first) the TLS layer faulted.
    virtual bool validate(const std::vector<std::vector<std::uint8_t>>& chain, const std::string& host) = 0;

    // Device services of the engine.
    virtual std::string GetDeviceModel() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string GetClipboardText() = 0;
    /// Opens the address outside the game; false when no opener could be started.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Seconds, NeverSleep or SystemSetting.
    virtual void SetSleepTimeout(std::int32_t timeout) = 0;
    virtual std::int32_t GetSleepTimeout() = 0;
};

}  // namespace platform
