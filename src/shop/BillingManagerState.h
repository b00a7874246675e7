#pragma once
// What BillingManager keeps between its calls: the process-wide state its operations share.

#include "shop/BillingManager.h"

#include <memory>
#include <optional>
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

    static BillingManagerState& Get();
};
