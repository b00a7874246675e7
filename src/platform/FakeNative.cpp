#include "platform/FakeNative.h"

#include "engine/MessageRouter.h"
#include "platform/FakeWebView.h"
#include "platform/NativeError.h"
#include "platform/StandInStore.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace platform {
std::string FakeNative::Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

std::string FakeNative::Joined(const NativeMap& map) {
    std::string text;
    for (const auto& [key, value] : map) text += (text.empty() ? "" : ",") + key + "=" + value;
    return text;
}

// ---- Scripting

void FakeNative::FailCalls(std::string method, std::string message, int count) {
    std::lock_guard lock(mutex_);
    failures_.push_back({std::move(method), std::move(message), count});
}

void FakeNative::ClearFailures() {
    std::lock_guard lock(mutex_);
    failures_.clear();
}

int FakeNative::Calls(std::string_view method) const {
    std::lock_guard lock(mutex_);
    const auto named = [&](const NativeCall& c) { return c.method == method; };
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), named));
}

std::vector<std::string> FakeNative::LastArguments(std::string_view method) const {
    std::lock_guard lock(mutex_);
    const auto named = [&](const NativeCall& c) { return c.method == method; };
    const auto found = std::find_if(calls_.rbegin(), calls_.rend(), named);
    return found == calls_.rend() ? std::vector<std::string>{} : found->arguments;
}

std::vector<NativeCall> FakeNative::CallLog() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void FakeNative::ClearCallLog() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void FakeNative::SendFromNativeThread(std::string objectName, std::string method, std::string argument) {
    RunOnNativeThread([&] { router_.Send(std::move(objectName), std::move(method), std::move(argument)); });
}

