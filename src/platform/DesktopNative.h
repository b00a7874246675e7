#pragma once
// The native part on a Linux desktop: XDG folders, statvfs, the locale environment, uname, SDL's
// clipboard, xdg-open; notifications come back by message while the process runs; no store of its
// own, but a stand-in store it is handed.

#include "platform/DesktopClipboard.h"
#include "platform/Native.h"
#include "platform/NativeThread.h"
#include "platform/ProcessLauncher.h"

#include <functional>
#include <memory>
#include <mutex>

namespace engine {
class Runtime;
}

namespace platform {

class StandInStore;

struct DesktopNativeOptions {
    /// The folder under the user's data and cache folders; empty: the package name.
    std::string appFolder;
    /// The program that opens external addresses, given the address as its one argument.
    std::string urlOpener = "xdg-open";
};

class DesktopNative final : public Native {
public:
    /// The runtime carries the messages and the notification clock, and must outlive this object.
    explicit DesktopNative(engine::Runtime& runtime, DesktopNativeOptions options = {});
    ~DesktopNative() override;

    /// A URL that opens the application (given at start): kept as the last one and sent to the
    /// platform message receiver.
    void OpenWithUrl(const std::string& url);
    /// Accepts servers presenting this certificate (DER) although the TLS layer faulted it, such as
    /// the development server's own.
    void TrustCertificate(std::vector<std::uint8_t> der);
    /// The store the eight store calls go to; without one they answer that billing is unavailable.
    void UseStore(std::shared_ptr<StandInStore> store);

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
    void AttachCurrentThread() override {}
    void DetachCurrentThread() override {}

    void startRequestPermission(const std::string& permission, std::shared_ptr<PermissionListener> listener) override;
    void requestPermission(const std::string& permission) override;
    void openSettings() override {}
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
    bool isEnabledNotificationByUser() override { return true; }

    std::string getLastOpenUrlString() override;

    std::unique_ptr<WebViewAdapter> CreateWebViewAdapter() override;
    void setUserAgent(const std::string&, const std::string&) override {}
    void setPluginScript(const std::string&, const std::string&) override {}
    void addAllowingUrl(const std::string&) override {}
    void setCookie(const std::string&, const NativeMap&) override {}
    void enableDebugging() override {}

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
    void SetClipboardText(const std::string& text) override { clipboard_.SetText(text); }
    std::string GetClipboardText() override { return clipboard_.Text(); }
    bool OpenUrl(const std::string& url) override;
    void SetSleepTimeout(std::int32_t timeout) override;
    std::int32_t GetSleepTimeout() override { return sleepTimeout_; }

private:
    struct Notifications;
    std::string AppFolder(const char* variable, const char* homeFallback) const;
    void PostToStore(std::function<void(BillingListener&)> answer);
    std::shared_ptr<StandInStore> Store();
    double Now() const;

    engine::Runtime& runtime_;
    DesktopNativeOptions options_;
    DesktopClipboard clipboard_;
    ProcessLauncher launcher_;
    std::shared_ptr<Notifications> notifications_;  // shared with the frame hook, which outlives us
    std::int32_t sleepTimeout_ = SystemSetting;

    std::mutex mutex_;  // guards what native threads and the SDK's workers may reach
    std::string lastOpenUrl_;
    std::vector<std::vector<std::uint8_t>> trusted_;
    std::shared_ptr<PermissionListener> permissionListener_;
    std::shared_ptr<BillingListener> billingListener_;
    std::shared_ptr<StandInStore> store_;
    NativeThread nativeThread_;  // last: joined before the listeners go
};

}  // namespace platform
