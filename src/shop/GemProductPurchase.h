#pragma once
// The purchase of one gem product that the gem shop's rows and a limited pack's offer share: the birth
// month first, the minors' monthly limit, the balance cap, the purchase under a blocking indicator that
// also closes when the store drops the purchase unanswered, the failure logged and its error popup.

#include "sdk/billing/BillingDelegates.h"
#include "shell/CommonPopup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Tessera::Billing {
class PurchaseError;
}  // namespace Tessera::Billing
class GemShopProduct;
class NetworkIndicatorUIOnly;

/// Main thread only. Held by its view, which gives every action it is handed its own guard.
class GemProductPurchase {
public:
    using Action = std::function<void()>;

    /// The birth month's registration first when none is registered, onward after it succeeded; then the
    /// product's id is logged.
    static void AfterBirthMonth(const std::string& productId, Action onward);
    /// Adults go on to adult, minors within the month's limit to minor, the others to the purchase-limit
    /// popup.
    static void ByAge(const GemShopProduct& product, const Action& adult, const Action& minor);
    /// The popup that answers the error; none for a failure before the purchase or a purchase the app's
    /// pausing cancelled.
    static std::optional<CommonPopupSmallNode> ErrorPopupNode(const Tessera::Billing::PurchaseError& error);
    /// The failure logged as CANCEL or FAILURE, then show, whether the log succeeded or not: a failed log
    /// must not hide the error.
    static void ReportFailure(const Tessera::Billing::PurchaseError& error, Action show);

    GemProductPurchase() = default;
    GemProductPurchase(const GemProductPurchase&) = delete;
    GemProductPurchase& operator=(const GemProductPurchase&) = delete;

    /// Nothing while a purchase runs. Past the balance cap the cap's popup, with onCapped as its OK;
    /// else the purchase under the blocking indicator, its answers to onSuccess or onFailure.
    void Start(const GemShopProduct& product, CommonPopup::Action onCapped,
               Tessera::Billing::SuccessPurchaseDelegate onSuccess,
               Tessera::Billing::FailurePurchaseDelegate onFailure);
    /// Whether the indicator is up.
    bool IsPurchasing() const { return indicator_ != nullptr; }
    void CloseNetworkIndicator();
    /// Once a frame: a store that dropped the purchase without answering closes the indicator, logged
    /// under the screen's name.
    void CloseWhenDropped(const char* screen);

private:
    std::shared_ptr<NetworkIndicatorUIOnly> indicator_;
    /// Alive while the store still holds the purchase's answers.
    std::weak_ptr<const void> watch_;
    std::string productId_;
};
