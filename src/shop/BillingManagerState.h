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
    /// The receipt checks sent, by order id: each one's "reported" flag, held by its request's actions.
    /// A check is in flight while its request lives and has not reported.
    std::map<std::string, std::weak_ptr<bool>> receiptChecks;

    static BillingManagerState& Get();
};
