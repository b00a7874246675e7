// The billing manager's cached billing information and the questions the screens ask of it.
#include "shop/BillingManager.h"

#include "content/MasterData.h"
#include "content/MasterPurchaseAgeLimit.h"
#include "content/MasterShopGem.h"
#include "content/MasterShopProduct.h"
#include "content/MasterShopProductContent.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "content/MasterVirtualMoneyShopSale.h"
#include "sdk/billing/BillingService.h"
#include "shop/GemShopProduct.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tessera::Billing::BillingPlatform;

// Checks the billing manager's answers about age, spending limits, gem balances, pack counters and
// periods, and how a gem shop product gathers its data from the master tables. Manager, master
// data and save data are all static, so the fixture resets them before and after each test. A test
// first fills the tables it needs, then hands over billing information through UpdateBillingInfo,
// and then asks its questions. Table-driven tests take rows whose first member names the case.
// Dates are local calendar times, put together from a day plus hours and minutes.
DateTime StateTestTime(int year, unsigned month, unsigned day, int hour, int minute) {
    return DateTime{date::local_days{date::year{year} / month / day}} + std::chrono::hours{hour} +
           std::chrono::minutes{minute};
}

// A product as the store reports it, priced 120. The master row for "gem_3" says 1200, so a test
// can tell which of the two sources a value came from.
Tessera::Billing::Product StateTestProduct(const std::string& id) {
    return Tessera::Billing::Product(id, "", "", "120", "\u00a5120", std::nullopt);
}

// Base of all the fixtures below. One that overrides SetUp has to call this one first, since it
// empties the tables.
struct BillingManagerStateTest : testing::Test {
    void SetUp() override {
        MasterData::Reset();
        BillingManager::Reset();
        SaveData::Reset();
        auto& limits = MasterData::purchaseAgeLimit();
        // Two age bands, each named by its highest age: up to 15 the monthly limit is 5000, from
        // 16 to 19 it is 10000. From 20 on no row applies.
        limits.push_back(std::make_shared<MasterPurchaseAgeLimit>(1, 15, 5000));
        limits.push_back(std::make_shared<MasterPurchaseAgeLimit>(2, 19, 10000));
    }
    void TearDown() override {
        BillingManager::Reset();
        MasterData::Reset();
        SaveData::Reset();
    }

    // Replaces the whole cached information; the gem balances, counters and histories keep the
    // defaults of a new BillingInfo.
    static void Cache(int32_t age, int32_t spent = 0) {
        net::wire::BillingInfo info;
        info.Age = age;
        info.PurchasedGemMonthly = spent;
        BillingManager::UpdateBillingInfo(info);
    }
    // No table row belongs to "gem" here, so the price has to be set by hand; by itself it would
    // be 0.
    static GemShopProduct PricedAt(int32_t yen) {
        GemShopProduct product(StateTestProduct("gem"));
        product.SetPrice(yen);
        return product;
    }
};

TEST_F(BillingManagerStateTest, WithoutACacheTheAgeAndTheMonthsSpendingAreMinusOneAndNothingIsKept) {
    EXPECT_EQ(BillingManager::Age(), -1);
    EXPECT_EQ(BillingManager::PurchasedThisMonth(), -1);
    EXPECT_EQ(BillingManager::PurchaseLimitThisMonth(), -1);
    EXPECT_FALSE(BillingManager::IsBirthInputed());
    EXPECT_FALSE(BillingManager::IsAdult());
    // With no cached information there is nowhere to keep a balance, so both setters have no
    // effect and the total stays 0 instead of 12.
    BillingManager::SetFreeGems(5);
    BillingManager::SetPaidGems(7);
    EXPECT_EQ(BillingManager::TotalGems(), 0);
    EXPECT_TRUE(BillingManager::PurchaseHistoryInfo().empty());
    EXPECT_TRUE(BillingManager::BalanceInfo().empty());
    BillingManager::UpdateBillingInfo(std::nullopt);
    EXPECT_EQ(BillingManager::Age(), -1) << "an answer without billing information replaces nothing";
}

