#include "sdk/billing/GoogleInAppBillingListener.h"

#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcher.h"

#include <exception>
#include <functional>
#include <utility>

namespace Tessera::Billing {

namespace {

using Listener = GoogleInAppBilling::GoogleInAppBillingListener;

/// The plug-in's thread must not fail for a result it cannot deliver.
void RaiseOnMainThread(std::function<void()> raise) {
    try {
        MainThreadDispatcher::Post(std::move(raise));
    } catch (const std::exception& e) {
        Logger::Get<Listener>()->Error("A store callback could not be posted to the main thread: {0}", e.what());
    }
}

void RaiseResult(GoogleInAppBilling::ResultEvent& (*event)(), int32_t response, std::string message) {
    RaiseOnMainThread([event, result = GoogleIabResult(response, std::move(message))] { event().Raise(result); });
}

/// A callback text that does not read ends its step as failed, with the reader's reason.
void RaiseUnreadable(GoogleInAppBilling::ResultEvent& (*event)(), const char* callback, const std::string& reason) {
    Logger::Get<Listener>()->Error("{0}: unreadable callback text: {1}", callback, reason);
    RaiseResult(event, GoogleInAppBilling::BadResponse, reason);
}

void RaisePurchase(GoogleInAppBilling::PurchaseEvent& (*succeeded)(), GoogleInAppBilling::ResultEvent& (*failed)(),
                   const char* callback, const std::string& json) {
    auto purchase = GoogleInAppBilling::ReadPurchase(json);
    if (!purchase) return RaiseUnreadable(failed, callback, purchase.Error());
    RaiseOnMainThread([succeeded, purchase = std::move(*purchase)] { succeeded().Raise(purchase); });
}

}  // namespace

void Listener::setupSucceeded() {
    RaiseOnMainThread([] { GoogleInAppBilling::SetupSucceeded().Raise(); });
}

void Listener::setupFailed(std::int32_t response, const std::string& message) {
    RaiseResult(&GoogleInAppBilling::SetupFailed, response, message);
}

void Listener::queryInventorySucceeded(const std::string& json) {
    auto inventory = GoogleInAppBilling::ReadInventory(json);
    if (!inventory)
        return RaiseUnreadable(&GoogleInAppBilling::QueryInventoryFailed, "queryInventorySucceeded", inventory.Error());
    RaiseOnMainThread([inventory = std::move(*inventory)] {
        GoogleInAppBilling::QueryInventorySucceeded().Raise(inventory.purchases, inventory.skus);
    });
}

void Listener::queryInventoryFailed(std::int32_t response, const std::string& message) {
    RaiseResult(&GoogleInAppBilling::QueryInventoryFailed, response, message);
}

void Listener::purchaseSucceeded(const std::string& json) {
    RaisePurchase(&GoogleInAppBilling::PurchaseSucceeded, &GoogleInAppBilling::PurchaseFailed, "purchaseSucceeded", json);
}

void Listener::purchaseFailed(std::int32_t response, const std::string& message) {
    RaiseResult(&GoogleInAppBilling::PurchaseFailed, response, message);
}

void Listener::consumeSucceeded(const std::string& json) {
    RaisePurchase(&GoogleInAppBilling::ConsumeSucceeded, &GoogleInAppBilling::ConsumeFailed, "consumeSucceeded", json);
}

void Listener::consumeFailed(std::int32_t response, const std::string& message) {
    RaiseResult(&GoogleInAppBilling::ConsumeFailed, response, message);
}

}  // namespace Tessera::Billing
