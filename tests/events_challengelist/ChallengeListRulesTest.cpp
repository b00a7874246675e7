// The challenge list's rules: the target code of a form and category, the shown page count, a row's
// progress and its remaining time.

#include "events/challengelist/ChallengeListRules.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using net::wire::ChallengeListTarget;
using net::wire::ListCategory;

// The category is a plain number so that the table can hold 0 and 7, which name no category.
struct TargetCase {
    int32_t category;
    ChallengeListTarget list;
    ChallengeListTarget select;
};

struct ChallengeListRulesTarget : testing::TestWithParam<TargetCase> {};

// One category is put through both forms: List asks for challenges not yet cleared, Select for
// cleared ones.
TEST_P(ChallengeListRulesTarget, TheFormAndCategoryGiveTheCode) {
    const auto category = static_cast<ListCategory>(GetParam().category);
    EXPECT_EQ(ChallengeListRules::RequestTarget(ChallengeListForm::List, category), GetParam().list);
    EXPECT_EQ(ChallengeListRules::RequestTarget(ChallengeListForm::Select, category), GetParam().select);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, ChallengeListRulesTarget,
    testing::Values(TargetCase{1, ChallengeListTarget::NotClearQuest, ChallengeListTarget::ClearQuest},
                    TargetCase{2, ChallengeListTarget::NotClearEvent, ChallengeListTarget::ClearEvent},
                    TargetCase{3, ChallengeListTarget::NotClearFavor, ChallengeListTarget::ClearFavor},
                    TargetCase{4, ChallengeListTarget::NotClearDaily, ChallengeListTarget::ClearDaily},
                    TargetCase{5, ChallengeListTarget::NotClearBuster, ChallengeListTarget::ClearBuster},
                    TargetCase{6, ChallengeListTarget::NotClearBeginner, ChallengeListTarget::ClearBeginner},
                    TargetCase{0, ChallengeListTarget::None, ChallengeListTarget::None},
                    TargetCase{7, ChallengeListTarget::None, ChallengeListTarget::None}));

// With 20 items a page, 40 items need two pages. 20 items need one, but while page 3 is shown the
// count is raised to 3, so the page number cannot exceed it. No items still give one page, and -4
// is read as 0 items before pages are counted.
TEST(ChallengeListRulesTest, ThePageCountIsRaisedToTheShownPageAndANegativeCountReadsAsZero) {
    EXPECT_EQ(ChallengeListRules::PageCount(0, 1), 1);
    EXPECT_EQ(ChallengeListRules::PageCount(40, 1), 2);
    EXPECT_EQ(ChallengeListRules::PageCount(20, 3), 3) << "page 3 of 3 after a receive";
    EXPECT_EQ(ChallengeListRules::ListItemCount(-4), 0);
    EXPECT_EQ(ChallengeListRules::PageCount(-4, 1), 1);
}

struct ProgressCase {
    int32_t numerator;
    int32_t denominator;
    const char* shownNumerator;
    float fill;
    bool reached;
};

struct ChallengeListRulesProgress : testing::TestWithParam<ProgressCase> {};

TEST_P(ChallengeListRulesProgress, ShowsTheSmallerCountAndABarThatNeverDividesByZero) {
    const auto progress = ChallengeListRules::SetProgress(GetParam().numerator, GetParam().denominator);
    EXPECT_EQ(progress.numerator, GetParam().shownNumerator);
    // The denominator is shown as given, even when it is negative; it is the numerator that gets
    // cut.
    EXPECT_EQ(progress.denominator, std::to_string(GetParam().denominator));
    EXPECT_FLOAT_EQ(progress.fill, GetParam().fill);
    EXPECT_EQ(progress.reached, GetParam().reached);
}

// 7 of 5 shows 5 and a full bar. For 4 of 0 the smaller count is 0, and for 4 of -2 it is -2; both
// count as reached, yet the bar stays at 0 because there is no positive denominator to divide by.
INSTANTIATE_TEST_SUITE_P(Counts, ChallengeListRulesProgress,
                         testing::Values(ProgressCase{3, 5, "3", 0.6f, false}, ProgressCase{7, 5, "5", 1.0f, true},
                                         ProgressCase{0, 5, "0", 0.0f, false}, ProgressCase{0, 0, "0", 0.0f, true},
                                         ProgressCase{4, 0, "0", 0.0f, true}, ProgressCase{4, -2, "-2", 0.0f, true}));

// The time is held in microseconds so that the table can mix days with a part of a second such as
// 500ms.
struct TimeCase {
    std::chrono::microseconds remaining;
    bool shown;
    ChallengeListRules::TimeUnit unit;
    int64_t number;
};

struct ChallengeListRulesTime : testing::TestWithParam<TimeCase> {};

// Checks the unit and number even when nothing is shown, since the rule still fills them in: 1000
// days give Days and 1000.
TEST_P(ChallengeListRulesTime, ShowsTheLargestUnitLeft) {
    const auto left = ChallengeListRules::RemainingTime(GetParam().remaining);
    EXPECT_EQ(left.shown, GetParam().shown);
    EXPECT_EQ(left.unit, GetParam().unit);
    EXPECT_EQ(left.number, GetParam().number);
}

using Unit = ChallengeListRules::TimeUnit;
// The limit disappears from 1000 days on, while 999 days still show. Smaller parts are dropped, so
// 5 hours and 10 seconds read as 5 hours. 500ms hold no whole second and already count as expired,
// the same as a negative time.
INSTANTIATE_TEST_SUITE_P(Remaining, ChallengeListRulesTime,
                         testing::Values(TimeCase{std::chrono::days{1000}, false, Unit::Days, 1000},
                                         TimeCase{std::chrono::days{999}, true, Unit::Days, 999},
                                         TimeCase{std::chrono::days{2} + 5h, true, Unit::Days, 2},
                                         TimeCase{59min + 59s, true, Unit::Minutes, 59},
                                         TimeCase{5h + 10s, true, Unit::Hours, 5},
                                         TimeCase{30s, true, Unit::Seconds, 30},
                                         TimeCase{500ms, true, Unit::Expired, 0},
                                         TimeCase{-3s, true, Unit::Expired, 0}));

}  // namespace
