// BillingManager's purchase road: the offered products and their query, the purchase with its
// operation log and payload, the server's receipt check, the receipt refresh prompt and the resume.
#include "shop/BillingManager.h"

#include "content/MasterShopGem.h"
#include "content/MasterShopProduct.h"
#include "content/MasterVirtualMoneyShopSale.h"
#include "engine/Log.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/Config.h"
#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/PurchaseContext.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/billing/QueryContext.h"
#include "shell/ApplicationTime.h"
#include "shell/CommonPopup.h"
#include "shop/BillingManagerState.h"
#include "shop/ReceiptJudgement.h"
#include "state/SaveData.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

using Tessera::Billing::PurchaseError;

BillingManagerState& PurchaseState() { return BillingManagerState::Get(); }

/// A sale whose counter has reached one of its limits.
bool IsSoldOut(const MasterVirtualMoneyShopSale& sale) {
    const std::shared_ptr<net::wire::BillingInfo>& info = PurchaseState().userBillingInfo;
    if (!info) return false;
    return std::any_of(info->PurchaseCounterInfo.begin(), info->PurchaseCounterInfo.end(), [&](const auto& counter) {
        return counter.ShopSaleID == sale.id() && sale.IsLimitReached(counter.Amount);
    });
}

/// Each server step of a purchase reports once: after its failure was reported, the answer to a retry
/// of the same request replaces the billing information and starts nothing.
using Reported = std::shared_ptr<bool>;

bool ReportOnce(const Reported& reported) { return !std::exchange(*reported, true); }

/// A text of the proof as it goes on the wire: null when the platform never set it.
net::wire::Text Sent(bool set, const std::string& text) { return set ? net::wire::Text(text) : std::nullopt; }

/// The receipt check's request: the proof of the platform's store and the product's price texts. The
/// server decides whether it takes a purchase without proof (only from the development store).
std::shared_ptr<NetworkIndicator> ReceiptRequest(const Tessera::Billing::PurchasedProduct& purchased, bool android) {
    const bool skip = BillingManager::IsSkipVerification(purchased);
    const std::optional<GemShopProduct> product = BillingManager::GetProduct(purchased.Id());
    const std::string price = product ? product->Product().Price() : "";
    const std::string formattedPrice = product ? product->FormattedPrice() : "";
    const std::string productId = product ? product->ProductId() : "";
    if (android) {
        const net::wire::BillingGooglePurchaseRequest body{Sent(purchased.HasSignedData(), purchased.SignedData()),
                                                           Sent(purchased.HasSignature(), purchased.Signature()),
                                                           price, formattedPrice, productId, skip};
        return NetworkIndicator::Create("shop/googlePurchase", net::WriteRecord(body));
    }
    // The transaction has no flag of its own: only an iOS purchase or its setter gives one.
    const net::wire::BillingApplePurchaseRequest body{
        Sent(purchased.HasReceipt(), purchased.Receipt()),
        Sent(purchased.IsIos() || !purchased.TransactionId().empty(), purchased.TransactionId()),
        price, formattedPrice, productId, skip};
    return NetworkIndicator::Create("shop/applePurchase", net::WriteRecord(body));
}

/// The store's name of one purchase: its order id, an iOS purchase's transaction; empty for the
/// development store's, whose purchases are never handed on twice.
std::string OrderOf(const Tessera::Billing::PurchasedProduct& purchased) {
    return purchased.IsIos() ? purchased.TransactionId() : purchased.OrderId();
}

bool CheckInFlight(const std::string& order) {
    auto& checks = PurchaseState().receiptChecks;
    const auto found = checks.find(order);
    if (found == checks.end()) return false;
    if (found->second.finishing) return true;
    const Reported reported = found->second.reported.lock();
    if (reported && !*reported) return true;
    checks.erase(found);
    return false;
}

/// The server accepted the check: the purchase stays under way until the store has finished it. Only
/// the check's own mark: one cleared meanwhile belongs to a back-end that no finish reaches any more.
void MarkFinishing(const std::string& order, const Reported& reported) {
    auto& checks = PurchaseState().receiptChecks;
    if (const auto found = checks.find(order); found != checks.end() && found->second.reported.lock() == reported)
        found->second.finishing = true;
}

