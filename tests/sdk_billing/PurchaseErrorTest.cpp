#include "sdk/billing/PurchaseError.h"

#include "sdk/billing/PurchasedResponseKind.h"
#include "sdk/billing/QueryError.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tessera::Billing::PurchaseError;
using Tessera::Billing::PurchasedResponseKind;

using ErrorFlag = bool (PurchaseError::*)() const;

const std::vector<ErrorFlag> everyPurchaseErrorFlag{
    &PurchaseError::IsBillingNotSupported,          &PurchaseError::IsFailedOnPrePurchase,
    &PurchaseError::IsDeferredOnPlatformPurchase,   &PurchaseError::IsFailedOnPlatformPurchase,
    &PurchaseError::IsFailedOnPurchasedRequest,     &PurchaseError::IsFailedOnPlatformFinishPurchase,
    &PurchaseError::IsFailedOnReQuery,              &PurchaseError::IsCancelled,
    &PurchaseError::IsInvalidOperation,             &PurchaseError::IsMaintenanceAppServer,
    &PurchaseError::IsFailedOnRefreshReceipt,       &PurchaseError::IsCanceledByAppPausing,
};

struct PurchaseErrorCase {
    const char* what;
    friend void PrintTo(const PurchaseErrorCase& c, std::ostream* os) { *os << c.what; }
    std::function<PurchaseError()> make;
    ErrorFlag flag;  // nullptr: none
    const char* text;
};

class PurchaseErrorKinds : public testing::TestWithParam<PurchaseErrorCase> {};

TEST_P(PurchaseErrorKinds, RaiseOneFlagThatPicksTheText) {
    const PurchaseErrorCase& c = GetParam();
    const PurchaseError error = c.make();
    EXPECT_EQ(error.ProductId(), "gem_1");
    for (const ErrorFlag flag : everyPurchaseErrorFlag) EXPECT_EQ((error.*flag)(), flag == c.flag);
    EXPECT_EQ(error.ToString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    PurchaseError, PurchaseErrorKinds,
    testing::Values(
        PurchaseErrorCase{"no kind", [] { return PurchaseError("gem_1", "plain"); }, nullptr, "plain"},
        PurchaseErrorCase{"billing not supported", [] { return PurchaseError::BillingNotSupported("gem_1", "m"); },
                          &PurchaseError::IsBillingNotSupported, "BillingNotSupported(gem_1): m"},
        PurchaseErrorCase{"pre-purchase", [] { return PurchaseError::FailedOnPrePurchase("gem_1", "m"); },
                          &PurchaseError::IsFailedOnPrePurchase, "FailedOnPrePurchase(gem_1): m"},
        PurchaseErrorCase{"deferred prints its bare message",
                          [] { return PurchaseError::DeferredOnPlatformPurchase("gem_1", "waiting for a parent"); },
                          &PurchaseError::IsDeferredOnPlatformPurchase, "waiting for a parent"},
        PurchaseErrorCase{"platform purchase", [] { return PurchaseError::FailedOnPlatformPurchase("gem_1", "m"); },
                          &PurchaseError::IsFailedOnPlatformPurchase, "FailedOnPlatformPurchase(gem_1): m"},
        PurchaseErrorCase{"purchased request", [] { return PurchaseError::FailedOnPurchasedRequest("gem_1", "m"); },
                          &PurchaseError::IsFailedOnPurchasedRequest, "FailedOnPurchasedRequest(gem_1): m"},
        PurchaseErrorCase{"platform finish", [] { return PurchaseError::FailedOnPlatformFinishPurchase("gem_1", "m"); },
                          &PurchaseError::IsFailedOnPlatformFinishPurchase, "FailedOnPlatformConsume(gem_1): m"},
        PurchaseErrorCase{"re-query", [] { return PurchaseError::FailedOnReQuery("gem_1", "m"); },
                          &PurchaseError::IsFailedOnReQuery, "FailedOnRequery(gem_1): m"},
        PurchaseErrorCase{"cancelled", [] { return PurchaseError::Cancelled("gem_1", "closed"); },
                          &PurchaseError::IsCancelled, "Cancelled(gem_1): closed"},
        PurchaseErrorCase{"invalid operation", [] { return PurchaseError::InvalidOperation("gem_1", "m"); },
                          &PurchaseError::IsInvalidOperation, "InvalidOperation(gem_1): m"},
        PurchaseErrorCase{"maintenance", [] { return PurchaseError::MaintenaceAppServer("gem_1", "m"); },
                          &PurchaseError::IsMaintenanceAppServer, "IsMaintenanceAppServer(gem_1): m"},
        PurchaseErrorCase{"refresh receipt", [] { return PurchaseError::FailedOnRefreshReceipt("gem_1", "m"); },
                          &PurchaseError::IsFailedOnRefreshReceipt, "IsFailedOnRefreshReceipt(gem_1): m"},
        PurchaseErrorCase{"app pausing", [] { return PurchaseError::CanceledByAppPausing("gem_1", "m"); },
                          &PurchaseError::IsCanceledByAppPausing, "IsCanceledByAppPausing(gem_1): m"}),
    testing_support::NameFromWhat());

TEST(PurchaseErrorVerdict, OnlyAPurchasedRequestFailureCarriesTheServersKind) {
    EXPECT_EQ(PurchaseError::FailedOnPurchasedRequest("gem_1", "no verdict").GetPurchasedResponseKind(),
              PurchasedResponseKind::Unknown);
    EXPECT_EQ(PurchaseError::FailedOnPurchasedRequest("gem_1", "late", PurchasedResponseKind::ReceiptOutOfDate)
                  .GetPurchasedResponseKind(),
              PurchasedResponseKind::ReceiptOutOfDate);
    EXPECT_EQ(PurchaseError::Cancelled("gem_1", "m").GetPurchasedResponseKind(),
              PurchasedResponseKind::ProcessedSuccessfully);
}

TEST(PurchaseErrorVerdict, AReQueryFromAQueryErrorKeepsItAndItsText) {
    const PurchaseError error =
        PurchaseError::FailedOnReQuery("gem_1", Tessera::Billing::QueryError::FailedOnPlatformRequest("offline"));
    ASSERT_TRUE(error.GetQueryError());
    EXPECT_TRUE(error.GetQueryError()->IsFailedOnPlatformRequest());
    EXPECT_EQ(error.Message(), "FailedOnPlatformRequest: offline");
    EXPECT_EQ(error.ToString(), "FailedOnRequery(gem_1): FailedOnPlatformRequest: offline");
    EXPECT_FALSE(PurchaseError::FailedOnReQuery("gem_1", "m").GetQueryError());
}

}  // namespace
