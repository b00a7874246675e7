// The shell's application clock on the road of a call: every server time restarts its count.
#include "shell/ApplicationRequestClock.h"

#include "RequestRoadFixture.h"
#include "shell/ApplicationTime.h"
#include "state/RankTable.h"
#include "state/SaveUser.h"

#include <gtest/gtest.h>

namespace {

// The smallest table that serves a user of rank 1, so the test needs no master data for ranks.
struct OneRank final : RankTable {
    int32_t Max() const override { return 1; }
    int32_t ActionPointOf(int32_t) const override { return 10; }
};

class ApplicationRequestClockTest : public net_request_test::RequestRoadFixture {
protected:
    void SetUp() override {
        RequestRoadFixture::SetUp();
        // Only a pointer is handed over; TearDown clears it again before the fixture, which owns
        // the table, goes away.
        SetRankTable(&ranks);
        Talvane::ApplicationTime::ResetApplicationTime();
    }
    void TearDown() override {
        SetRankTable(nullptr);
        Talvane::ApplicationTime::ResetApplicationTime();
        RequestRoadFixture::TearDown();
    }
    OneRank ranks;
};

TEST_F(ApplicationRequestClockTest, RestartsTheCountWithTheServerTimeOfASuccess) {
    SignIn();
    Talvane::ApplicationRequestClock::Register();
    runtime.Create("ApplicationTime").AddComponent<Talvane::ApplicationTime>();
    SaveData::User()->Rank = 1;
    runtime.clock.SetFrameStep(1.0 / 30);
    // Thirty frames of 1/30 second bring the timer to about 1.0; the check below asks for 0.9 to
    // leave room for rounding.
    runtime.Step(30);
    // With a frame step of 0 the timer stands still after its restart, so the call's own frames
    // cannot spoil the exact comparison with 0.
    runtime.clock.SetFrameStep(0);
    ASSERT_GT(Talvane::ApplicationTime::Application_Timer(), 0.9f);

    const auto indicator = Call("present/badge");
    ASSERT_EQ(indicator->ErrorCode(), NetworkErrorCode::None);
    EXPECT_EQ(Talvane::ApplicationTime::Application_Timer(), 0.0f);
    EXPECT_EQ(GetRequestClock().GetApplicationTime(), indicator->ReceivedDateTime());
}

}  // namespace
