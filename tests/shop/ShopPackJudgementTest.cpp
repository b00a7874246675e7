// The shop screen's verdict on the limited-pack entry, its appeal text and its storage count.
#include "shop/ShopPackJudgement.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <vector>

namespace {

using namespace std::chrono_literals;

const DateTime judgedNow = DateTime{date::local_days{date::year{2024} / 5 / 1}} + 12h;

ShopPackCandidate OnSale(int32_t remain, int32_t dailyLimit) {
    return {remain, judgedNow - 24h, judgedNow + 24h, dailyLimit};
}

struct VerdictCase {
    const char* what;
    std::vector<ShopPackCandidate> rows;
    LimitedPackState verdict;
};

void PrintTo(const VerdictCase& row, std::ostream* out) { *out << row.what; }

class ShopPackVerdicts : public testing::TestWithParam<VerdictCase> {};

TEST_P(ShopPackVerdicts, FollowTheRowsInTableOrder) {
    EXPECT_EQ(ShopPackJudgement::Judge(GetParam().rows, judgedNow), GetParam().verdict);
}

const ShopPackCandidate rowA = OnSale(0, 1);
const ShopPackCandidate rowB = OnSale(2, 0);
const ShopPackCandidate rowC = OnSale(0, 0);

INSTANTIATE_TEST_SUITE_P(
    ShopPackJudgement, ShopPackVerdicts,
    testing::Values(VerdictCase{"no rows hide the entry", {}, LimitedPackState::Not},
                    VerdictCase{"an unlimited row sells", {OnSale(-1, 0)}, LimitedPackState::Sell},
                    VerdictCase{"a sold-out daily row then one with purchases left sells", {rowA, rowB}, LimitedPackState::Sell},
                    VerdictCase{"a row with purchases left stops the examination", {rowB, rowA}, LimitedPackState::Sell},
                    VerdictCase{"a pack sold out for good examined last hides the entry", {rowA, rowC}, LimitedPackState::Not},
                    VerdictCase{"a daily pack examined last is sold out", {rowC, rowA}, LimitedPackState::SoldOut},
                    VerdictCase{"an end equal to now is out of the period",
                                {{3, judgedNow - 24h, judgedNow, 0}},
                                LimitedPackState::Not},
                    VerdictCase{"a start equal to now is in the period",
                                {{3, judgedNow, judgedNow + 1s, 0}},
                                LimitedPackState::Sell},
                    VerdictCase{"a row of the zero date-time never counts",
                                {{-1, ZeroDateTime(), ZeroDateTime(), 0}},
                                LimitedPackState::Not},
                    VerdictCase{"rows out of their period leave a sold-out verdict",
                                {rowA, {5, judgedNow + 1h, judgedNow + 2h, 0}},
                                LimitedPackState::SoldOut}));

TEST(ShopPackJudgement, AppealTextTurnsEachLineBreakIntoOneSpace) {
    EXPECT_EQ(ShopPackJudgement::AppealLabelText("初心者<br>パック"), "初心者 パック");
    EXPECT_EQ(ShopPackJudgement::AppealLabelText("a<br>b<br>c"), "a b c");
    EXPECT_EQ(ShopPackJudgement::AppealLabelText("unchanged"), "unchanged");
    EXPECT_EQ(ShopPackJudgement::AppealLabelText(""), "");
}

TEST(ShopPackJudgement, StorageCountReadsSizeSlashMaximum) {
    EXPECT_EQ(ShopPackJudgement::InventoryCountText(150, 500), "150/500");
    EXPECT_EQ(ShopPackJudgement::InventoryCountText(0, 0), "0/0");
}

}  // namespace