void FakeNative::RunOnNativeThread(const std::function<void()>& work) {
    std::exception_ptr failure;
    std::thread thread([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    thread.join();
    if (failure) std::rethrow_exception(failure);
}

std::shared_ptr<PermissionListener> FakeNative::GivenPermissionListener() const {
    std::lock_guard lock(mutex_);
    return permissionListener_;
}

std::shared_ptr<BillingListener> FakeNative::GivenBillingListener() const {
    std::lock_guard lock(mutex_);
    return billingListener_;
}

std::vector<FakeWebView*> FakeNative::WebViews() const {
    std::lock_guard lock(mutex_);
    return webViews_;
}

std::string FakeNative::Clipboard() const {
    std::lock_guard lock(mutex_);
    return clipboard_;
}

void FakeNative::Record(std::string method, std::vector<std::string> arguments) {
    std::lock_guard lock(mutex_);
    calls_.push_back({method, std::move(arguments)});
    const auto armed = std::find_if(failures_.begin(), failures_.end(),
                                    [&](const Failure& f) { return f.method == method && f.remaining != 0; });
    if (armed == failures_.end()) return;
    const std::string message = armed->message;
    if (armed->remaining > 0) --armed->remaining;
    throw NativeError(message);
}

template <typename T>
T FakeNative::Answer(std::string method, const T& value, std::vector<std::string> arguments) {
    Record(std::move(method), std::move(arguments));
    return value;
}

void FakeNative::Forget(const FakeWebView* webView) {
    std::lock_guard lock(mutex_);
    std::erase(webViews_, webView);
}

// ---- Facts

std::string FakeNative::getPersistentDirectory() {
    return Answer("getPersistentDirectory", answers.persistentDirectory);
}
std::string FakeNative::getCacheDirectory() { return Answer("getCacheDirectory", answers.cacheDirectory); }
std::int64_t FakeNative::getDiskFreeSpace() { return Answer("getDiskFreeSpace", answers.diskFreeSpace); }
std::string FakeNative::getDefaultLocaleString() { return Answer("getDefaultLocaleString", answers.localeString); }
std::string FakeNative::getDefaultLocaleCountry() { return Answer("getDefaultLocaleCountry", answers.localeCountry); }
std::string FakeNative::getDefaultLocaleLanguage() {
    return Answer("getDefaultLocaleLanguage", answers.localeLanguage);
}
std::string FakeNative::getDeviceTimeZone() { return Answer("getDeviceTimeZone", answers.timeZone); }
std::string FakeNative::getOsVersion() { return Answer("getOsVersion", answers.osVersion); }
std::int64_t FakeNative::getUsedMemory() { return Answer("getUsedMemory", answers.usedMemory); }
std::int32_t FakeNative::getBatteryStatus() { return Answer("getBatteryStatus", answers.batteryStatus); }
std::int32_t FakeNative::getBatteryLevel() { return Answer("getBatteryLevel", answers.batteryLevel); }

bool FakeNative::LaunchApp(const std::string& urlScheme, const std::string& packageName) {
    return Answer("LaunchApp", answers.launchApp, {urlScheme, packageName});
}

std::string FakeNative::getPackageName() { return Answer("getPackageName", answers.packageName); }
std::string FakeNative::getVersionName() { return Answer("getVersionName", answers.versionName); }
void FakeNative::LogDebug(const std::string& tag, const std::string& message) { Record("LogDebug", {tag, message}); }
void FakeNative::AttachCurrentThread() { Record("AttachCurrentThread"); }
void FakeNative::DetachCurrentThread() { Record("DetachCurrentThread"); }

// ---- Permissions

void FakeNative::startRequestPermission(const std::string& permission, std::shared_ptr<PermissionListener> listener) {
    Record("startRequestPermission", {permission});
    std::lock_guard lock(mutex_);
    permissionListener_ = std::move(listener);
}

void FakeNative::requestPermission(const std::string& permission) { Record("requestPermission", {permission}); }
void FakeNative::openSettings() { Record("openSettings"); }
void FakeNative::finish() { Record("finish"); }

// ---- Local notifications

bool FakeNative::setLocalNotification(std::int32_t id, const std::string& title, const std::string& msg,
                                      std::int32_t delaySeconds, const std::string& soundName,
                                      const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    return Answer("setLocalNotification", answers.notificationScheduled,
                  {std::to_string(id), title, msg, std::to_string(delaySeconds), soundName, Joined(keys),
                   Joined(values)});
}

bool FakeNative::setLocalNotificationRepeatable(std::int32_t id, const std::string& title, const std::string& msg,
                                                std::int32_t day, std::int32_t hour, std::int32_t minutes,
                                                const std::string& soundName, const std::vector<std::string>& keys,
                                                const std::vector<std::string>& values) {
    return Answer("setLocalNotificationRepeatable", answers.notificationScheduled,
                  {std::to_string(id), title, msg, std::to_string(day), std::to_string(hour), std::to_string(minutes),
                   soundName, Joined(keys), Joined(values)});
}

void FakeNative::cancelLocalNotification(std::int32_t id) { Record("cancelLocalNotification", {std::to_string(id)}); }
void FakeNative::cancelAllLocalNotifications() { Record("cancelAllLocalNotifications"); }
bool FakeNative::isEnabledNotificationByUser() {
    return Answer("isEnabledNotificationByUser", answers.notificationsEnabled);
}

std::string FakeNative::getLastOpenUrlString() { return Answer("getLastOpenUrlString", answers.lastOpenUrl); }

// ---- Web views

std::unique_ptr<WebViewAdapter> FakeNative::CreateWebViewAdapter() {
    Record("CreateWebViewAdapter");
    auto webView = std::make_unique<FakeWebView>(*this);
    std::lock_guard lock(mutex_);
    webViews_.push_back(webView.get());
    return webView;
}

void FakeNative::setUserAgent(const std::string& userAgent, const std::string& prefix) {
    Record("setUserAgent", {userAgent, prefix});
}
void FakeNative::setPluginScript(const std::string& js, const std::string& scheme) {
    Record("setPluginScript", {js, scheme});
}
void FakeNative::addAllowingUrl(const std::string& url) { Record("addAllowingUrl", {url}); }
void FakeNative::setCookie(const std::string& url, const NativeMap& cookie) {
    Record("setCookie", {url, Joined(cookie)});
}
void FakeNative::enableDebugging() { Record("enableDebugging"); }

// ---- Store

void FakeNative::UseStore(std::shared_ptr<StandInStore> store) {
    std::lock_guard lock(mutex_);
    store_ = std::move(store);
}

std::shared_ptr<StandInStore> FakeNative::Store() const {
    std::lock_guard lock(mutex_);
    return store_;
}

void FakeNative::enableLogging(bool enable) {
    Record("enableLogging", {Text(enable)});
    if (const auto store = Store()) store->enableLogging(enable);
}

void FakeNative::enableVerifyPurchase(bool enable) {
    Record("enableVerifyPurchase", {Text(enable)});
    if (const auto store = Store()) store->enableVerifyPurchase(enable);
}

void FakeNative::startSetup(const std::string& publicKey, std::shared_ptr<BillingListener> listener) {
    Record("startSetup", {publicKey});
    {
        std::lock_guard lock(mutex_);
        billingListener_ = listener;
    }
    if (const auto store = Store()) store->startSetup(publicKey, std::move(listener));
}

void FakeNative::queryInventory(const std::vector<std::string>& skus) {
    Record("queryInventory", skus);
    if (const auto store = Store()) store->queryInventory(skus);
}

void FakeNative::purchase(const std::string& sku, const std::string& developerPayload) {
    Record("purchase", {sku, developerPayload});
    if (const auto store = Store()) store->purchase(sku, developerPayload);
}

void FakeNative::consume(const std::string& sku) {
    Record("consume", {sku});
    if (const auto store = Store()) store->consume(sku);
}

void FakeNative::dispose() {
    Record("dispose");
    if (const auto store = Store()) store->dispose();
}

bool FakeNative::ensureFinishPausedPurchase() {
    const bool answer = Answer("ensureFinishPausedPurchase", answers.ensureFinishPausedPurchase);
    const auto store = Store();
    return store ? store->ensureFinishPausedPurchase() : answer;
}

bool FakeNative::validate(const std::vector<std::vector<std::uint8_t>>& chain, const std::string& host) {
    return Answer("validate", answers.certificateTrusted, {std::to_string(chain.size()), host});
}

// ---- Device services

std::string FakeNative::GetDeviceModel() { return Answer("GetDeviceModel", answers.deviceModel); }

void FakeNative::SetClipboardText(const std::string& text) {
    Record("SetClipboardText", {text});
    std::lock_guard lock(mutex_);
    clipboard_ = text;
}

std::string FakeNative::GetClipboardText() { return Answer("GetClipboardText", Clipboard()); }
bool FakeNative::OpenUrl(const std::string& url) { return Answer("OpenUrl", answers.urlOpened, {url}); }

void FakeNative::SetSleepTimeout(std::int32_t timeout) {
    Record("SetSleepTimeout", {std::to_string(timeout)});
    sleepTimeout_ = timeout;
}

std::int32_t FakeNative::GetSleepTimeout() { return Answer("GetSleepTimeout", sleepTimeout_); }

}  // namespace platform
