#pragma once
// One product query for the store service's query queue. Immutable: each builder returns a copy with
// the same id and members but the one it replaces.

#include "sdk/billing/BillingDelegates.h"
#include "sdk/storage/Context.h"

#include <cstdint>
#include <memory>

namespace Tessera::Billing {

class QueryContext final : public Context {
public:
    /// A fresh id.
    QueryContext() = default;
    QueryContext(QueryRequestDelegate queryRequest, SuccessQueryDelegate successQuery, FailureQueryDelegate failureQuery);
    QueryContext(int32_t id, QueryRequestDelegate queryRequest, SuccessQueryDelegate successQuery,
                 FailureQueryDelegate failureQuery);

    std::shared_ptr<QueryContext> OnQueryRequest(QueryRequestDelegate queryRequest) const;
    std::shared_ptr<QueryContext> OnSuccess(SuccessQueryDelegate successQuery) const;
    std::shared_ptr<QueryContext> OnFailure(FailureQueryDelegate failureQuery) const;

    const QueryRequestDelegate& QueryRequest() const { return queryRequest_; }
    const SuccessQueryDelegate& SuccessQuery() const { return successQuery_; }
    const FailureQueryDelegate& FailureQuery() const { return failureQuery_; }

    /// Hands a copy to the store service's Query.
    void Execute() override;

private:
    QueryRequestDelegate queryRequest_;
    SuccessQueryDelegate successQuery_;
    FailureQueryDelegate failureQuery_;
};

}  // namespace Tessera::Billing
