#include "sdk/billing/QueryError.h"

#include <utility>

namespace Tessera::Billing {

QueryError QueryError::FailedOnQueryRequest(std::string message) {
    return QueryError(Kind::FailedOnQueryRequest, std::move(message));
}

QueryError QueryError::MaintenanceAppServer(std::string message) {
    return QueryError(Kind::MaintenanceAppServer, std::move(message));
}

QueryError QueryError::StillPurchasing(std::vector<std::string> productIds) {
    std::string message = "ProductIds: ";
    for (std::size_t i = 0; i < productIds.size(); ++i) message += (i ? "," : "") + productIds[i];
    QueryError error(Kind::StillPurchasing, std::move(message));
    error.failureProductIdList_ = std::move(productIds);
    return error;
}

QueryError QueryError::FailedOnPlatformRequest(std::string message) {
    return QueryError(Kind::FailedOnPlatformRequest, std::move(message));
}

QueryError QueryError::InvalidOperation(std::string message) {
    return QueryError(Kind::InvalidOperation, std::move(message));
}

std::string QueryError::ToString() const {
    switch (kind_) {
    case Kind::FailedOnQueryRequest: return "FailedOnQueryRequest: " + message_;
    case Kind::StillPurchasing: return "StillPurchasing: " + message_;
    case Kind::FailedOnPlatformRequest: return "FailedOnPlatformRequest: " + message_;
    case Kind::InvalidOperation: return "InvalidOperation: " + message_;
    case Kind::MaintenanceAppServer: return "IsMaintenanceAppServer: " + message_;
    case Kind::None: break;
    }
    return message_;
}

}  // namespace Tessera::Billing
