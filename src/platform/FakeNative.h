#pragma once
// A scriptable native part for tests: canned answers, injected failures, a log of every call, and
// answers that come from another thread, as the real native part's do.

#include "platform/Native.h"

#include <functional>
#include <mutex>
#include <string_view>

namespace engine {
class MessageRouter;
}

namespace platform {

class FakeWebView;
class StandInStore;

/// One call as the native part saw it: the bridge method's name and the arguments as text.
struct NativeCall {
    std::string method;
    std::vector<std::string> arguments;
};

class FakeNative final : public Native {
public:
    /// What the calls answer; tests change them freely.
    struct Answers {
        std::string persistentDirectory = "/data/user/0/com.orvik.quillhaven";
        std::string cacheDirectory = "/data/user/0/com.orvik.quillhaven/cache";
        std::int64_t diskFreeSpace = 2097152;  // 2 GiB in kilobytes
        std::string localeString = "ja_JP";
        std::string localeCountry = "JP";
        std::string localeLanguage = "ja";
        std::string timeZone = "Asia/Tokyo";
        std::string osVersion = "9";
        std::int64_t usedMemory = 2048;
        std::int32_t batteryStatus = BatteryUnknown;
        std::int32_t batteryLevel = -1;
        bool launchApp = false;
        std::string packageName = "com.orvik.quillhaven";
        std::string versionName = "1.0.0";
        bool notificationScheduled = true;
        bool notificationsEnabled = true;
        std::string lastOpenUrl;
        bool canGoBack = false;
        bool canGoForward = false;
        bool ensureFinishPausedPurchase = false;
        bool certificateTrusted = false;
        std::string deviceModel = "Fake Device";
        bool urlOpened = true;
    };

    /// The router carries the messages sent "from the native part"; it must outlive the fake, and
    /// the fake must outlive the web views it made.
    explicit FakeNative(engine::MessageRouter& router) : router_(router) {}

    Answers answers;

    /// The next `count` calls of the method (its bridge name, such as "getDiskFreeSpace"; every
    /// call when count is negative) throw NativeError with the message.
    void FailCalls(std::string method, std::string message, int count = -1);
    void ClearFailures();

    int Calls(std::string_view method) const;
    /// The arguments of the method's last call; empty when it was not called.
    std::vector<std::string> LastArguments(std::string_view method) const;
    std::vector<NativeCall> CallLog() const;
    void ClearCallLog();

    /// Sends an engine message from a thread of its own and waits for that thread: the game sees
    /// the message at its next frame, not before.
    void SendFromNativeThread(std::string objectName, std::string method, std::string argument);
    /// Runs the work on a thread of its own and waits for it, as the native part calls listeners;
    /// an exception of the work is thrown here.
    void RunOnNativeThread(const std::function<void()>& work);

    /// The store the eight store calls go on to after they are logged; none (the default): they
    /// are only logged, and the test answers through GivenBillingListener.
    void UseStore(std::shared_ptr<StandInStore> store);

    /// The listeners handed over by startRequestPermission and startSetup; null before.
    std::shared_ptr<PermissionListener> GivenPermissionListener() const;
    std::shared_ptr<BillingListener> GivenBillingListener() const;
    /// The web views made and not yet destroyed as objects, oldest first.
    std::vector<FakeWebView*> WebViews() const;
    std::string Clipboard() const;

    std::string getPersistentDirectory() override;
    std::string getCacheDirectory() override;
    std::int64_t getDiskFreeSpace() override;
    std::string getDefaultLocaleString() override;
    std::string getDefaultLocaleCountry() override;
    std::string getDefaultLocaleLanguage() override;
    std::string getDeviceTimeZone() override;
    std::string getOsVersion() override;
    std::int64_t getUsedMemory() override;
    std::int32_t getBatteryStatus() override;
    std::int32_t getBatteryLevel() override;
    bool LaunchApp(const std::string& urlScheme, const std::string& packageName) override;
    std::string getPackageName() override;
    std::string getVersionName() override;
    void LogDebug(const std::string& tag, const std::string& message) override;
    void AttachCurrentThread() override;
    void DetachCurrentThread() override;

    void startRequestPermission(const std::string& permission, std::shared_ptr<PermissionListener> listener) override;
    void requestPermission(const std::string& permission) override;
    void openSettings() override;
    void finish() override;

    bool setLocalNotification(std::int32_t id, const std::string& title, const std::string& msg,
                              std::int32_t delaySeconds, const std::string& soundName,
                              const std::vector<std::string>& keys, const std::vector<std::string>& values) override;
    bool setLocalNotificationRepeatable(std::int32_t id, const std::string& title, const std::string& msg,
                                        std::int32_t day, std::int32_t hour, std::int32_t minutes,
                                        const std::string& soundName, const std::vector<std::string>& keys,
                                        const std::vector<std::string>& values) override;
    void cancelLocalNotification(std::int32_t id) override;
    void cancelAllLocalNotifications() override;
    bool isEnabledNotificationByUser() override;

    std::string getLastOpenUrlString() override;

    std::unique_ptr<WebViewAdapter> CreateWebViewAdapter() override;
    void setUserAgent(const std::string& userAgent, const std::string& prefix) override;
    void setPluginScript(const std::string& js, const std::string& scheme) override;
    void addAllowingUrl(const std::string& url) override;
    void setCookie(const std::string& url, const NativeMap& cookie) override;
    void enableDebugging() override;

    void enableLogging(bool enable) override;
    void enableVerifyPurchase(bool enable) override;
    void startSetup(const std::string& publicKey, std::shared_ptr<BillingListener> listener) override;
    void queryInventory(const std::vector<std::string>& skus) override;
    void purchase(const std::string& sku, const std::string& developerPayload) override;
    void consume(const std::string& sku) override;
    void dispose() override;
    bool ensureFinishPausedPurchase() override;

    bool validate(const std::vector<std::vector<std::uint8_t>>& chain, const std::string& host) override;

    std::string GetDeviceModel() override;
    void SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() override;
    bool OpenUrl(const std::string& url) override;
    void SetSleepTimeout(std::int32_t timeout) override;
    std::int32_t GetSleepTimeout() override;

private:
    friend class FakeWebView;
    struct Failure {
        std::string method;
        std::string message;
        int remaining;
    };

    /// Logs the call, then throws when a failure is armed for it.
    void Record(std::string method, std::vector<std::string> arguments = {});
    template <typename T> T Answer(std::string method, const T& value, std::vector<std::string> arguments = {});
    void Forget(const FakeWebView* webView);
    static std::string Text(bool value) { return value ? "true" : "false"; }
    static std::string Joined(const std::vector<std::string>& items);
    static std::string Joined(const NativeMap& map);
    std::shared_ptr<StandInStore> Store() const;

    engine::MessageRouter& router_;
    mutable std::mutex mutex_;
    std::vector<NativeCall> calls_;
    std::vector<Failure> failures_;
    std::shared_ptr<PermissionListener> permissionListener_;
    std::shared_ptr<BillingListener> billingListener_;
    std::shared_ptr<StandInStore> store_;
    std::vector<FakeWebView*> webViews_;
    std::string clipboard_;
    std::int32_t sleepTimeout_ = SystemSetting;
};

}  // namespace platform
