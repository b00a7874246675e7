// Limited sales: when a sale's limits are reached and which entry of the pair is offered.

#include "content/MasterVirtualMoneyShopSale.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

// A limit of 0 counts as not set, so with both at 0 even 100 purchases leave the sale open.
// Otherwise whichever set limit is met first closes it, as soon as the count equals it.
struct LimitCase {
    const char* what;
    int32_t total_limit;
    int32_t daily_limit;
    int32_t purchases;
    bool reached;
};

class MasterVirtualMoneyShopSaleLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(MasterVirtualMoneyShopSaleLimit, OffersTheSaleUntilASetLimitIsReachedThenTheParent) {
    // The sale has shop id 6 and parent shop id 2, so the offer is 6 while the sale is open and 2
    // once it is closed. With a total of 5 and a daily limit of 1, a single purchase already meets
    // the daily one and the offer is 2.
    const MasterVirtualMoneyShopSale sale(1, 1, 6, 2, 2, GetParam().total_limit, GetParam().daily_limit);
    EXPECT_EQ(sale.IsLimitReached(GetParam().purchases), GetParam().reached);
    EXPECT_EQ(sale.OfferedShopId(GetParam().purchases), GetParam().reached ? 2 : 6);
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterVirtualMoneyShopSaleLimit,
                         testing::Values(LimitCase{"FirstTimeNotYetBought", 1, 0, 0, false},
                                         LimitCase{"FirstTimeBoughtOnce", 1, 0, 1, true},
                                         LimitCase{"NoLimits", 0, 0, 100, false},
                                         LimitCase{"DailyBelow", 0, 3, 2, false},
                                         LimitCase{"DailyReached", 0, 3, 3, true},
                                         LimitCase{"DailyBeforeTotal", 5, 1, 1, true},
                                         LimitCase{"TotalBeforeDaily", 2, 10, 2, true},
                                         LimitCase{"CountedPastTheLimit", 1, 0, 4, true}),
                         testing_support::NameFromWhat());

}  // namespace
