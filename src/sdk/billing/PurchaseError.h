#pragma once
// Why a purchase ended without success. Each factory fills the product id and the message and
// raises exactly one kind flag, by which the game chooses what to show.

#include "sdk/billing/PurchasedResponseKind.h"
#include "sdk/billing/QueryError.h"

#include <optional>
#include <string>

namespace Tessera::Billing {

class PurchaseError {
public:
    /// An error of no kind.
    PurchaseError(std::string productId, std::string message);

    static PurchaseError BillingNotSupported(std::string productId, std::string message);
    static PurchaseError FailedOnPrePurchase(std::string productId, std::string message);
    static PurchaseError DeferredOnPlatformPurchase(std::string productId, std::string message);
    static PurchaseError FailedOnPlatformPurchase(std::string productId, std::string message);
    /// Without a server verdict: kind Unknown.
    static PurchaseError FailedOnPurchasedRequest(std::string productId, std::string message);
    static PurchaseError FailedOnPurchasedRequest(std::string productId, std::string message,
                                                  PurchasedResponseKind kind);
    static PurchaseError FailedOnPlatformFinishPurchase(std::string productId, std::string message);
    static PurchaseError FailedOnReQuery(std::string productId, std::string message);
    /// Takes the query error's text as its message and keeps the query error.
    static PurchaseError FailedOnReQuery(std::string productId, const QueryError& queryError);
    static PurchaseError Cancelled(std::string productId, std::string message);
    static PurchaseError InvalidOperation(std::string productId, std::string message);
    static PurchaseError MaintenaceAppServer(std::string productId, std::string message);
    static PurchaseError FailedOnRefreshReceipt(std::string productId, std::string message);
    static PurchaseError CanceledByAppPausing(std::string productId, std::string message);

    const std::string& ProductId() const { return productId_; }
    const std::string& Message() const { return message_; }
    bool IsBillingNotSupported() const { return kind_ == Kind::BillingNotSupported; }
    bool IsFailedOnPrePurchase() const { return kind_ == Kind::FailedOnPrePurchase; }
    bool IsDeferredOnPlatformPurchase() const { return kind_ == Kind::DeferredOnPlatformPurchase; }
    bool IsFailedOnPlatformPurchase() const { return kind_ == Kind::FailedOnPlatformPurchase; }
    bool IsFailedOnPurchasedRequest() const { return kind_ == Kind::FailedOnPurchasedRequest; }
    bool IsFailedOnPlatformFinishPurchase() const { return kind_ == Kind::FailedOnPlatformFinishPurchase; }
    bool IsFailedOnReQuery() const { return kind_ == Kind::FailedOnReQuery; }
    bool IsCancelled() const { return kind_ == Kind::Cancelled; }
    bool IsInvalidOperation() const { return kind_ == Kind::InvalidOperation; }
    bool IsMaintenanceAppServer() const { return kind_ == Kind::MaintenanceAppServer; }
    bool IsFailedOnRefreshReceipt() const { return kind_ == Kind::FailedOnRefreshReceipt; }
    bool IsCanceledByAppPausing() const { return kind_ == Kind::CanceledByAppPausing; }
    /// The server's verdict of a FailedOnPurchasedRequest error; ProcessedSuccessfully (0) on the others.
    PurchasedResponseKind GetPurchasedResponseKind() const { return purchasedResponseKind_; }
    /// The query error of a FailedOnReQuery error made from one.
    const std::optional<QueryError>& GetQueryError() const { return queryError_; }

    /// "<kind>(<product id>): <message>"; the bare message for a deferred purchase or no kind.
    std::string ToString() const;

private:
    enum class Kind {
        None,
        BillingNotSupported,
        FailedOnPrePurchase,
        DeferredOnPlatformPurchase,
        FailedOnPlatformPurchase,
        FailedOnPurchasedRequest,
        FailedOnPlatformFinishPurchase,
        FailedOnReQuery,
        Cancelled,
        InvalidOperation,
        MaintenanceAppServer,
        FailedOnRefreshReceipt,
        CanceledByAppPausing,
    };

    PurchaseError(Kind kind, std::string productId, std::string message);

    std::string productId_;
    std::string message_;
    Kind kind_ = Kind::None;
    PurchasedResponseKind purchasedResponseKind_ = PurchasedResponseKind::ProcessedSuccessfully;
    std::optional<QueryError> queryError_;
};

}  // namespace Tessera::Billing
