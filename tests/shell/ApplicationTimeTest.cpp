/*
 * Checks the clock that adds counted frame time to the last server time. It counts only once the
 * player is logged in, which here means a rank in the user record and a loaded rank table, and a
 * reset starts the count again from the current server time. Frames run at 30 per second, so a
 * test steps a number of frames and compares the distance from a known date-time. Each counted
 * frame also refreshes the action points from the user record.
 */
#include "shell/ApplicationTime.h"

#include "state/ActionPointTimer.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "support/TestRuntime.h"
#include "FixedRankTable.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Talvane::ApplicationTime;

const DateTime ServerNoon = DateTime{date::local_days{date::year{2026} / 12 / 27}} + 12h;

struct ApplicationTimeTest : testing::Test {
    // The clock is created but nobody is logged in. Tests that need a running clock call LogIn
    // themselves before stepping.
    void SetUp() override {
        SaveData::Reset();
        ActionPointTimer::Reset();
        ApplicationTime::ResetApplicationTime();
        test.Create("ApplicationTime").AddComponent<ApplicationTime>();
    }
    void TearDown() override {
        SetRankTable(nullptr);
        SaveData::Reset();
        ActionPointTimer::Reset();
        ApplicationTime::ResetApplicationTime();
    }
    // Both halves are needed: a rank alone leaves the clock standing. The table is a fixture
    // member, so TearDown has to unset it.
    void LogIn() {
        SetRankTable(&ranks);
        SaveData::User()->Rank = 1;
    }
    /// The application time's distance from a date-time, in seconds.
    static double SecondsAfter(DateTime from) {
        return std::chrono::duration<double>(ApplicationTime::GetApplicationTime() - from).count();
    }

    testing_support::TestRuntime test;
    FixedRankTable ranks{1, 20};
};

TEST_F(ApplicationTimeTest, BeforeLoginTheClockStandsStillAtTheZeroDateTime) {
    test.Step(90);
    EXPECT_EQ(ApplicationTime::GetApplicationTime(), ZeroDateTime());
    SaveData::User()->Rank = 1;  // a rank without the rank table is not yet logged in
    test.Step(30);
    EXPECT_EQ(ApplicationTime::Application_Timer(), 0.0f);
    EXPECT_EQ(ApplicationTime::Instance(), test.runtime.Find("ApplicationTime")->GetComponent<ApplicationTime>());
}

TEST_F(ApplicationTimeTest, AfterLoginTheClockIsTheServerTimePlusTheCountedFrames) {
    LogIn();
    SaveData::ServerTime() = ServerNoon;
    test.Step(45);
    // 45 frames are 1.5 seconds. The count is a sum of floating-point frame times, hence the small
    // tolerance.
    EXPECT_NEAR(SecondsAfter(ServerNoon), 1.5, 1e-5);
}

TEST_F(ApplicationTimeTest, ANewServerTimeAndAResetReadExactlyThatTime) {
    LogIn();
    SaveData::ServerTime() = ServerNoon;
    test.Step(100);
    const DateTime answer = ServerNoon + 17s;
    SaveData::ServerTime() = answer;
    // Discards the 100 frames counted so far, about 3.33 seconds. The reading must equal the new
    // server time exactly, and the next 30 frames then add one second to it.
    ApplicationTime::ResetApplicationTime();
    EXPECT_EQ(ApplicationTime::GetApplicationTime(), answer);
    test.Step(30);
    EXPECT_NEAR(SecondsAfter(answer), 1.0, 1e-5);
}

TEST_F(ApplicationTimeTest, WithoutAServerTimeTheCountStartsFromTheZeroDateTime) {
    LogIn();
    test.Step(60);
    EXPECT_NEAR(SecondsAfter(ZeroDateTime()), 2.0, 1e-5);
}

TEST_F(ApplicationTimeTest, EveryFrameAfterLoginTheActionPointsFollowTheUserRecord) {
    LogIn();
    SaveData::User()->ActionPoint = 7;
    SaveData::User()->ActionPointRecoveryTime = ServerNoon;
    // A single frame is enough to carry the record over to the local action points and the timer,
    // with no explicit Calc call.
    test.Step();
    EXPECT_EQ(SaveData::LocalActionPoint(), 7);
    EXPECT_EQ(ActionPointTimer::ActionPointRecoveryTime(), ServerNoon);
}

TEST_F(ApplicationTimeTest, ASecondClockDestroysItself) {
    engine::Object& second = test.Create("SecondClock");
    // A Ref is kept because it can still be asked whether its target was destroyed after the
    // component is gone.
    engine::Ref<ApplicationTime> duplicate = &second.AddComponent<ApplicationTime>();
    test.Step();
    EXPECT_TRUE(duplicate.Destroyed());
    LogIn();
    test.Step(30);
    // 30 frames give one second, so the surviving clock still counts and the duplicate adds
    // nothing to the shared timer.
    EXPECT_NEAR(ApplicationTime::Application_Timer(), 1.0f, 1e-5f);
}

}  // namespace