/// The store's finish of the product ended; a failed one may name no product (the Android store's
/// "Unknown"), so that every finish under way may have been the one that failed.
void EndFinishing(const std::string& productId, bool anyProduct) {
    std::erase_if(PurchaseState().receiptChecks, [&](const auto& entry) {
        return entry.second.finishing && (anyProduct || entry.second.productId == productId);
    });
}

}  // namespace

std::optional<std::vector<std::string>> BillingManager::GetPlatformProductIds(PurchaseType type) {
    const MasterData::List<MasterShopProduct>* platform = GetPlatformShopProducts();
    if (!platform) return std::nullopt;
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    std::set<int32_t> shopIds;
    for (const auto& shop : MasterData::shopGems())
        if (shop && shop->shop_type() == static_cast<int32_t>(type) && shop->IsOffered(now)) shopIds.insert(shop->id());
    std::set<int32_t> excluded;
    for (const auto& sale : MasterData::virtualMoneyShopSale()) {
        if (!sale || !shopIds.contains(sale->shop_id())) continue;
        // While a sale is on it stands in for its regular product; sold out, the regular one returns.
        const int32_t id = IsSoldOut(*sale) ? sale->shop_id() : sale->parent_shop_id();
        if (id != 0) excluded.insert(id);
    }
    std::vector<std::string> ids;
    for (const auto& row : *platform)
        if (row && shopIds.contains(row->shop_id()) && !excluded.contains(row->shop_id()))
            ids.push_back(row->platform_product_id());
    return ids;
}

void BillingManager::RequestProducts(PurchaseType type, ProductsAction onSuccess, QueryFailureAction onFailure) {
    auto ids = GetPlatformProductIds(type);
    auto context = std::make_shared<Tessera::Billing::QueryContext>(
        [ids = std::move(ids)](Tessera::Billing::StartQueryAction startQuery, Tessera::Billing::FailQueryAction) {
            startQuery(ids);
        },
        [onSuccess = std::move(onSuccess)](const std::vector<Tessera::Billing::Product>& products) {
            std::vector<GemShopProduct> list;
            list.reserve(products.size());
            for (const auto& product : products) list.emplace_back(product);
            PurchaseState().productList = list;
            std::stable_sort(list.begin(), list.end(), [](const GemShopProduct& a, const GemShopProduct& b) {
                return a.DisplayOrder() < b.DisplayOrder();
            });
            if (onSuccess) onSuccess(list);
        },
        [onFailure = std::move(onFailure)](const Tessera::Billing::QueryError& error) {
            if (onFailure) onFailure(error);
        });
    context->Execute();
}

void BillingManager::PurchaseRequest(const std::string& productId, Tessera::Billing::SuccessPurchaseDelegate onSuccess,
                                     Tessera::Billing::FailurePurchaseDelegate onFailure) {
    SendOperationLog(
        productId, PurchaseOperationStatus::REQUEST,
        [productId, onSuccess, onFailure] { Purchase(productId, onSuccess, onFailure); },
        [productId, onFailure](const std::string& message) {
            // Nothing was bought; the caller's indicator closes on the failure.
            if (onFailure) onFailure(PurchaseError::FailedOnPrePurchase(productId, message));
        });
}

void BillingManager::Purchase(const std::string& productId, Tessera::Billing::SuccessPurchaseDelegate onSuccess,
                              Tessera::Billing::FailurePurchaseDelegate onFailure) {
    const std::optional<GemShopProduct> product = GetProduct(productId);
    if (!product) {
        if (onFailure) onFailure(PurchaseError::InvalidOperation(productId, "product not found"));
        return;
    }
    PurchaseState().onResumeSuccessPurchase = nullptr;
    PurchaseState().onResumeFailurePurchase = nullptr;
    auto context = std::make_shared<Tessera::Billing::PurchaseContext>(
        product->Product(), nullptr, &BillingManager::OnPurchasedRequest,
        [onSuccess = std::move(onSuccess)](const Tessera::Billing::Product& bought) {
            if (onSuccess) onSuccess(bought);
            OnSuccessPurchase(bought);
        },
        [onFailure = std::move(onFailure)](const PurchaseError& error) {
            if (onFailure) onFailure(error);
            OnFailurePurchase(error);
        },
        &BillingManager::OnRefreshReceipt);
    context->Execute();
}

