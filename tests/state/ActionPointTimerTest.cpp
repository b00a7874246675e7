/*
 * Checks how action points grow with time from a base of points and recovery time. Settle writes
 * the user's values to the save data, and Calc takes them over as the local base; the queries then
 * work out points, minutes and seconds for a given moment. Both SaveData and the timer are static
 * state, so they are reset around each test. Calc also needs a registered rank table, which
 * supplies the maximum.
 */
#include "state/ActionPointTimer.h"

#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "FakeRankTable.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const DateTime Recovery = DateTime{date::local_days{date::year{2026} / 12 / 27}} + 10h;

struct ActionPointTimerTest : testing::Test {
    void SetUp() override {
        SaveData::Reset();
        ActionPointTimer::Reset();
    }
    void TearDown() override {
        SaveData::Reset();
        ActionPointTimer::Reset();
    }

    /// A user of rank 1 with points at the recovery time, settled by one Calc.
    void Settle(int32_t points) {
        SaveData::User()->Rank = 1;
        SaveData::User()->ActionPoint = points;
        SaveData::User()->ActionPointRecoveryTime = Recovery;
        ActionPointTimer::Calc();
    }

    // The table registers itself when constructed and unregisters when destroyed, so it is in
    // place from before SetUp until after TearDown. Its one row gives rank 1 a maximum of 50
    // points.
    FakeRankTable ranks{{50}};
};

struct ApCase {
    int32_t points;
    double elapsed;
    int32_t current;
    double minutes;
    double seconds;
};

class ActionPointTimerTable : public ActionPointTimerTest, public testing::WithParamInterface<ApCase> {};

TEST_P(ActionPointTimerTable, CountsOnePointPer300SecondsUpToTheMaximum) {
    Settle(GetParam().points);
    // The cast to microseconds keeps the half second of the 299.5 row.
    const DateTime now = Recovery + std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::duration<double>(GetParam().elapsed));
    EXPECT_EQ(SaveData::GetCurrentAp(now), GetParam().current);
    EXPECT_EQ(ActionPointTimer::GetMinite(now), GetParam().minutes);
    EXPECT_EQ(ActionPointTimer::GetSeconds(now), GetParam().seconds);
}

// The seconds shown are the whole seconds left plus one, with 60 carried into the minutes: after
// 299 s one second is left and shows as 0:02, after 301 s the 299 left show as 5:00. Points stop
// at the maximum, 48 + 4 giving 50, but 60 is kept though it lies above. Before the recovery time
// the division rounds toward zero, so -299 s costs nothing and -301 s costs one point.
INSTANTIATE_TEST_SUITE_P(Points, ActionPointTimerTable,
                         testing::Values(ApCase{10, 0, 10, 5, 1},
                                         ApCase{10, 299, 10, 0, 2},
                                         ApCase{10, 299.5, 10, 0, 1},
                                         ApCase{10, 300, 11, 5, 1},
                                         ApCase{10, 301, 11, 5, 0},
                                         ApCase{48, 1200, 50, 5, 1},
                                         ApCase{60, 1200, 60, 5, 1},
                                         ApCase{60, 100000, 60, 3, 21},
                                         ApCase{10, -299, 10, 10, 0},
                                         ApCase{10, -301, 9, 5, 2}));

TEST_F(ActionPointTimerTest, AResponseThatChangesOnlyThePointsMovesTheBaseOnTheNextCalc) {
    Settle(10);
    SaveData::User()->ActionPoint = 4;
    // The local points are those of the last Calc, so the new value in the save data does not show
    // yet.
    EXPECT_EQ(SaveData::LocalActionPoint(), 10);
    ActionPointTimer::Calc();
    EXPECT_EQ(SaveData::LocalActionPoint(), 4);
    EXPECT_EQ(ActionPointTimer::ActionPointRecoveryTime(), Recovery);
}

TEST_F(ActionPointTimerTest, ANewRecoveryTimeIsTakenWithItsPoints) {
    Settle(10);
    SaveData::User()->ActionPoint = 30;
    SaveData::User()->ActionPointRecoveryTime = Recovery + 1h;
    ActionPointTimer::Calc();
    EXPECT_EQ(ActionPointTimer::ActionPointRecoveryTime(), Recovery + 1h);
    // 600 s after the new base make two points: 30 + 2.
    EXPECT_EQ(SaveData::GetCurrentAp(Recovery + 1h + 600s), 32);
}

TEST_F(ActionPointTimerTest, WithoutARankTableCalcChangesNothing) {
    SetRankTable(nullptr);
    Settle(10);
    EXPECT_EQ(SaveData::LocalActionPoint(), 0);
    EXPECT_EQ(ActionPointTimer::ActionPointRecoveryTime(), ZeroDateTime());
    // The checks above are EXPECT and not ASSERT, so the fixture's table is put back even when
    // they fail.
    SetRankTable(&ranks);
}

TEST_F(ActionPointTimerTest, RoundsDownTowardZero) {
    EXPECT_DOUBLE_EQ(ActionPointTimer::ToRoundDown(1.2399, 2), 1.23);
    // Rounding down in the usual sense would give -1.24.
    EXPECT_DOUBLE_EQ(ActionPointTimer::ToRoundDown(-1.2399, 2), -1.23);
}

}  // namespace
