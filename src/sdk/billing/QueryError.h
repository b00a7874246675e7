#pragma once
// Why a product query ended without products. A factory raises exactly one kind flag.

#include <string>
#include <utility>
#include <vector>

namespace Tessera::Billing {

class QueryError {
public:
    /// An error of no kind.
    explicit QueryError(std::string message) : message_(std::move(message)) {}

    /// The caller's query request step failed.
    static QueryError FailedOnQueryRequest(std::string message);
    static QueryError MaintenanceAppServer(std::string message);
    /// The platform still holds unfinished purchases of these products; the message lists them.
    static QueryError StillPurchasing(std::vector<std::string> productIds);
    /// The platform's product query failed.
    static QueryError FailedOnPlatformRequest(std::string message);
    /// A delegate was missing.
    static QueryError InvalidOperation(std::string message);

    const std::string& Message() const { return message_; }
    bool IsFailedOnQueryRequest() const { return kind_ == Kind::FailedOnQueryRequest; }
    bool IsMaintenanceAppServer() const { return kind_ == Kind::MaintenanceAppServer; }
    bool IsStillPurchasing() const { return kind_ == Kind::StillPurchasing; }
    bool IsFailedOnPlatformRequest() const { return kind_ == Kind::FailedOnPlatformRequest; }
    bool IsInvalidOperation() const { return kind_ == Kind::InvalidOperation; }
    /// The products of a StillPurchasing error; empty for the others.
    const std::vector<std::string>& FailureProductIdList() const { return failureProductIdList_; }

    /// "<kind>: <message>", or the bare message for an error of no kind.
    std::string ToString() const;

private:
    enum class Kind {
        None,
        FailedOnQueryRequest,
        MaintenanceAppServer,
        StillPurchasing,
        FailedOnPlatformRequest,
        InvalidOperation,
    };

    QueryError(Kind kind, std::string message) : message_(std::move(message)), kind_(kind) {}

    std::string message_;
    Kind kind_ = Kind::None;
    std::vector<std::string> failureProductIdList_;
};

}  // namespace Tessera::Billing
