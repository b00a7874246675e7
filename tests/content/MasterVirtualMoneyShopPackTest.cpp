// Limited packs: purchases left and the sale window, the shop entry's or one of the user's own.

#include "content/MasterVirtualMoneyShopPack.h"

#include "content/MasterData.h"
#include "content/MasterShopGem.h"
#include "state/SaveUser.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace std::chrono;

// Tests limited packs: how many purchases are left, and when the sale window opens and closes. The
// window has two possible sources, the shop entry in MasterData that the pack points to, or a date
// of the given user plus a number of days. The second applies when the pack has an object name, a
// member name and a period other than zero; if one of them is lacking, the shop entry decides. The
// tests fill the static table themselves and empty it again where it could leak into others.
MasterVirtualMoneyShopPack Pack(int32_t total_limit, int32_t daily_limit, std::string object_name = "",
                                std::string member_name = "", int32_t control_period = 0) {
    return MasterVirtualMoneyShopPack(1, 2, 12, total_limit, daily_limit, std::move(object_name),
                                      std::move(member_name), control_period);
}

struct RemainCase {
    const char* what;
    int32_t total_limit;
    int32_t daily_limit;
    int32_t purchases;
    int32_t remain;
};

class MasterVirtualMoneyShopPackRemain : public testing::TestWithParam<RemainCase> {};

TEST_P(MasterVirtualMoneyShopPackRemain, IsTheLimitLessThePurchases) {
    EXPECT_EQ(Pack(GetParam().total_limit, GetParam().daily_limit).GetRemainCount(GetParam().purchases),
              GetParam().remain);
}

// A result of -1 means no limit, so a real count must not reach it: 4 bought of 3 would be 3 - 4 =
// -1 and is held at 0. A total limit goes before a daily one: limits 3 and 5 with 1 bought leave 3
// - 1 = 2, not 4. With the lowest int32_t as count, 2 minus it would overflow, so the result stops
// at the highest.
INSTANTIATE_TEST_SUITE_P(Cases, MasterVirtualMoneyShopPackRemain,
                         testing::Values(RemainCase{"Unlimited", 0, 0, 5, -1},
                                         RemainCase{"DailyWithTwoBought", 0, 3, 2, 1},
                                         RemainCase{"DailyNoneBought", 0, 1, 0, 1},
                                         RemainCase{"TotalSoldOut", 3, 0, 3, 0},
                                         RemainCase{"TotalBeforeDaily", 3, 5, 1, 2},
                                         RemainCase{"CountedPastTheLimitIsSoldOut", 3, 0, 4, 0},
                                         RemainCase{"NegativeCountStaysInRange", 2, 0,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()}),
                         testing_support::NameFromWhat());

const DateTime Completed = date::local_days{date::year{2026} / 12 / 1} + hours{15};
// WinterStart is the same moment as Completed, so where the user's tutorial date is the source, it
// is the end that tells it from the shop entry.
const DateTime WinterStart = date::local_days{date::year{2026} / 12 / 1} + hours{15};
const DateTime WinterEnd = date::local_days{date::year{2027} / 1 / 20} + hours{15};

struct WindowCase {
    const char* what;
    const char* object_name;
    const char* member_name;
    int32_t control_period;
    DateTime start;
    DateTime end;
};

class MasterVirtualMoneyShopPackWindow : public testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        MasterData::Reset();
        // The packs under test point to entry 12, which is here twice; the first match counts.
        // Only that row has dates, so picking the row before or after it would give the zero date.
        MasterData::shopGems() = {
            std::make_shared<const MasterShopGem>(11, "a", "Ref_Gem_7", 2, 1, 3, "", "", ""),
            std::make_shared<const MasterShopGem>(12, "b", "Ref_Gem_7", 2, 2, 3, "", "2026-12-01 15:00:00",
                                                  "2027-01-20 15:00:00"),
            std::make_shared<const MasterShopGem>(12, "c", "Ref_Gem_7", 2, 3, 3, "", "", "")};
        user_.tutorial_completed_at = Completed;
        // An hour apart from the tutorial date, so that a case can tell which member was read.
        user_.LoginAt = Completed + hours{1};
    }
    void TearDown() override { MasterData::Reset(); }
    // Protected, because TEST_P derives a class from this fixture and its body reads the member.
    SaveUser user_;
};

TEST_P(MasterVirtualMoneyShopPackWindow, ComesFromTheShopEntryOrTheUsersDate) {
    const auto pack = Pack(1, 0, GetParam().object_name, GetParam().member_name, GetParam().control_period);
    EXPECT_EQ(pack.GetStartAt(user_), GetParam().start);
    EXPECT_EQ(pack.GetEndAt(user_), GetParam().end);
}

// An unknown object or member does not fall back to the shop entry: the start is the zero date and
// the period runs from there, such as zero date + 2 days. LoginAt is Completed + 1 hour, so one
// day later is Completed + 25 hours. Ends are held within the calendar: the highest period stops
// at the last microsecond of year 9999, and the lowest, which would lead far before the zero date,
// stops at it. A negative period still counts as one, so the start stays the user's date.
INSTANTIATE_TEST_SUITE_P(
    Cases, MasterVirtualMoneyShopPackWindow,
    testing::Values(
        WindowCase{"NoPeriodTakesTheFirstEntryOfItsShop", "UserMaster", "tutorial_completed_at", 0, WinterStart,
                   WinterEnd},
        WindowCase{"NoObjectTakesTheEntry", "", "tutorial_completed_at", 7, WinterStart, WinterEnd},
        WindowCase{"NoMemberTakesTheEntry", "UserMaster", "", 7, WinterStart, WinterEnd},
        WindowCase{"SevenDaysFromTheTutorial", "UserMaster", "tutorial_completed_at", 7, Completed,
                   Completed + date::days{7}},
        WindowCase{"AnotherDateOfTheUser", "UserMaster", "LoginAt", 1, Completed + hours{1},
                   Completed + hours{25}},
        WindowCase{"AnotherObjectStartsAtTheZeroDate", "UserData", "tutorial_completed_at", 7, ZeroDateTime(),
                   ZeroDateTime() + date::days{7}},
        WindowCase{"AnUnknownMemberStartsAtTheZeroDate", "UserMaster", "birthday", 2, ZeroDateTime(),
                   ZeroDateTime() + date::days{2}},
        WindowCase{"AHugePeriodEndsWithTheCalendar", "UserMaster", "tutorial_completed_at",
                   std::numeric_limits<int32_t>::max(), Completed,
                   DateTime{date::local_days{date::year{10000} / 1 / 1}} - microseconds{1}},
        WindowCase{"ANegativePeriodEndsNoEarlierThanTheZeroDate", "UserMaster", "tutorial_completed_at",
                   std::numeric_limits<int32_t>::min(), Completed, ZeroDateTime()}),
    testing_support::NameFromWhat());

TEST(MasterVirtualMoneyShopPack, AnUnknownShopEntryGivesTheZeroWindow) {
    // No fixture does it for this test, so it empties the table itself; entries left by another
    // test could otherwise be found.
    MasterData::Reset();
    // No entry 99 exists, and period 0 with empty names leaves the shop entry as the source. Both
    // ends of the window are then the zero date, with no exception as for a missing quest group.
    const auto pack = MasterVirtualMoneyShopPack(1, 2, 99, 1, 0, "", "", 0);
    EXPECT_FALSE(pack.IsPeriodControlled());
    EXPECT_EQ(pack.GetStartAt(SaveUser{}), ZeroDateTime());
    EXPECT_EQ(pack.GetEndAt(SaveUser{}), ZeroDateTime());
}

}  // namespace