TEST_F(BillingManagerStateTest, TheTotalIsUncappedAndTheAmountShownStopsBelowAHundredMillion) {
    net::wire::BillingInfo info;
    info.PaidGem = 99'999'990;
    info.FreeGem = 20;
    BillingManager::UpdateBillingInfo(info);
    // 99,999,990 paid and 20 free make 100,000,010, which TotalGems returns as it is, while
    // TotalGemAmount stops at 99,999,999.
    EXPECT_EQ(BillingManager::TotalGems(), 100'000'010);
    EXPECT_EQ(BillingManager::TotalGemAmount(), 99'999'999);
    BillingManager::SetFreeGems(9);
    EXPECT_EQ(BillingManager::FreeGems(), 9);
    EXPECT_EQ(BillingManager::PaidGems(), 99'999'990) << "each setter overwrites its own balance only";
    BillingManager::SetPaidGems(1);
    // 1 paid and 9 free: below the cap both totals agree.
    EXPECT_EQ(BillingManager::TotalGemAmount(), 10);
}

// One age with the answers expected for it. The limit has two special values: -1 while the birth
// month is unknown and 0 for an adult, who has none.
struct StateAgeCase {
    const char* what;
    int32_t age;
    bool birthInputed, adult;
    int32_t limit;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. Without it a failure would print the row as raw bytes.
void PrintTo(const StateAgeCase& row, std::ostream* out) { *out << row.what; }

class BillingManagerAges : public BillingManagerStateTest, public testing::WithParamInterface<StateAgeCase> {};

TEST_P(BillingManagerAges, GiveTheBirthMonthAdulthoodAndTheMonthlyLimitOfTheirBand) {
    Cache(GetParam().age);
    EXPECT_EQ(BillingManager::IsBirthInputed(), GetParam().birthInputed);
    EXPECT_EQ(BillingManager::IsAdult(), GetParam().adult);
    EXPECT_EQ(BillingManager::PurchaseLimitThisMonth(), GetParam().limit);
}

// The ages sit on the edges of the bands: 15 still has 5000 and 16 already 10000, 19 is the last
// with a limit and 20 the first adult. Age 0 is a known age, unlike -1.
INSTANTIATE_TEST_SUITE_P(LimitRows15And19, BillingManagerAges,
                         testing::Values(StateAgeCase{"no birth month", -1, false, false, -1},
                                         StateAgeCase{"age 0", 0, true, false, 5000}, StateAgeCase{"age 15", 15, true, false, 5000},
                                         StateAgeCase{"age 16", 16, true, false, 10000},
                                         StateAgeCase{"age 19", 19, true, false, 10000},
                                         StateAgeCase{"age 20", 20, true, true, 0}),
                         testing_support::NameFromWhat{});

// A purchase of the given price by someone of this age who has already spent the given sum this
// month.
struct StateLimitCase {
    const char* what;
    int32_t age, spent, price;
    bool allowed;
};

void PrintTo(const StateLimitCase& row, std::ostream* out) { *out << row.what; }

class BillingManagerLimits : public BillingManagerStateTest, public testing::WithParamInterface<StateLimitCase> {};

// The limit is inclusive. At age 15 it is 5000: 3800 + 1200 = 5000 is allowed, 3800 + 1220 = 5020
// is not.
TEST_P(BillingManagerLimits, AllowAPurchaseThatLandsOnTheLimit) {
    Cache(GetParam().age, GetParam().spent);
    EXPECT_EQ(BillingManager::ValidatePurchaseLimit(PricedAt(GetParam().price)), GetParam().allowed);
}

// The last two rows keep the special limits apart: -1, no birth month, refuses even 120, whereas
// the adult's 0 means unlimited and lets 12000 through after 900000 spent.
INSTANTIATE_TEST_SUITE_P(Table, BillingManagerLimits,
                         testing::Values(StateLimitCase{"exactly on the limit", 15, 3800, 1200, true},
                                         StateLimitCase{"past the limit", 15, 3800, 1220, false},
                                         StateLimitCase{"no birth month", -1, 0, 120, false},
                                         StateLimitCase{"an adult without limit", 20, 900000, 12000, true}),
                         testing_support::NameFromWhat{});

// A birth year and month, without a day, and the device time at which the age is asked for.
struct StateAgeAtCase {
    const char* what;
    int32_t year, month;
    DateTime now;
    int32_t age;
};

void PrintTo(const StateAgeAtCase& row, std::ostream* out) { *out << row.what; }

class BillingManagerCalculateAge : public BillingManagerStateTest, public testing::WithParamInterface<StateAgeAtCase> {};

TEST_P(BillingManagerCalculateAge, CountsTheDayFromFiveInTheMorningOnTheDeviceClock) {
    const DateTime now = GetParam().now;
    // The function is handed to the manager, which may hold it after this body has ended, so it
    // carries its own copy of the time.
    BillingManager::SetDeviceClock([now] { return now; });
    EXPECT_EQ(BillingManager::CalculateAge(GetParam().year, GetParam().month), GetParam().age);
}

// Someone born in May 2000 turns 20 only when May is over. 04:59 on 1 June 2020 still counts as 31
// May and gives 19; 05:00 counts as 1 June and gives 20. A birth year of 2030 seen from 2020 would
// be negative and comes out as 0.
INSTANTIATE_TEST_SUITE_P(Table, BillingManagerCalculateAge,
                         testing::Values(StateAgeAtCase{"in the birth month", 2000, 5, StateTestTime(2020, 5, 31, 12, 0), 19},
                                         StateAgeAtCase{"before five still the day before", 2000, 5,
                                                   StateTestTime(2020, 6, 1, 4, 59), 19},
                                         StateAgeAtCase{"from five the new day", 2000, 5, StateTestTime(2020, 6, 1, 5, 0), 20},
                                         StateAgeAtCase{"born after this year", 2030, 1, StateTestTime(2020, 6, 1, 12, 0), 0}),
                         testing_support::NameFromWhat{});

// A pack's two limits, where 0 means not set, and what should remain; -1 stands for a pack that
// has neither limit.
struct StatePackCase {
    const char* what;
    int32_t totalLimit, dailyLimit;
    std::optional<int32_t> bought;  ///< the counter of the pack; none: no counter
    int32_t remain;
};

void PrintTo(const StatePackCase& row, std::ostream* out) { *out << row.what; }

class BillingManagerPacks : public BillingManagerStateTest, public testing::WithParamInterface<StatePackCase> {};

TEST_P(BillingManagerPacks, SubtractTheServersCounterFromTheLimit) {
    net::wire::BillingInfo info;
    // Pack 9 comes first in the list, so a lookup that took the first counter without comparing
    // ids would subtract 7.
    info.PurchaseCounterInfoPack.push_back({9, 7});  // another pack's counter
    if (GetParam().bought) info.PurchaseCounterInfoPack.push_back({1, *GetParam().bought});
    BillingManager::UpdateBillingInfo(info);
    // Id 1 matches the optional counter above; 11 is the shop row the pack belongs to.
    const MasterVirtualMoneyShopPack pack(1, 2, 11, GetParam().totalLimit, GetParam().dailyLimit, "", "", 0);
    EXPECT_EQ(BillingManager::GetPackRemainCount(pack), GetParam().remain);
}

// The total limit wins when both are set: 4 - 1 = 3, where the daily limit would give 1 - 1 = 0. A
// missing counter counts as nothing bought, so daily 1 leaves 1. Without limits the answer is -1,
// even with 5 bought.
INSTANTIATE_TEST_SUITE_P(Table, BillingManagerPacks,
                         testing::Values(StatePackCase{"total 3 bought 3", 3, 0, 3, 0}, StatePackCase{"total 3 bought 1", 3, 0, 1, 2},
                                         StatePackCase{"daily 1 no counter", 0, 1, std::nullopt, 1},
                                         StatePackCase{"total before daily", 4, 1, 1, 3},
                                         StatePackCase{"no limits despite a counter", 0, 0, 5, -1}),
                         testing_support::NameFromWhat{});

TEST_F(BillingManagerStateTest, APackPeriodComesFromTheUserOrFromItsShopRow) {
    MasterData::shopGems().push_back(std::make_shared<MasterShopGem>(11, "pack", "", 2, 1, 3, "", "2026-01-01 00:00:00",
                                                                     "2026-02-01 00:00:00"));
    auto& packs = MasterData::virtualMoneyShopPack();
    // Pack 1 belongs to shop row 11 and runs for 7 days from the moment held in the named user
    // member. The queries below take the shop row's id, not the pack's.
    packs.push_back(std::make_shared<MasterVirtualMoneyShopPack>(1, 2, 11, 1, 0, "UserMaster", "tutorial_completed_at", 7));
    // The same member but a period of 0 days, so the member is ignored and the dates of shop row
    // 12 apply.
    packs.push_back(std::make_shared<MasterVirtualMoneyShopPack>(2, 2, 12, 1, 0, "UserMaster", "tutorial_completed_at", 0));
    // Seven days from a member that does not exist: there is no start to count from, and the zero
    // date is returned.
    packs.push_back(std::make_shared<MasterVirtualMoneyShopPack>(3, 2, 13, 1, 0, "UserMaster", "no_such_member", 7));
    MasterData::shopGems().push_back(std::make_shared<MasterShopGem>(12, "pack", "", 2, 1, 3, "", "2026-03-01 00:00:00",
                                                                     "2026-04-01 00:00:00"));
    SaveData::User()->tutorial_completed_at = StateTestTime(2026, 5, 10, 8, 0);

    EXPECT_EQ(BillingManager::GetShopPackStartAt(11), StateTestTime(2026, 5, 10, 8, 0));
    // 10 May 08:00 plus 7 days; the time of day is kept, and the February end of shop row 11 plays
    // no part.
    EXPECT_EQ(BillingManager::GetShopPackEndAt(11), StateTestTime(2026, 5, 17, 8, 0));
    EXPECT_EQ(BillingManager::GetShopPackStartAt(12), StateTestTime(2026, 3, 1, 0, 0)) << "a period of 0 days";
    EXPECT_EQ(BillingManager::GetShopPackEndAt(12), StateTestTime(2026, 4, 1, 0, 0));
    EXPECT_EQ(BillingManager::GetShopPackStartAt(13), ZeroDateTime()) << "a member naming no date-time";
    EXPECT_EQ(BillingManager::GetShopPackStartAt(99), ZeroDateTime()) << "no pack";
    EXPECT_EQ(BillingManager::GetShopPackEndAt(99), ZeroDateTime());
}

struct StatePlatformCase {
    const char* what;
    BillingPlatform platform;
    // Compared by address, so the tables can stay empty; null is expected for a platform that has
    // no product table.
    const MasterData::List<MasterShopProduct>* table;
};

void PrintTo(const StatePlatformCase& row, std::ostream* out) { *out << row.what; }

class BillingManagerPlatforms : public BillingManagerStateTest, public testing::WithParamInterface<StatePlatformCase> {};

TEST_P(BillingManagerPlatforms, PickTheProductTableOfTheirStore) {
    BillingManager::SetPlatform(GetParam().platform);
    EXPECT_EQ(BillingManager::GetPlatformShopProducts(), GetParam().table);
}

// The addresses are taken when the tests are registered, before any SetUp runs. They match only as
// long as MasterData::Reset empties the lists in place and does not replace them.
INSTANTIATE_TEST_SUITE_P(Table, BillingManagerPlatforms,
                         testing::Values(StatePlatformCase{"Android", BillingPlatform::Android, &MasterData::shopGoogleProducts()},
                                         StatePlatformCase{"iOS", BillingPlatform::IPhonePlayer, &MasterData::shopAppleProducts()},
                                         StatePlatformCase{"another", BillingPlatform::Other, nullptr}),
                         testing_support::NameFromWhat{});

// The client is the Android flavour: unless told otherwise the manager sells the Google products.
TEST_F(BillingManagerStateTest, AfterAResetTheManagerListsTheGoogleProducts) {
    EXPECT_EQ(BillingManager::GetPlatformShopProducts(), &MasterData::shopGoogleProducts());
}

/// Shop row 3 sold by "gem_3" with two contents and a daily first-purchase sale; row 11 a pack.
struct GemShopProductTest : BillingManagerStateTest {
    void SetUp() override {
        // Has to come first: it resets the master tables, and would throw away rows added before
        // it.
        BillingManagerStateTest::SetUp();
        MasterData::shopGems().push_back(std::make_shared<MasterShopGem>(3, "ジェム1300個", "Ref_Gem_3", 1, 3, 1, "info",
                                                                         "2020-01-01 00:00:00", "2099-12-31 23:59:59"));
        MasterData::shopGems().push_back(std::make_shared<MasterShopGem>(11, "パック", "Ref_Gem_7", 2, 11, 3, "", "", ""));
        auto& products = MasterData::shopGoogleProducts();
        // This row links the store's id to the shop: "gem_3" leads to shop row 3 and its price of
        // 1200, and the next one "pack_11" to shop row 11.
        products.push_back(std::make_shared<MasterShopProduct>(3, 1, 3, "gem_3", 1200, 1, 1200));
        products.push_back(std::make_shared<MasterShopProduct>(11, 2, 11, "pack_11", 500, 1, 500));
        auto& contents = MasterData::shopProductContent();
        // Both contents belong to shop row 3: 1200 paid gems and 100 free ones, together the 1300
        // of its title.
        contents.push_back(std::make_shared<MasterShopProductContent>(1, "paid", 1, 1, "", 3, 1, 1200, 1200));
        contents.push_back(std::make_shared<MasterShopProductContent>(2, "free", 2, 1, "", 3, 0, 100, 0));
        MasterData::virtualMoneyShopSale().push_back(std::make_shared<MasterVirtualMoneyShopSale>(5, 1, 3, 2, 2, 0, 1));
        // A total limit of 1, so a single purchase in the counter uses the pack up. Its period is
        // 0 days.
        MasterData::virtualMoneyShopPack().push_back(std::make_shared<MasterVirtualMoneyShopPack>(1, 2, 11, 1, 0, "", "", 0));
    }
};

// Follows the join from the store id to the platform's product row, on to the shop row it names,
// and from there to contents and sale.
TEST_F(GemShopProductTest, JoinsTheStoreProductWithItsRows) {
    const GemShopProduct product(StateTestProduct("gem_3"));
    EXPECT_EQ(product.ProductId(), "gem_3");
    EXPECT_EQ(product.FormattedPrice(), "\u00a5120");
    // The number comes from the product row, while the formatted text above is the store's own;
    // the two differ here on purpose of the set-up.
    EXPECT_EQ(product.Price(), 1200);
    EXPECT_EQ(product.Title(), "ジェム1300個");
    EXPECT_EQ(product.ImagePath(), "Ref_Gem_3");
    EXPECT_EQ(product.DisplayOrder(), 3);
    EXPECT_EQ(product.DisplayType(), 1);
    EXPECT_EQ(product.InfoLink(), "info");
    // Fatal, since the totals below make sense only with both contents found.
    ASSERT_EQ(product.GetContents().size(), 2u);
    EXPECT_EQ(product.TotalAmount(), 1300);
    EXPECT_EQ(product.PaidAmount(), 1200);
    EXPECT_EQ(product.FreeAmount(), 100);
    EXPECT_TRUE(product.IsSale());
    EXPECT_TRUE(product.IsDayLimitedSale());
    EXPECT_FALSE(product.IsTotalLimitedSale());
    EXPECT_TRUE(product.IsFirstTimeSale());
    EXPECT_FALSE(product.ShopPack());
}

// A product the store knows but the tables do not must still be usable: its texts are empty, its
// price is 0, and it has neither contents nor sale.
TEST_F(GemShopProductTest, AStoreIdWithoutAPlatformRowHasNoTitleContentsOrPrice) {
    const GemShopProduct product(StateTestProduct("gem_unknown"));
    EXPECT_EQ(product.Title(), "");
    EXPECT_TRUE(product.GetContents().empty());
    EXPECT_EQ(product.Price(), 0);
    EXPECT_FALSE(product.IsSale());
    EXPECT_FALSE(product.ShopSale());
    // "gem_3" has a row in the Google table only, so after the switch to the Apple table the same
    // id finds nothing.
    BillingManager::SetPlatform(BillingPlatform::IPhonePlayer);
    EXPECT_EQ(GemShopProduct(StateTestProduct("gem_3")).Title(), "") << "the other store's table lacks it";
}

TEST_F(GemShopProductTest, APackWithoutPurchasesLeftSortsAfterEveryOtherProduct) {
    // No billing information is cached yet, so the pack counts as not bought and keeps the plain
    // order of its shop row.
    EXPECT_EQ(GemShopProduct(StateTestProduct("pack_11")).DisplayOrder(), 11);
    net::wire::BillingInfo info;
    // One purchase of pack 1 against its limit of 1 leaves 0.
    info.PurchaseCounterInfoPack.push_back({1, 1});
    BillingManager::UpdateBillingInfo(info);
    const GemShopProduct product(StateTestProduct("pack_11"));
    // A used-up pack has 10000 added to its order, 11 + 10000, which puts it behind products with
    // ordinary order values.
    EXPECT_EQ(product.DisplayOrder(), 10011);
    ASSERT_TRUE(product.ShopPack());
    EXPECT_EQ(product.ShopPack()->id(), 1);
}

// Callers may change the lists they receive: clearing the returned history leaves the cached entry
// where it was.
TEST_F(BillingManagerStateTest, TheHistoriesAreCopiesOfTheCache) {
    net::wire::BillingInfo info;
    info.PurchaseHistoryInfo.push_back({"ジェム120個", 120, "2026-01-01 00:00:00", 0, 120, 1});
    info.BalanceInfo.push_back({120, 100, 1});
    BillingManager::UpdateBillingInfo(info);
    auto history = BillingManager::PurchaseHistoryInfo();
    ASSERT_EQ(history.size(), 1u);
    history.clear();
    EXPECT_EQ(BillingManager::PurchaseHistoryInfo().size(), 1u);
    EXPECT_EQ(BillingManager::BalanceInfo()[0].BalanceAmount, 100);
    EXPECT_TRUE(BillingManager::UsageHistoryInfo().empty());
}

// Initialize runs on each return to the title. It must drop the previous account's billing
// information every time, but set up the store service only the first time.
TEST_F(BillingManagerStateTest, EachReturnToTheTitleEmptiesTheCacheButStartsTheStoreServiceOnce) {
    // The store service lives on an engine object, so this test needs a runtime, which the fixture
    // does not provide.
    testing_support::TestRuntime test;
    Cache(25, 900);
    BillingManager::Initialize();
    // 0 and not -1: Initialize leaves an empty billing information in the cache, which is
    // different from having none.
    EXPECT_EQ(BillingManager::Age(), 0) << "a new empty billing information";
    EXPECT_EQ(BillingManager::PurchasedThisMonth(), 0);
    auto& service = Tessera::Billing::BillingService::Instance();
    ASSERT_TRUE(service.IsInitialized());
    const auto backEnd = service.Billing();
    // Filled again so that the second Initialize has something to clear; otherwise an age of 0
    // afterwards would prove nothing.
    Cache(25);
    BillingManager::Initialize();
    // The same back-end as before shows that the second call did not set the service up anew.
    EXPECT_EQ(service.Billing(), backEnd) << "the service keeps its back-end";
    EXPECT_EQ(BillingManager::Age(), 0);
    EXPECT_TRUE(BillingManager::ProductList().empty());
    EXPECT_FALSE(BillingManager::IsUserDifferent());
    // The service is reached through a global instance, so its object is destroyed while this
    // test's runtime still exists and is not left over for later tests.
    test.runtime.DestroyImmediate(service.GetObject());
}

}  // namespace
