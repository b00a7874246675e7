#pragma once
// The callables through which the store layer reports every step and outcome. Each runs on the main
// thread, once per use; an action handed to one may be called at once or later, after the game's
// server answered.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tessera::Billing {

class PrePurchaseProduct;
class Product;
class PurchaseError;
class PurchasedProduct;
class QueryError;

/// No list stands for no ids.
using StartQueryAction = std::function<void(std::optional<std::vector<std::string>> productIds)>;
using FailQueryAction = std::function<void(const QueryError& error)>;
/// Calls one of the two: startQuery with the ids to look up, or failQuery.
using QueryRequestDelegate = std::function<void(StartQueryAction startQuery, FailQueryAction failQuery)>;
using SuccessQueryDelegate = std::function<void(const std::vector<Product>& products)>;
using FailureQueryDelegate = std::function<void(const QueryError& error)>;

using StartPurchaseAction = std::function<void(PrePurchaseProduct product)>;
using FailPurchaseAction = std::function<void(const PurchaseError& error)>;
/// Registers the coming purchase with the game server, sets the product's payload and calls
/// startPurchase with it; or calls failurePrePurchase.
using PrePurchaseRequestDelegate = std::function<void(PrePurchaseProduct product, StartPurchaseAction startPurchase,
                                                      FailPurchaseAction failurePrePurchase)>;
using FinishPurchaseAction = std::function<void(std::shared_ptr<PurchasedProduct> purchasedProduct)>;
/// Sends the proof to the game server; calls finishPurchase with the same product once the server
/// credited it, else failurePurchasedRequest with a FailedOnPurchasedRequest error.
using PurchasedRequestDelegate =
    std::function<void(std::shared_ptr<PurchasedProduct> purchasedProduct, FinishPurchaseAction finishPurchase,
                       FailPurchaseAction failurePurchasedRequest)>;
/// The purchase is credited and finished at the platform.
using SuccessPurchaseDelegate = std::function<void(const Product& product)>;
using FailurePurchaseDelegate = std::function<void(const PurchaseError& error)>;
/// Decides (the game asks the player) and calls one of the two actions.
using RefreshReceiptDelegate = std::function<void(std::shared_ptr<PurchasedProduct> purchasedProduct,
                                                  std::function<void()> refreshReceipt,
                                                  std::function<void()> cancelRefreshReceipt)>;

/// What a back-end uses where a purchase context brings no delegate of that role.
struct DefaultDelegates {
    PrePurchaseRequestDelegate prePurchaseRequest;
    PurchasedRequestDelegate purchasedRequest;
    SuccessPurchaseDelegate successPurchase;
    FailurePurchaseDelegate failurePurchase;
    RefreshReceiptDelegate refreshReceipt;
};

}  // namespace Tessera::Billing
