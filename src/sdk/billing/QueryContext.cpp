#include "sdk/billing/QueryContext.h"

#include "sdk/billing/BillingService.h"

#include <utility>

namespace Tessera::Billing {

QueryContext::QueryContext(QueryRequestDelegate queryRequest, SuccessQueryDelegate successQuery,
                           FailureQueryDelegate failureQuery)
    : queryRequest_(std::move(queryRequest)),
      successQuery_(std::move(successQuery)),
      failureQuery_(std::move(failureQuery)) {}

QueryContext::QueryContext(int32_t id, QueryRequestDelegate queryRequest, SuccessQueryDelegate successQuery,
                           FailureQueryDelegate failureQuery)
    : Context(id),
      queryRequest_(std::move(queryRequest)),
      successQuery_(std::move(successQuery)),
      failureQuery_(std::move(failureQuery)) {}

std::shared_ptr<QueryContext> QueryContext::OnQueryRequest(QueryRequestDelegate queryRequest) const {
    return std::make_shared<QueryContext>(Id(), std::move(queryRequest), successQuery_, failureQuery_);
}

std::shared_ptr<QueryContext> QueryContext::OnSuccess(SuccessQueryDelegate successQuery) const {
    return std::make_shared<QueryContext>(Id(), queryRequest_, std::move(successQuery), failureQuery_);
}

std::shared_ptr<QueryContext> QueryContext::OnFailure(FailureQueryDelegate failureQuery) const {
    return std::make_shared<QueryContext>(Id(), queryRequest_, successQuery_, std::move(failureQuery));
}

void QueryContext::Execute() { BillingService::Instance().Query(std::make_shared<QueryContext>(*this)); }

}  // namespace Tessera::Billing
