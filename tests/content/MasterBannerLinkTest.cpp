// Banner rows: lenient display periods and the columns of "banner.csv".

#include "content/MasterBannerLink.h"

#include "MasterSetFixture.h"
#include "content/MasterData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

DateTime At(const char* text) { return ParseDateTimeLeniently(std::string(text)); }

// The period's two ends are kept as raw cell texts, so that empty and unreadable ones can be cases
// too.
struct PeriodCase {
    const char* what;
    const char* start_at;
    const char* end_at;
    const char* now;
    bool shown;
};

class MasterBannerLinkPeriod : public testing::TestWithParam<PeriodCase> {};

// The period is half-open: with an end of 15:00:00 the banner is already gone at 15:00:00 sharp,
// while the start moment itself counts as inside.
TEST_P(MasterBannerLinkPeriod, ContainsTheMomentsFromItsStartToBeforeItsEnd) {
    const PeriodCase& period = GetParam();
    const MasterBannerLink banner(1, period.start_at, period.end_at, 1, "event", "1", "");
    EXPECT_EQ(banner.IsInPeriod(At(period.now)), period.shown);
}

// Empty cells work differently at the two ends. A missing start sets no lower limit, but a missing
// end hides the banner altogether, and so does a text such as "soon" that is no date; neither
// raises an error.
INSTANTIATE_TEST_SUITE_P(
    Cells, MasterBannerLinkPeriod,
    testing::Values(
        PeriodCase{"inside", "2026-12-01 00:00:00", "2027-01-15 15:00:00", "2026-12-27 12:00:00", true},
        PeriodCase{"at_the_start", "2026-12-01 00:00:00", "2027-01-15 15:00:00", "2026-12-01 00:00:00", true},
        PeriodCase{"at_the_end", "2026-12-01 00:00:00", "2027-01-15 15:00:00", "2027-01-15 15:00:00", false},
        PeriodCase{"before", "2026-12-01 00:00:00", "2027-01-15 15:00:00", "2026-11-30 23:59:59", false},
        PeriodCase{"empty_end_never_shows", "2026-12-01 00:00:00", "", "2026-12-27 12:00:00", false},
        PeriodCase{"empty_start_opens_from_the_beginning", "", "2027-01-15 15:00:00", "2026-12-27 12:00:00", true},
        PeriodCase{"unreadable_end_never_shows", "2026-12-01 00:00:00", "soon", "2026-12-27 12:00:00", false}),
    testing_support::NameFromWhat{});

using MasterBannerLinkLoad = MasterSetFixture;

TEST_F(MasterBannerLinkLoad, ReadsTheColumnsByNameInFileOrder) {
    // The columns are deliberately out of their usual order, so reading by position would put "b"
    // into the wrong field. The row with sort_no 2 stands first, which shows that loading leaves
    // the sorting to others.
    InstallSampleSet({{"banner.csv", "param_2,link,sort_no,end_at,start_at,id,param_1\n"
                                     "b,gacha,2,2027-03-01 00:00:00,,1,a\n"
                                     ",event,1,,2026-12-01 00:00:00,2,\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const auto& banners = MasterData::bannerLink();
    // Both rows are indexed below, so a wrong count ends the test here.
    ASSERT_EQ(banners.size(), 2u);
    const MasterBannerLink& gacha = *banners[0];
    EXPECT_EQ(gacha.id(), 1);
    EXPECT_EQ(gacha.sort_no(), 2);
    EXPECT_EQ(gacha.link(), "gacha");
    EXPECT_EQ(gacha.param_1(), "a");
    EXPECT_EQ(gacha.param_2(), "b");
    EXPECT_EQ(gacha.start_at(), ZeroDateTime());
    EXPECT_EQ(gacha.end_at(), At("2027-03-01 00:00:00"));
    // The second row leaves its end and both params empty: the end becomes the zero time, and the
    // text stays an empty string.
    EXPECT_EQ(banners[1]->end_at(), ZeroDateTime());
    EXPECT_EQ(banners[1]->param_1(), "");
}

}  // namespace
