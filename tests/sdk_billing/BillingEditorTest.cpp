#include "sdk/billing/BillingEditor.h"

#include "BillingFixture.h"
#include "sdk/billing/BillingPlatform.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/billing/QueryError.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using sdk_billing_test::BillingFixture;
using sdk_billing_test::BillingService;
using sdk_billing_test::EventLog;
using Tessera::Billing::BillingEditor;
using Tessera::Billing::PurchaseError;
using Tessera::Billing::PurchasedResponseKind;
using Tessera::Billing::QueryError;

struct BillingEditorTest : BillingFixture {
    void SetUp() override {
        BillingFixture::SetUp();
        BillingService::SetBillingFactory(
            Tessera::Billing::PlatformBillingFactory(Tessera::Billing::BillingPlatform::Other));
    }
    void TearDown() override {
        BillingEditor::SetStubQueryError(std::nullopt);
        BillingEditor::SetStubPurchaseError(std::nullopt);
        BillingFixture::TearDown();
    }
    /// Initialises the service, starts a purchase of "jewel" and lets the game register it.
    void Buy() {
        Initialize();
        BillingService::Instance().Purchase(Purchase("jewel"));
        runtime.Step();
        if (game.startPurchase) game.Register("payload-7");
    }
};

TEST_F(BillingEditorTest, MakesOneProductPerIdInTheirOrder) {
    BillingService& service = Initialize();
    service.Query(Query(std::vector<std::string>{"gem_500", "gem_100"}));
    runtime.Step();
    ASSERT_EQ(*events, (EventLog{"query success gem_500,gem_100"}));
    for (const auto& product : queried) {
        EXPECT_EQ(product.Title(), "TitleTitleTitleTitleTitle");
        EXPECT_EQ(product.Description(), "DescriptionDescriptionDescriptionDescriptionDescription");
        EXPECT_EQ(product.Price(), "10500");
        EXPECT_EQ(product.FormattedPrice(), "\u00a510,500");
        EXPECT_EQ(product.CurrencyCode(), "JPY");
        EXPECT_EQ(product.CurrencySymbol(), "\uffe5");
    }
    service.Query(Query(std::nullopt));
    runtime.Step();
    service.Query(Query(std::vector<std::string>{}));
    runtime.Step();
    EXPECT_EQ(*events, (EventLog{"query success gem_500,gem_100", "query success ", "query success "}));
}

TEST_F(BillingEditorTest, AStubQueryErrorFailsEveryQuery) {
    BillingEditor::SetStubQueryError(QueryError::MaintenanceAppServer("closed for the night"));
    BillingService& service = Initialize();
    service.Query(Query(std::vector<std::string>{"gem_100"}));
    runtime.Step();
    EXPECT_EQ(*events, (EventLog{"query failure IsMaintenanceAppServer: closed for the night"}));
}

TEST_F(BillingEditorTest, APurchaseRunsTheGamesWholeRoadAtOnce) {
    Buy();
    ASSERT_TRUE(game.purchased);
    EXPECT_TRUE(game.purchased->IsEditor());
    EXPECT_EQ(game.purchased->ToDictionary().at("product_id"), "jewel");
    game.Credit();
    EXPECT_EQ(*events, (EventLog{"context pre-purchase jewel", "context purchased request jewel", "context success jewel"}));
    EXPECT_TRUE(BillingService::Instance().IsBillingSupported());
    EXPECT_EQ(Endings(), 1u);
}

struct StubCase {
    const char* what;
    friend void PrintTo(const StubCase& c, std::ostream* os) { *os << c.what; }
    std::function<PurchaseError()> stub;
    std::function<void(BillingEditorTest&)> after;  ///< what the game does once registered
    EventLog expected;
    std::size_t endings = 1;
};

class BillingEditorStubs : public BillingEditorTest, public testing::WithParamInterface<StubCase> {};