std::optional<GemShopProduct> BillingManager::GetProduct(const std::string& productId) {
    const std::vector<GemShopProduct>& list = PurchaseState().productList;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const GemShopProduct& product) { return product.ProductId() == productId; });
    if (found == list.end()) return std::nullopt;
    return *found;
}

void BillingManager::SetResumeDelegate(ResumeSuccessAction onSuccess, Action onFailure) {
    PurchaseState().onResumeSuccessPurchase = std::move(onSuccess);
    PurchaseState().onResumeFailurePurchase = std::move(onFailure);
}

void BillingManager::Resume() {
    if (IsShopSupported()) Tessera::Billing::BillingService::Instance().Resume();
}

void BillingManager::OnPrePurchaseRequest(Tessera::Billing::PrePurchaseProduct product,
                                          Tessera::Billing::StartPurchaseAction onStartPurchase,
                                          Tessera::Billing::FailPurchaseAction onFailurePrePurchase) {
    const MasterShopProduct* row = BillingManager::GetPlatformShopProduct(product.Id());
    if (!row) {
        onFailurePrePurchase(PurchaseError::FailedOnPrePurchase(product.Id(), "no platform product row"));
        return;
    }
    const net::wire::BillingPrePurchaseRequest body{product.Id(), row->shop_type()};
    auto indicator = NetworkIndicator::Create("shop/prePurchase", net::WriteRecord(body));
    const Reported reported = std::make_shared<bool>(false);
    indicator->SetSuccessAction([product, onStartPurchase, onFailurePrePurchase, reported](NetworkIndicator& done) mutable {
        if (!ReportOnce(reported)) return;
        const std::string payload = done.ReceivedData()->BillingPrePurchase.Payload.value_or("");
        // Every receipt check refuses a purchase without the server's payload: the player would be
        // charged and never credited, so nothing is bought.
        if (payload.empty()) {
            onFailurePrePurchase(PurchaseError::FailedOnPrePurchase(product.Id(), "the answer carries no payload"));
            return;
        }
        product.SetPayload(payload);
        onStartPurchase(std::move(product));
    });
    indicator->SetErrorAction([id = product.Id(), onFailurePrePurchase, reported](NetworkIndicator& failed) {
        if (ReportOnce(reported)) onFailurePrePurchase(PurchaseError::FailedOnPrePurchase(id, failed.ErrorMessage()));
    });
    indicator->Appear();
}

