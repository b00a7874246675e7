#include "sdk/billing/PurchaseContext.h"
#include "sdk/billing/QueryContext.h"

#include "ScriptedBilling.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/QueryError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tessera::Billing::PurchaseContext;
using Tessera::Billing::QueryContext;

TEST(QueryContextBuilders, KeepTheIdAndTheOtherDelegates) {
    int requests = 0;
    const QueryContext made;
    const auto withRequest = made.OnQueryRequest(
        [&](Tessera::Billing::StartQueryAction, Tessera::Billing::FailQueryAction) { ++requests; });
    const auto withSuccess = withRequest->OnSuccess([](const std::vector<Tessera::Billing::Product>&) {});
    const auto withFailure = withSuccess->OnFailure([](const Tessera::Billing::QueryError&) {});
    for (const QueryContext* context : {withRequest.get(), withSuccess.get(), withFailure.get()})
        EXPECT_EQ(context->Id(), made.Id());
    EXPECT_FALSE(made.QueryRequest());
    EXPECT_FALSE(withRequest->SuccessQuery());
    ASSERT_TRUE(withFailure->QueryRequest());
    EXPECT_TRUE(withFailure->SuccessQuery());
    EXPECT_TRUE(withFailure->FailureQuery());
    withFailure->QueryRequest()(nullptr, nullptr);
    EXPECT_EQ(requests, 1);
}

TEST(QueryContextBuilders, FreshContextsTakeTheNextIdAndAGivenIdIsKept) {
    const QueryContext first;
    const QueryContext second(nullptr, nullptr, nullptr);
    EXPECT_EQ(second.Id(), first.Id() + 1);
    EXPECT_EQ(QueryContext(42, nullptr, nullptr, nullptr).Id(), 42);
}

// Each builder of a purchase context replaces its own role and keeps everything else.
struct PurchaseBuilderCase {
    const char* role;
    std::function<std::shared_ptr<PurchaseContext>(const PurchaseContext&)> build;
    std::function<bool(const PurchaseContext&)> has;
};

TEST(PurchaseContextBuilders, KeepTheIdTheProductAndTheOtherDelegates) {
    const std::vector<PurchaseBuilderCase> roles{
        {"pre-purchase",
         [](const PurchaseContext& c) { return c.OnPrePurchaseRequest([](auto, auto, auto) {}); },
         [](const PurchaseContext& c) { return bool(c.PrePurchaseRequest()); }},
        {"purchased request",
         [](const PurchaseContext& c) { return c.OnPurchasedRequest([](auto, auto, auto) {}); },
         [](const PurchaseContext& c) { return bool(c.PurchasedRequest()); }},
        {"success",
         [](const PurchaseContext& c) { return c.OnSuccessPurchase([](const auto&) {}); },
         [](const PurchaseContext& c) { return bool(c.SuccessPurchase()); }},
        {"failure",
         [](const PurchaseContext& c) { return c.OnFailurePurchase([](const auto&) {}); },
         [](const PurchaseContext& c) { return bool(c.FailurePurchase()); }},
        {"refresh",
         [](const PurchaseContext& c) { return c.OnRefreshReceipt([](auto, auto, auto) {}); },
         [](const PurchaseContext& c) { return bool(c.RefreshReceipt()); }},
    };
    const PurchaseContext made(sdk_billing_test::YenProduct("gem_1"));
    std::shared_ptr<PurchaseContext> built = std::make_shared<PurchaseContext>(made);
    for (std::size_t i = 0; i < roles.size(); ++i) {
        built = roles[i].build(*built);
        EXPECT_EQ(built->Id(), made.Id()) << roles[i].role;
        ASSERT_TRUE(built->GetProduct()) << roles[i].role;
        EXPECT_EQ(built->GetProduct()->Id(), "gem_1") << roles[i].role;
        for (std::size_t j = 0; j < roles.size(); ++j)
            EXPECT_EQ(roles[j].has(*built), j <= i) << roles[i].role << " then " << roles[j].role;
        EXPECT_FALSE(roles[i].has(made)) << roles[i].role;
    }
}

TEST(PurchaseContextBuilders, AGivenIdIsKept) {
    const PurchaseContext context(7, std::nullopt, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(context.Id(), 7);
    EXPECT_FALSE(context.GetProduct());
    EXPECT_EQ(context.OnSuccessPurchase(nullptr)->Id(), 7);
}

}  // namespace
