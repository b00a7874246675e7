// The products the shop offers now and the order a product query hands them on in.
#include "shop/BillingManager.h"

#include "content/MasterData.h"
#include "content/MasterShopGem.h"
#include "content/MasterShopProduct.h"
#include "content/MasterVirtualMoneyShopSale.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/QueryError.h"
#include "sdk_billing/ScriptedBilling.h"
#include "shell/ApplicationTime.h"
#include "state/SaveData.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Row 401 ends and row 501 starts at exactly this moment. The expected lists contain p501 but not
// p401, so a start time counts as already on sale and an end time as already over.
constexpr const char* ProductsNow = "2026-06-01 12:00:00";

/// Gem rows 101 (regular), 201 (its sale), 301 (a sale standing in for nothing), 401 (ends now),
/// 501 (starts now) and 601 (a pack), each sold as "p<id>".
struct BillingProductsTest : testing::Test {
    void SetUp() override {
        MasterData::Reset();
        BillingManager::Reset();
        SaveData::Reset();
        SaveData::ServerTime() = TryParseDateTime(ProductsNow);
        Talvane::ApplicationTime::ResetApplicationTime();
        // One id goes into both the gem row and its store product, so an expected "p201" reads
        // straight back to gem row 201. The type is shared as well: 1 for the regular gems and 2
        // for the pack.
        const auto gem = [](int32_t id, int32_t type, const char* start, const char* end) {
            MasterData::shopGems().push_back(std::make_shared<MasterShopGem>(id, "", "", type, 1, 1, "", start, end));
            MasterData::shopGoogleProducts().push_back(
                std::make_shared<MasterShopProduct>(id, type, id, "p" + std::to_string(id), 120, 1, 120));
        };
        gem(101, 1, "2026-01-01 00:00:00", "2099-01-01 00:00:00");
        gem(201, 1, "2026-01-01 00:00:00", "2099-01-01 00:00:00");
        gem(301, 1, "2026-01-01 00:00:00", "2099-01-01 00:00:00");
        gem(401, 1, "2026-01-01 00:00:00", ProductsNow);
        gem(501, 1, ProductsNow, "2099-01-01 00:00:00");
        gem(601, 2, "2026-01-01 00:00:00", "2099-01-01 00:00:00");
        auto& sales = MasterData::virtualMoneyShopSale();
        // Sale 7 puts gem 201 in the place of 101 and gives way once its counter reads 1. Sale 8
        // names parent 0, which is no gem row, and ends at a count of 2. The differing limits keep
        // the two sales apart in the table below.
        sales.push_back(std::make_shared<MasterVirtualMoneyShopSale>(7, 1, 201, 101, 1, 0, 1));
        sales.push_back(std::make_shared<MasterVirtualMoneyShopSale>(8, 1, 301, 0, 1, 2, 0));
    }
    void TearDown() override {
        BillingManager::Reset();
        MasterData::Reset();
        SaveData::Reset();
        Talvane::ApplicationTime::ResetApplicationTime();
    }
};

struct OfferCase {
    const char* what;
    // Each counter is a sale id followed by its purchase count, so {7, 1} means sale 7 was bought
    // once. The ids are compared as a vector, so their order matters as much as their presence.
    std::vector<net::wire::PurchaseCounterInfo> counters;
    std::vector<std::string> ids;
};

// GoogleTest finds this overload through the argument's type and prints the row's title when a
// case fails, instead of the raw bytes of the struct.
void PrintTo(const OfferCase& row, std::ostream* out) { *out << row.what; }

// A fixture of its own lets the table run once per row, while the plain tests on the base fixture
// run once without a parameter.
class BillingProductOffers : public BillingProductsTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(BillingProductOffers, LetASaleStandInForItsProductUntilItsCounterReachesALimit) {
    net::wire::BillingInfo info;
    info.PurchaseCounterInfo = GetParam().counters;
    // The counters have to be in the manager before the ids are asked for, because the choice
    // between a sale and its parent is made from them.
    BillingManager::UpdateBillingInfo(info);
    EXPECT_EQ(BillingManager::GetPlatformProductIds(PurchaseType::GemPurchase), GetParam().ids);
}

// With {7, 1} the sale p201 drops out and its parent p101 takes the place. With {8, 2} the sale
// p301 drops out and nothing replaces it, leaving p201 and p501. One counter at the limit is
// enough even after one below it, and a counter for an id that is no sale, such as 99, changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, BillingProductOffers,
    testing::Values(OfferCase{"no counter", {}, {"p201", "p301", "p501"}},
                    OfferCase{"the sale at its daily limit", {{7, 1}}, {"p101", "p301", "p501"}},
                    OfferCase{"the sale below its limit", {{7, 0}}, {"p201", "p301", "p501"}},
                    OfferCase{"a later counter of the sale at its limit", {{7, 0}, {7, 1}}, {"p101", "p301", "p501"}},
                    OfferCase{"the parentless sale sold out", {{8, 2}}, {"p201", "p501"}},
                    OfferCase{"another sale's counter", {{99, 5}}, {"p201", "p301", "p501"}}),
    testing_support::NameFromWhat{});

