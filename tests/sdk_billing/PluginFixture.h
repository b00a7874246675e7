#pragma once
// The Android back-end over a fake native part: the store service makes BillingAndroid through the
// platform factory, the fake logs the plug-in's calls, and the test plays the plug-in's callbacks
// from a thread of its own, or hands the fake a stand-in store that answers by itself.

#include "BillingFixture.h"
#include "engine/Object.h"
#include "platform/BillingListener.h"
#include "platform/FakeNative.h"
#include "sdk/billing/BillingAndroid.h"
#include "sdk/billing/BillingPlatform.h"
#include "sdk/billing/GoogleInAppBilling.h"
#include "sdk/core/NativeBridge.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk_billing_test {

using Tessera::Billing::BillingAndroid;
using Tessera::Billing::GoogleInAppBilling;

/// A purchase object of the plug-in's texts.
inline nlohmann::json PurchaseObject(const std::string& productId, const std::string& token = "token-1",
                                     const std::string& payload = "payload-7") {
    return {{"itemType", "inapp"},      {"orderId", "GPA.1"},
            {"packageName", "com.example.game"}, {"productId", productId},
            {"purchaseTime", 1700000000000}, {"purchaseState", 0},
            {"developerPayload", payload}, {"purchaseToken", token},
            {"originalJson", "{\"productId\":\"" + productId + "\"}"}, {"signature", "c2lnbmVk"}};
}

/// A detail object of the plug-in's texts, priced in yen.
inline nlohmann::json DetailObject(const std::string& productId, long long micros = 480'000'000) {
    return {{"productId", productId}, {"type", "inapp"}, {"price", "\u00a5480"}, {"price_amount_micros", micros},
            {"price_currency_code", "JPY"}, {"title", "Gems " + productId}, {"description", "A pack of gems"}};
}

/// Lists, not braces: a brace list of one JSON value is that value.
inline std::string InventoryText(const std::vector<nlohmann::json>& purchases, const std::vector<nlohmann::json>& skus) {
    return nlohmann::json{{"Purchases", purchases}, {"Skus", skus}}.dump();
}

struct PluginFixture : BillingFixture {
    void SetUp() override {
        BillingFixture::SetUp();
        Tessera::NativeBridge::Install(&plugin);
        BillingService::SetBillingFactory(
            Tessera::Billing::PlatformBillingFactory(Tessera::Billing::BillingPlatform::Android));
    }
    void TearDown() override {
        // The service goes while the fake is installed, so that its back-end's disposal reaches it.
        runtime.runtime.DestroyImmediate(BillingService::Instance().GetObject());
        EXPECT_EQ(SubscribedHandlers(), 0u) << "a back-end left its handlers behind";
        Tessera::NativeBridge::Install(nullptr);
        BillingFixture::TearDown();
    }

    /// The back-end the service made.
    BillingAndroid& Android() { return dynamic_cast<BillingAndroid&>(*BillingService::Instance().Billing()); }
    /// Runs the callback with the listener the plug-in was given on a thread of the plug-in, then
    /// steps the frame in which it reaches the back-end.
    void Callback(const std::function<void(platform::BillingListener&)>& callback) {
        const std::shared_ptr<platform::BillingListener> listener = plugin.GivenBillingListener();
        ASSERT_TRUE(listener) << "the plug-in was never set up";
        plugin.RunOnNativeThread([&] { callback(*listener); });
        runtime.Step();
    }
    void SetupSucceeds() {
        Callback([](platform::BillingListener& plugIn) { plugIn.setupSucceeded(); });
    }
    /// Initialises the service, answers the setup and starts a purchase of the product: the game
    /// registers it and the plug-in is asked to buy.
    void StartPurchase(const std::string& productId) {
        Initialize();
        SetupSucceeds();
        BillingService::Instance().Purchase(Purchase(productId));
        runtime.Step();
        game.Register("payload-7");
    }
    static std::size_t SubscribedHandlers() {
        return GoogleInAppBilling::SetupFailed().Count() + GoogleInAppBilling::SetupSucceeded().Count() +
               GoogleInAppBilling::QueryInventoryFailed().Count() + GoogleInAppBilling::QueryInventorySucceeded().Count() +
               GoogleInAppBilling::PurchaseFailed().Count() + GoogleInAppBilling::PurchaseSucceeded().Count() +
               GoogleInAppBilling::ConsumeFailed().Count() + GoogleInAppBilling::ConsumeSucceeded().Count();
    }

    platform::FakeNative plugin{runtime.runtime.Messages()};
};

}  // namespace sdk_billing_test