TEST_P(BillingEditorStubs, FailTheirOwnStepAlone) {
    BillingEditor::SetStubPurchaseError(GetParam().stub());
    Buy();
    if (GetParam().after) GetParam().after(*this);
    EXPECT_EQ(*events, GetParam().expected);
    EXPECT_EQ(Endings(), GetParam().endings);
}

const std::string PrePurchased = "context pre-purchase jewel";
const std::string Requested = "context purchased request jewel";

INSTANTIATE_TEST_SUITE_P(
    Kinds, BillingEditorStubs,
    testing::Values(
        StubCase{"platform purchase", [] { return PurchaseError::FailedOnPlatformPurchase("stub", "sheet broke"); },
                 nullptr, {PrePurchased, "context failure FailedOnPlatformPurchase(stub): sheet broke"}},
        StubCase{"finish", [] { return PurchaseError::FailedOnPlatformFinishPurchase("stub", "consume broke"); },
                 [](BillingEditorTest& t) { t.game.Credit(); },
                 {PrePurchased, Requested, "context failure FailedOnPlatformConsume(stub): consume broke"}},
        // A credit that comes after the purchase ended finds no context, so the product is found
        // again: as for a purchase resumed without one.
        StubCase{"re-query", [] { return PurchaseError::FailedOnReQuery("stub", "lost it"); },
                 [](BillingEditorTest& t) {
                     t.game.Refuse(PurchasedResponseKind::InvalidReceipt);
                     t.game.Credit();
                 },
                 {PrePurchased, Requested, "context failure FailedOnPurchasedRequest(jewel): refused",
                  "default failure FailedOnRequery(stub): lost it"},
                 2},
        StubCase{"cancelled changes nothing", [] { return PurchaseError::Cancelled("stub", "never"); },
                 [](BillingEditorTest& t) { t.game.Credit(); }, {PrePurchased, Requested, "context success jewel"}}),
    testing_support::NameFromWhat());

TEST_F(BillingEditorTest, WithoutAStubALateCreditFindsTheProductAgain) {
    Buy();
    game.Refuse(PurchasedResponseKind::InvalidReceipt);
    game.Credit();
    EXPECT_EQ(events->back(), "default success jewel");
}

TEST_F(BillingEditorTest, ABillingNotSupportedStubEndsAPurchaseAtOnceAndTheNextInitializeRebuilds) {
    BillingEditor::SetStubPurchaseError(PurchaseError::BillingNotSupported("stub", "store switched off"));
    Buy();
    EXPECT_EQ(*events, (EventLog{"context failure BillingNotSupported(jewel): store switched off"}));
    BillingService& service = BillingService::Instance();
    EXPECT_FALSE(service.IsBillingSupported());
    const auto first = service.Billing();
    Initialize();
    EXPECT_NE(service.Billing(), first);
    EXPECT_TRUE(first->Disposed());
    BillingEditor::SetStubPurchaseError(std::nullopt);
    EXPECT_TRUE(service.IsBillingSupported());
}

TEST_F(BillingEditorTest, AfterAReceiptOutOfDateRefusalDecliningFailsAndAcceptingOnlyClearsThePendingProduct) {
    Buy();
    game.Refuse(PurchasedResponseKind::ReceiptOutOfDate);
    BillingService& service = BillingService::Instance();
    ASSERT_TRUE(service.Billing()->CurrentPurchasedProduct());
    game.AcceptRefresh();
    EXPECT_FALSE(service.Billing()->CurrentPurchasedProduct());
    EXPECT_EQ(Endings(), 0u);

    game.Refuse(PurchasedResponseKind::ReceiptOutOfDate);
    game.DeclineRefresh();
    EXPECT_EQ(events->back(), "context failure IsFailedOnRefreshReceipt(jewel): refresh receipt cenceled.");
    EXPECT_EQ(Endings(), 1u);
}

TEST_F(BillingEditorTest, ResumeFindsNothingToResume) {
    BillingService& service = Initialize();
    service.Resume();
    runtime.Step(2);
    EXPECT_TRUE(events->empty());
}

}  // namespace