TEST_F(BillingProductsTest, PacksAreOfferedApartAndNoPlatformTableOffersNothing) {
    EXPECT_EQ(BillingManager::GetPlatformProductIds(PurchaseType::SetPurchase), std::vector<std::string>{"p601"});
    BillingManager::SetPlatform(Tessera::Billing::BillingPlatform::Other);
    // A platform without a product table gives no list at all, which callers can tell apart from a
    // list that is empty.
    EXPECT_FALSE(BillingManager::GetPlatformProductIds(PurchaseType::GemPurchase));
}

TEST_F(BillingProductsTest, AQueryHandsOnTheProductsByDisplayOrderAndKeepsTheStoresOrder) {
    // The fixture's gems and products make way for three rows that differ in display order. The
    // sale rows stay, but they refer to gems 101, 201 and 301 and so touch none of the new ids.
    MasterData::shopGems().clear();
    MasterData::shopGoogleProducts().clear();
    // Ids 1, 2 and 3 become products C, A and B with display orders 3, 1 and 3. The tie between C
    // and B is deliberate: sorting by name or leaving the list unsorted would both give a
    // different result from the one expected.
    for (auto [id, order] : {std::pair{1, 3}, std::pair{2, 1}, std::pair{3, 3}}) {
        MasterData::shopGems().push_back(std::make_shared<MasterShopGem>(id, "", "", 1, order, 1, "", "2026-01-01 00:00:00",
                                                                         "2099-01-01 00:00:00"));
        MasterData::shopGoogleProducts().push_back(std::make_shared<MasterShopProduct>(id, 1, id, std::string(1, "CAB"[id - 1]),
                                                                                       120, 1, 120));
    }
    testing_support::TestRuntime test;
    auto events = std::make_shared<sdk_billing_test::EventLog>();
    std::shared_ptr<sdk_billing_test::ScriptedBilling> store;
    // The factory has to be in place before Initialize, and it fills the outer pointer when it
    // runs, so the test can reach the very store the service uses. It captures locals by
    // reference, which is why it is taken out again at the end of the test.
    Tessera::Billing::BillingService::SetBillingFactory([&](Tessera::Billing::DefaultDelegates defaults, const std::string&) {
        store = std::make_shared<sdk_billing_test::ScriptedBilling>(std::move(defaults), events);
        return store;
    });
    BillingManager::Initialize();
    std::vector<std::string> handed;
    BillingManager::RequestProducts(
        PurchaseType::GemPurchase,
        [&](const std::vector<GemShopProduct>& products) {
            for (const auto& product : products) handed.push_back(product.ProductId());
        },
        [](const Tessera::Billing::QueryError& error) { ADD_FAILURE() << error.ToString(); });
    test.Step();
    // The pointer stays null until the factory has run, so this check guards the accesses below.
    ASSERT_TRUE(store);
    ASSERT_EQ(store->queries.size(), 1u);
    EXPECT_EQ(store->queries[0], (std::vector<std::string>{"C", "A", "B"}));
    std::vector<Tessera::Billing::Product> answered;
    for (const char* id : {"C", "A", "B"}) answered.emplace_back(id, id, "", "120", "\u00a5120", std::nullopt);
    store->AnswerProducts(answered);
    // A comes first with order 1. C and B share order 3 and keep the sequence of the store's
    // answer, so the sort has to be stable.
    EXPECT_EQ(handed, (std::vector<std::string>{"A", "C", "B"}));
    // The manager's own list stays as the store answered it; the sorting applies to what the
    // callback receives.
    std::vector<std::string> kept;
    for (const auto& product : BillingManager::ProductList()) kept.push_back(product.ProductId());
    EXPECT_EQ(kept, (std::vector<std::string>{"C", "A", "B"}));
    // The service is destroyed while its runtime still exists, and the factory is cleared so that
    // a later test cannot call into this one's finished locals.
    test.runtime.DestroyImmediate(Tessera::Billing::BillingService::Instance().GetObject());
    Tessera::Billing::BillingService::SetBillingFactory(nullptr);
}

TEST_F(BillingProductsTest, AFailedQueryHandsTheStoresErrorOn) {
    testing_support::TestRuntime test;
    std::shared_ptr<sdk_billing_test::ScriptedBilling> store;
    Tessera::Billing::BillingService::SetBillingFactory([&](Tessera::Billing::DefaultDelegates defaults, const std::string&) {
        store = std::make_shared<sdk_billing_test::ScriptedBilling>(std::move(defaults),
                                                                    std::make_shared<sdk_billing_test::EventLog>());
        return store;
    });
    BillingManager::Initialize();
    // The optional stays empty unless the error callback runs, so a callback that never comes
    // fails the comparison below instead of passing unnoticed.
    std::optional<std::string> failed;
    BillingManager::RequestProducts(
        PurchaseType::GemPurchase, [](const auto&) { ADD_FAILURE() << "products"; },
        [&](const Tessera::Billing::QueryError& error) { failed = error.ToString(); });
    test.Step();
    // The error names p201, a product the fixture really offers, and its text has to arrive with
    // both the kind and the id. A failed query also leaves the product list empty.
    store->FailQuery(Tessera::Billing::QueryError::StillPurchasing({"p201"}));
    EXPECT_EQ(failed, "StillPurchasing: ProductIds: p201");
    EXPECT_TRUE(BillingManager::ProductList().empty());
    test.runtime.DestroyImmediate(Tessera::Billing::BillingService::Instance().GetObject());
    Tessera::Billing::BillingService::SetBillingFactory(nullptr);
}

}  // namespace
