#include "sdk/billing/PurchaseContext.h"

#include "sdk/billing/BillingService.h"

#include <utility>

namespace Tessera::Billing {

PurchaseContext::PurchaseContext(std::optional<Product> product) : product_(std::move(product)) {}

PurchaseContext::PurchaseContext(std::optional<Product> product, PrePurchaseRequestDelegate prePurchaseRequest,
                                 PurchasedRequestDelegate purchasedRequest, SuccessPurchaseDelegate successPurchase,
                                 FailurePurchaseDelegate failurePurchase, RefreshReceiptDelegate refreshReceipt)
    : product_(std::move(product)),
      steps_{std::move(prePurchaseRequest), std::move(purchasedRequest), std::move(successPurchase),
             std::move(failurePurchase), std::move(refreshReceipt)} {}

PurchaseContext::PurchaseContext(int32_t id, std::optional<Product> product,
                                 PrePurchaseRequestDelegate prePurchaseRequest,
                                 PurchasedRequestDelegate purchasedRequest, SuccessPurchaseDelegate successPurchase,
                                 FailurePurchaseDelegate failurePurchase, RefreshReceiptDelegate refreshReceipt)
    : Context(id),
      product_(std::move(product)),
      steps_{std::move(prePurchaseRequest), std::move(purchasedRequest), std::move(successPurchase),
             std::move(failurePurchase), std::move(refreshReceipt)} {}

std::shared_ptr<PurchaseContext> PurchaseContext::OnPrePurchaseRequest(PrePurchaseRequestDelegate prePurchaseRequest) const {
    return With(&Steps::prePurchaseRequest, std::move(prePurchaseRequest));
}

std::shared_ptr<PurchaseContext> PurchaseContext::OnPurchasedRequest(PurchasedRequestDelegate purchasedRequest) const {
    return With(&Steps::purchasedRequest, std::move(purchasedRequest));
}

std::shared_ptr<PurchaseContext> PurchaseContext::OnSuccessPurchase(SuccessPurchaseDelegate successPurchase) const {
    return With(&Steps::successPurchase, std::move(successPurchase));
}

std::shared_ptr<PurchaseContext> PurchaseContext::OnFailurePurchase(FailurePurchaseDelegate failurePurchase) const {
    return With(&Steps::failurePurchase, std::move(failurePurchase));
}

std::shared_ptr<PurchaseContext> PurchaseContext::OnRefreshReceipt(RefreshReceiptDelegate refreshReceipt) const {
    return With(&Steps::refreshReceipt, std::move(refreshReceipt));
}

void PurchaseContext::Execute() { BillingService::Instance().Purchase(std::make_shared<PurchaseContext>(*this)); }

}  // namespace Tessera::Billing
