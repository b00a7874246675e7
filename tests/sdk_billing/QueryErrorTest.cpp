#include "sdk/billing/QueryError.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tessera::Billing::QueryError;

using QueryFlag = bool (QueryError::*)() const;

const std::vector<QueryFlag> everyQueryErrorFlag{&QueryError::IsFailedOnQueryRequest, &QueryError::IsMaintenanceAppServer,
                                                 &QueryError::IsStillPurchasing, &QueryError::IsFailedOnPlatformRequest,
                                                 &QueryError::IsInvalidOperation};

struct QueryErrorCase {
    const char* what;
    friend void PrintTo(const QueryErrorCase& c, std::ostream* os) { *os << c.what; }
    std::function<QueryError()> make;
    QueryFlag flag;  // nullptr: none
    const char* text;
};

class QueryErrorKinds : public testing::TestWithParam<QueryErrorCase> {};

TEST_P(QueryErrorKinds, RaiseOneFlagThatPicksTheText) {
    const QueryErrorCase& c = GetParam();
    const QueryError error = c.make();
    for (const QueryFlag flag : everyQueryErrorFlag) EXPECT_EQ((error.*flag)(), flag == c.flag);
    EXPECT_EQ(error.ToString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    QueryError, QueryErrorKinds,
    testing::Values(
        QueryErrorCase{"no kind", [] { return QueryError("plain"); }, nullptr, "plain"},
        QueryErrorCase{"query request", [] { return QueryError::FailedOnQueryRequest("m"); },
                       &QueryError::IsFailedOnQueryRequest, "FailedOnQueryRequest: m"},
        QueryErrorCase{"maintenance", [] { return QueryError::MaintenanceAppServer("m"); },
                       &QueryError::IsMaintenanceAppServer, "IsMaintenanceAppServer: m"},
        QueryErrorCase{"still purchasing", [] { return QueryError::StillPurchasing({"a", "b"}); },
                       &QueryError::IsStillPurchasing, "StillPurchasing: ProductIds: a,b"},
        QueryErrorCase{"platform request", [] { return QueryError::FailedOnPlatformRequest("m"); },
                       &QueryError::IsFailedOnPlatformRequest, "FailedOnPlatformRequest: m"},
        QueryErrorCase{"invalid operation", [] { return QueryError::InvalidOperation("m"); },
                       &QueryError::IsInvalidOperation, "InvalidOperation: m"}),
    testing_support::NameFromWhat());

TEST(QueryErrorStillPurchasing, KeepsTheIdsAndJoinsThemWithoutSpaces) {
    const QueryError error = QueryError::StillPurchasing({"a", "b"});
    EXPECT_EQ(error.Message(), "ProductIds: a,b");
    EXPECT_EQ(error.FailureProductIdList(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(QueryError::StillPurchasing({}).Message(), "ProductIds: ");
    EXPECT_TRUE(QueryError::InvalidOperation("m").FailureProductIdList().empty());
}

}  // namespace
