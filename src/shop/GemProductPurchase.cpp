/*
 * Runs the store purchase of a gem product and keeps its blocking indicator in step with the
 * store's answer. The static helpers cover the steps around it, from birth month and age check to
 * failure report, and hold no state. Start sets the indicator and a watch token owned by the two
 * answer callbacks; the view closes the indicator when an answer arrives and must call
 * CloseWhenDropped regularly to catch a purchase that gets none.
 */
#include "shop/GemProductPurchase.h"

#include "engine/Log.h"
#include "net/request/NetworkIndicatorUIOnly.h"
#include "sdk/billing/PurchaseError.h"
#include "shell/TalvaneDebug.h"
#include "shop/BillingManager.h"
#include "shop/BirthDateRegistration.h"
#include "shop/GemListItem.h"
#include "shop/GemShopProduct.h"
#include "shop/MinorPurchaseConfirm.h"
#include "shop/PurchaseLimit.h"

#include <cstdint>
#include <utility>

using Tessera::Billing::PurchaseError;

void GemProductPurchase::AfterBirthMonth(const std::string& productId, Action onward) {
    if (BillingManager::IsBirthInputed()) {
        onward();
    } else {
        // Onward runs from the success callback alone; a failed registration is logged and the
        // purchase goes no further.
        BirthDateRegistration::Open(
            [onward = std::move(onward)] {
                TalvaneDebug::Log(">>> 誕生月登録 成功 <<<", TalvaneDebug::LogTarget::Standard);
                onward();
            },
            [] { TalvaneDebug::Log(">>> 誕生月登録 失敗 <<<", TalvaneDebug::LogTarget::Standard); });
    }
    TalvaneDebug::Log(productId, TalvaneDebug::LogTarget::Standard);
}

void GemProductPurchase::ByAge(const GemShopProduct& product, const Action& adult, const Action& minor) {
    // Exactly one branch runs, and adults skip the monthly limit check altogether. The actions are
    // called before this returns, which callers rely on when they capture this.
    if (BillingManager::IsAdult()) adult();
    else if (BillingManager::ValidatePurchaseLimit(product)) minor();
    else PurchaseLimit::Open();
}

std::optional<CommonPopupSmallNode> GemProductPurchase::ErrorPopupNode(const PurchaseError& error) {
    using Tessera::Billing::PurchasedResponseKind;
    // The first match wins, so the order decides when an error fits several tests: a cancelled one
    // gets the cancel popup whatever else it reports. Errors that match nothing fall through to
    // the general popup.
    if (error.IsCancelled()) return CommonPopupSmallNode::GemPurchaseCancel;
    if (error.IsDeferredOnPlatformPurchase()) return CommonPopupSmallNode::DeferredOnPlatform;
    if (error.IsFailedOnRefreshReceipt()) return CommonPopupSmallNode::FailedOnRefreshReceipt;
    if (error.GetPurchasedResponseKind() == PurchasedResponseKind::FailedToConnectToAppStore)
        return CommonPopupSmallNode::FailedToConnectToAppStore;
    if (error.IsBillingNotSupported()) return CommonPopupSmallNode::BillingNotSupported;
    if (error.IsFailedOnPrePurchase() || error.IsCanceledByAppPausing()) return std::nullopt;
    return CommonPopupSmallNode::GemPurchaseError;
}

void GemProductPurchase::ReportFailure(const PurchaseError& error, Action show) {
    const PurchaseOperationStatus status = error.IsCancelled() ? PurchaseOperationStatus::CANCEL : PurchaseOperationStatus::FAILURE;
    // Show is passed as both the success and the failure callback of the log request.
    BillingManager::SaveOperationRequest(error.ProductId(), status, show, show);
}

void GemProductPurchase::Start(const GemShopProduct& product, CommonPopup::Action onCapped,
                               Tessera::Billing::SuccessPurchaseDelegate onSuccess,
                               Tessera::Billing::FailurePurchaseDelegate onFailure) {
    if (IsPurchasing()) return;
    // The sum is made in 64 bits so that it cannot overflow before the comparison. Reaching the
    // cap exactly is allowed: 99,999,000 held plus 999 gives 99,999,999 and passes, plus 1,000
    // opens the popup.
    if (int64_t{BillingManager::TotalGemAmount()} + product.TotalAmount() > GemListItem::MaxGemAmount) {
        CommonPopup::Open(CommonPopupSmallNode::GemPurchaseMaxError, std::move(onCapped));
        return;
    }
    indicator_ = NetworkIndicatorUIOnly::Create();
    productId_ = product.ProductId();
    // The answers hold the watch; a store that drops them unanswered lets it expire (CloseWhenDropped).
    const auto watch = std::make_shared<const char>(0);
    // The member is weak on purpose: a strong one would keep the token alive and the drop would go
    // unnoticed. Its value is irrelevant, only its lifetime counts.
    watch_ = watch;
    BillingManager::PurchaseRequest(
        productId_,
        [watch, answer = std::move(onSuccess)](const Tessera::Billing::Product& bought) { answer(bought); },
        [watch, answer = std::move(onFailure)](const PurchaseError& error) { answer(error); });
}

void GemProductPurchase::CloseNetworkIndicator() {
    // The member is emptied before the indicator is told to go, so IsPurchasing is already false
    // and a repeated call does nothing.
    if (const auto indicator = std::exchange(indicator_, nullptr)) indicator->Disappear();
}

void GemProductPurchase::CloseWhenDropped(const char* screen) {
    // An expired watch alone is no drop: it also expires after a normal answer and is empty before
    // the first purchase. The indicator still being up is what tells the cases apart.
    if (!IsPurchasing() || !watch_.expired()) return;
    engine::Log(engine::LogLevel::Warning,
                std::string(screen) + ": the store ended the purchase of " + productId_ + " without an answer");
    CloseNetworkIndicator();
}
