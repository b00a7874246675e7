/*
 * Plays the store by answering each step inside the call that asks for it, with no platform behind
 * it. Each step first looks at a stub error and fails with it if it applies; otherwise it
 * continues with made-up data. The two stubs are static, so they are shared by every instance and
 * outlive them.
 */
#include "sdk/billing/BillingEditor.h"

#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/core/Logger.h"

#include <utility>

namespace Tessera::Billing {

namespace {

// Created on first use, so it can be set from other static initialisers without depending on their
// order.
std::optional<QueryError>& QueryStub() {
    static std::optional<QueryError> error;
    return error;
}

std::optional<PurchaseError>& PurchaseStub() {
    static std::optional<PurchaseError> error;
    return error;
}

}  // namespace

BillingEditor::BillingEditor(DefaultDelegates defaults)
    : AbstractBilling(Logger::Get<BillingEditor>(), std::move(defaults)) {}

BillingEditor::~BillingEditor() {
    if (!Disposed()) Dispose();
}

const std::optional<QueryError>& BillingEditor::StubQueryError() { return QueryStub(); }
// Passing std::nullopt clears the stub, and queries succeed again.
void BillingEditor::SetStubQueryError(std::optional<QueryError> error) { QueryStub() = std::move(error); }
const std::optional<PurchaseError>& BillingEditor::StubPurchaseError() { return PurchaseStub(); }
void BillingEditor::SetStubPurchaseError(std::optional<PurchaseError> error) { PurchaseStub() = std::move(error); }

// The pointer leads into the shared stub and is valid only until SetStubPurchaseError replaces or
// clears it. Callers therefore use it at once or copy the error.
const PurchaseError* BillingEditor::StubOfKind(bool (PurchaseError::*kind)() const) {
    const std::optional<PurchaseError>& stub = PurchaseStub();
    return stub && ((*stub).*kind)() ? &*stub : nullptr;
}

Product BillingEditor::MadeUpProduct(const std::string& productId) {
    return Product(productId, MadeUpTitle, MadeUpDescription, MadeUpPrice, MadeUpFormattedPrice,
                   Currency::Resolve(MadeUpCurrencyCode));
}

Tuple<bool, std::string> BillingEditor::IsBillingSupported() {
    if (const PurchaseError* stub = StubOfKind(&PurchaseError::IsBillingNotSupported))
        return Tuple<>::Create(false, stub->Message());
    return Tuple<>::Create(true, std::string());
}

void BillingEditor::QueryProductsCore(std::optional<std::vector<std::string>> productIds) {
    // The stubs are copied: a delegate of the failure may replace them.
    if (const std::optional<QueryError> stub = QueryStub()) {
        HandleFailureQuery(*stub);
        return;
    }
    std::vector<Product> products;
    // Repeated ids give repeated products, and no list gives a successful query with no products.
    for (const std::string& productId : productIds.value_or(std::vector<std::string>{}))
        products.push_back(MadeUpProduct(productId));
    HandleSuccessQuery(products);
}

void BillingEditor::PurchaseCore(PrePurchaseProduct product) {
    if (const PurchaseError* stub = StubOfKind(&PurchaseError::IsFailedOnPlatformPurchase)) {
        // Passes a copy, since a failure delegate may set a new stub and so destroy the error that
        // the pointer leads to. The two steps below do the same.
        HandleFailurePurchase(PurchaseError(*stub));
        return;
    }
    // Only the id is filled in: there is no store proof such as a signature.
    HandlePurchasedRequest(std::make_shared<PurchasedProduct>(product.Id()));
}

void BillingEditor::FinishPurchaseCore(std::shared_ptr<PurchasedProduct> purchasedProduct) {
    if (const PurchaseError* stub = StubOfKind(&PurchaseError::IsFailedOnPlatformFinishPurchase)) {
        HandleFailurePurchase(PurchaseError(*stub));
        return;
    }
    HandleSuccessPurchase(purchasedProduct->Id());
}

void BillingEditor::ReQueryProductsCore(const std::string& productId, std::function<void(const Product&)> completeReQuery) {
    if (const PurchaseError* stub = StubOfKind(&PurchaseError::IsFailedOnReQuery)) {
        HandleFailurePurchase(PurchaseError(*stub));
        return;
    }
    // Builds the product afresh from the id, so any id is found, even one that was never queried.
    completeReQuery(MadeUpProduct(productId));
}

}  // namespace Tessera::Billing
