#pragma once
// What BillingManager keeps between its calls: the process-wide state its operations share.

#include "shop/BillingManager.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct BillingManagerState {
    /// Null until the first Initialize; replaced whole, never changed through a copy handed out.
    std::shared_ptr<net::wire::BillingInfo> userBillingInfo;
    std::vector<GemShopProduct> productList;
    bool isUserDifferent = false;
    std::optional<BillingManager::UserDifferent> userDifferent;
    BillingManager::ResumeSuccessAction onResumeSuccessPurchase;
    BillingManager::Action onResumeFailurePurchase;
    Tessera::Billing::BillingPlatform platform = Tessera::Billing::CurrentBillingPlatform();
    std::function<DateTime()> deviceClock;
    /// A purchase handed to the server: under way while its check's request lives and has not reported
    /// (the flag is held by the request's actions), and once the server accepted it, until the store's
    /// finish ends in a success for the product or a failure.
    struct ReceiptCheck {
        std::weak_ptr<bool> reported;
        std::string productId;
        bool finishing = false;
    };
    /// By order id.
    std::map<std::string, ReceiptCheck> receiptChecks;

    static BillingManagerState& Get();
};
