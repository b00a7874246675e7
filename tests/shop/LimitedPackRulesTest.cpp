// The limited packs' banner looks, countdown, picture names and offer period texts.
#include "shop/LimitedPackRules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

namespace {

using namespace std::chrono_literals;
using LimitedPackRules::BannerLook;
using LimitedPackRules::CountdownUnit;

// A fixed 2024/05/01 9:00 is passed in as the present, so no result here depends on the clock of
// the machine.
const DateTime bannerNow = DateTime{date::local_days{date::year{2024} / 5 / 1}} + 9h;

// A remain of -1 means no limit, 0 sold out, and a positive number the purchases left. pastEnd
// picks the end of the offer relative to bannerNow.
struct BannerCase {
    const char* what;
    bool picture;
    int32_t remain;
    int32_t displayType;
    bool pastEnd;
    BannerLook look;
};

void PrintTo(const BannerCase& row, std::ostream* out) { *out << row.what; }

class LimitedPackBannerLooks : public testing::TestWithParam<BannerCase> {};

// The first rule that fits decides. A missing picture gives SoldOut whatever the rest says, then
// no limit gives NoCount even past the end. Purchases left give Count, or Hidden past the end.
// When sold out, display type 1 hides the banner and 0 marks it.
TEST_P(LimitedPackBannerLooks, FollowTheFirstMatchingRow) {
    const BannerCase& row = GetParam();
    // One second past is enough to count as ended; the other end lies two days ahead, well away
    // from the edge.
    const DateTime end = row.pastEnd ? bannerNow - 1s : bannerNow + 48h;
    EXPECT_EQ(LimitedPackRules::JudgeBanner(row.picture, row.remain, row.displayType, end, bannerNow), row.look);
}

INSTANTIATE_TEST_SUITE_P(
    LimitedPackRules, LimitedPackBannerLooks,
    testing::Values(BannerCase{"unlimited shows no count", true, -1, 0, false, BannerLook::NoCount},
                    BannerCase{"unlimited past the end still shows no count", true, -1, 1, true, BannerLook::NoCount},
                    BannerCase{"purchases left show the count", true, 2, 0, false, BannerLook::Count},
                    BannerCase{"purchases left with display type 1 show the count", true, 2, 1, false, BannerLook::Count},
                    BannerCase{"purchases left past the end hide the banner", true, 2, 0, true, BannerLook::Hidden},
                    BannerCase{"sold out with display type 1 hides the banner", true, 0, 1, false, BannerLook::Hidden},
                    BannerCase{"sold out with display type 0 is marked", true, 0, 0, false, BannerLook::SoldOut},
                    BannerCase{"sold out past the end with display type 0 is marked", true, 0, 0, true, BannerLook::SoldOut},
                    BannerCase{"a missing picture with no limit is marked", false, -1, 0, false, BannerLook::SoldOut},
                    BannerCase{"a missing picture with purchases left is marked", false, 2, 1, true, BannerLook::SoldOut},
                    BannerCase{"a missing picture sold out is marked", false, 0, 1, false, BannerLook::SoldOut}));

// Held in microseconds so that parts of a second and negative times can be given.
struct CountdownCase {
    const char* what;
    std::chrono::microseconds left;
    CountdownUnit unit;
    int64_t number;
};

void PrintTo(const CountdownCase& row, std::ostream* out) { *out << row.what; }

class LimitedPackCountdowns : public testing::TestWithParam<CountdownCase> {};

// The number is cut off and not rounded: 47 h is 1 day, and 59 min 59 s is 59 minutes. Under one
// whole second nothing is left, so 0.4 s is already Expired with 0, the same as a time in the
// past.
TEST_P(LimitedPackCountdowns, ShowTheCoarsestUnitOnly) {
    const auto countdown = LimitedPackRules::CountDown(bannerNow + GetParam().left, bannerNow);
    EXPECT_EQ(countdown.Unit, GetParam().unit);
    EXPECT_EQ(countdown.Number, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    LimitedPackRules, LimitedPackCountdowns,
    testing::Values(CountdownCase{"1 d 23 h", 47h, CountdownUnit::Days, 1},
                    CountdownCase{"2 d 5 h", 53h, CountdownUnit::Days, 2},
                    CountdownCase{"23 h 59 min", 23h + 59min, CountdownUnit::Hours, 23},
                    CountdownCase{"59 min 59 s", 59min + 59s, CountdownUnit::Minutes, 59},
                    CountdownCase{"59 s", 59s, CountdownUnit::Seconds, 59},
                    CountdownCase{"1 s", 1s, CountdownUnit::Seconds, 1},
                    CountdownCase{"0.4 s", 400ms, CountdownUnit::Expired, 0},
                    CountdownCase{"past the end", -5s, CountdownUnit::Expired, 0}));

TEST(LimitedPackRules, OnlyTheLastDayOf2200AtMidnightHasNoEnd) {
    // This exact moment stands for no end, and its text is empty. One second later it is an
    // ordinary date again, with a text and a countdown in days.
    const DateTime noEnd = DateTime{date::local_days{date::year{2200} / 12 / 31}};
    EXPECT_TRUE(LimitedPackRules::HasNoEnd(noEnd));
    EXPECT_FALSE(LimitedPackRules::HasNoEnd(noEnd + 1s));
    EXPECT_EQ(LimitedPackRules::PeriodEndText(noEnd), "");
    EXPECT_EQ(LimitedPackRules::PeriodEndText(noEnd + 1s), "2200/12/31 0:00");
    EXPECT_EQ(LimitedPackRules::CountDown(noEnd + 1s, bannerNow).Unit, CountdownUnit::Days);
}

TEST(LimitedPackRules, PeriodReadsInTheShortJapaneseForm) {
    // The odd 30 seconds show that seconds are dropped. The hour has no leading zero but the
    // minutes do, so 9:05:30 reads "9:05", and 14 hours later "23:05".
    const DateTime start = DateTime{date::local_days{date::year{2019} / 4 / 1}} + 9h + 5min + 30s;
    EXPECT_EQ(LimitedPackRules::PeriodText(start), "2019/04/01 9:05");
    EXPECT_EQ(LimitedPackRules::PeriodText(start + 14h), "2019/04/01 23:05");
    EXPECT_TRUE(LimitedPackRules::HasPeriod(start, start + 1h));
    // A zero date on either side is enough for there to be no period.
    EXPECT_FALSE(LimitedPackRules::HasPeriod(ZeroDateTime(), start));
    EXPECT_FALSE(LimitedPackRules::HasPeriod(start, ZeroDateTime()));
}

TEST(LimitedPackRules, BannerPictureNamesTheShopIdInFiveDigits) {
    // Five digits are the least and not the most: 12 is filled up to 00012, while 123456 keeps all
    // six and is not cut.
    EXPECT_EQ(LimitedPackRules::BannerPicturePath(12),
              "Download/UiPopup/Pack_GemPurchase/LimitedPackBannerImage/LimitedPack_Banner_p00012.png");
    EXPECT_EQ(LimitedPackRules::BannerPicturePath(123456),
              "Download/UiPopup/Pack_GemPurchase/LimitedPackBannerImage/LimitedPack_Banner_p123456.png");
}

}  // namespace