void BillingManager::OnPurchasedRequest(std::shared_ptr<Tessera::Billing::PurchasedProduct> purchasedProduct,
                                        Tessera::Billing::FinishPurchaseAction onFinishPurchase,
                                        Tessera::Billing::FailPurchaseAction onFailurePurchasedRequest) {
    const std::string id = purchasedProduct->Id();
    if (!SaveData::SessionKey()) {
        // It stays pending at the store for a resume after the login, without a failure popup now.
        PurchaseState().onResumeFailurePurchase = nullptr;
        onFailurePurchasedRequest(PurchaseError::FailedOnPurchasedRequest(id, "Failure Billing. NotFoundUserData."));
        return;
    }
    const bool android = Platform() == Tessera::Billing::BillingPlatform::Android;
    auto indicator = ReceiptRequest(*purchasedProduct, android);
    const Reported reported = std::make_shared<bool>(false);
    const std::string order = OrderOf(*purchasedProduct);
    if (!order.empty()) PurchaseState().receiptChecks[order] = {reported, id};
    indicator->SetSuccessAction([purchasedProduct, onFinishPurchase, onFailurePurchasedRequest, reported, order,
                                 android](NetworkIndicator& done) {
        const net::wire::ResponseData& data = *done.ReceivedData();
        const std::string& productId = purchasedProduct->Id();
        ReceiptJudgement judgement;
        if (android) {
            UpdateBillingInfo(data.BillingGooglePurchase.BillingInfo);
            judgement = ReceiptJudgement::OfGooglePurchase(data.BillingGooglePurchase, productId);
        } else {
            UpdateBillingInfo(data.BillingApplePurchase.BillingInfo);
            judgement = ReceiptJudgement::OfApplePurchase(data.BillingApplePurchase, productId);
        }
        if (!ReportOnce(reported)) return;
        if (android) {
            PurchaseState().isUserDifferent = judgement.otherUserId.has_value();
            if (judgement.otherUserId)
                PurchaseState().userDifferent.emplace(*judgement.otherUserId, judgement.otherUserName);
        }
        if (judgement.failure) {
            onFailurePurchasedRequest(*judgement.failure);
            return;
        }
        // Marked first: a store may finish at once, within the call.
        if (!order.empty()) MarkFinishing(order, reported);
        onFinishPurchase(purchasedProduct);
    });
    indicator->SetErrorAction([id, onFailurePurchasedRequest, reported](NetworkIndicator& failed) {
        if (ReportOnce(reported)) onFailurePurchasedRequest(PurchaseError::FailedOnPurchasedRequest(id, failed.ErrorMessage()));
    });
    indicator->Appear();
}

void BillingManager::OnDefaultPurchasedRequest(std::shared_ptr<Tessera::Billing::PurchasedProduct> purchasedProduct,
                                               Tessera::Billing::FinishPurchaseAction onFinishPurchase,
                                               Tessera::Billing::FailPurchaseAction onFailurePurchasedRequest) {
    if (const std::string order = OrderOf(*purchasedProduct); !order.empty() && CheckInFlight(order)) {
        engine::Log(engine::LogLevel::Info, "billing: the receipt check or the finish of " + purchasedProduct->Id() +
                                                " is under way already; the purchase handed on again is skipped");
        return;
    }
    OnPurchasedRequest(std::move(purchasedProduct), std::move(onFinishPurchase), std::move(onFailurePurchasedRequest));
}

void BillingManager::OnSuccessPurchase(const Tessera::Billing::Product& product) {
    EndFinishing(product.Id(), false);
    PurchaseState().isUserDifferent = false;
    // A copy: the action may set new resume actions while it runs.
    if (const ResumeSuccessAction action = PurchaseState().onResumeSuccessPurchase) action(product);
}

void BillingManager::OnFailurePurchase(const PurchaseError& error) {
    EndFinishing(error.ProductId(), error.IsFailedOnPlatformFinishPurchase() || error.IsFailedOnReQuery());
    if (const Action action = PurchaseState().onResumeFailurePurchase) action();
}

void BillingManager::OnRefreshReceipt(std::shared_ptr<Tessera::Billing::PurchasedProduct> purchasedProduct,
                                      std::function<void()> onRefreshReceipt, std::function<void()> onCancelRefreshReceipt) {
    if (purchasedProduct->RetryRefreshReceiptCount() >= Tessera::Billing::Config::MaxRetryRefreshReceiptCount()) {
        onCancelRefreshReceipt();
        return;
    }
    CommonPopup::Open(
        CommonPopupMiddleNode::ReceiptUpdateConfirm,
        [refresh = std::move(onRefreshReceipt)](CommonPopup& popup) {
            popup.Disappear();
            refresh();
        },
        [cancel = std::move(onCancelRefreshReceipt)](CommonPopup& popup) {
            popup.Disappear();
            cancel();
        });
}

bool BillingManager::IsSkipVerification(const Tessera::Billing::PurchasedProduct& purchasedProduct) {
    return net::wire::SkipsVerification(purchasedProduct.Receipt(), purchasedProduct.SignedData(),
                                        purchasedProduct.Signature());
}
