#pragma once
// The bridge to the store plug-in of the app's native part (the installed platform::Native): its
// eight calls, the eight events that its callbacks raise on the main thread, and the readers of its
// callback texts.

#include "engine/Result.h"
#include "sdk/billing/BillingEvent.h"
#include "sdk/billing/GoogleIabPurchase.h"
#include "sdk/billing/GoogleIabResult.h"
#include "sdk/billing/GoogleIabSkuDetail.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tessera::Billing {

/// A "queryInventorySucceeded" text read: its purchases and its details, each in answer order.
struct GoogleIabInventory {
    std::vector<GoogleIabPurchase> purchases;
    std::vector<GoogleIabSkuDetail> skus;
};

class GoogleInAppBilling {
public:
    using SetupEvent = BillingEvent<>;
    using ResultEvent = BillingEvent<const GoogleIabResult&>;
    using PurchaseEvent = BillingEvent<const GoogleIabPurchase&>;
    using InventoryEvent = BillingEvent<const std::vector<GoogleIabPurchase>&, const std::vector<GoogleIabSkuDetail>&>;

    /// What a callback text that does not read becomes: the failure of its kind with this code.
    static constexpr int32_t BadResponse = -1002;

    // The plug-in's calls, on the main thread. Each throws what the native part throws, and all but
    // Dispose throw InvalidOperationException while no native part is installed.
    static void EnableLogging(bool enable);
    static void EnableVerifyPurchase(bool enable);
    /// Hands the plug-in a new listener, which its callbacks reach on a thread of the plug-in.
    static void StartSetup(const std::string& publicKey);
    static void QueryInventory(const std::vector<std::string>& skus);
    static void Purchase(const std::string& sku, const std::string& developerPayload);
    static void Consume(const std::string& sku);
    static void Dispose();
    static bool EnsureFinishPausedPurchase();

    // Raised on the main thread, in the order the callbacks came.
    static ResultEvent& SetupFailed();
    static SetupEvent& SetupSucceeded();
    static ResultEvent& QueryInventoryFailed();
    static InventoryEvent& QueryInventorySucceeded();
    static ResultEvent& PurchaseFailed();
    static PurchaseEvent& PurchaseSucceeded();
    static ResultEvent& ConsumeFailed();
    static PurchaseEvent& ConsumeSucceeded();

    /// A JSON object whose optional "Purchases" and "Skus" are arrays of objects; fails, saying
    /// where, for anything else.
    static engine::Result<GoogleIabInventory> ReadInventory(std::string_view json);
    /// A JSON object; fails for anything else.
    static engine::Result<GoogleIabPurchase> ReadPurchase(std::string_view json);

    class GoogleInAppBillingListener;
};

}  // namespace Tessera::Billing
