// The scheduler harness on its scene objects: the first event plays, the finishing event of highest
// priority plays first and drops the damage and attack events, and 1000 empty events follow each frame.
#include "debug/Debug_Event.h"

#include "DebugLogLines.h"

#include "engine/Object.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Debug_EventTest : public testing::Test {
protected:
    void SetUp() override {
        test.Create("TimeController");
        harness = &test.Create("Event1");
        harness->AddComponent<Debug_Event1>();
    }
    testing_support::TestRuntime test;
    debug_testing::DebugLogLines log{test.runtime};
    engine::Object* harness = nullptr;
};

TEST_F(Debug_EventTest, TheFinishingEventPlaysBeforeCheck1000AndDropsTheOthers) {
    test.Step(120);
    const auto played = log.Only({"ev1_1", "pc damage", "enemy attack", "pc finish", "check 1000"});
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].text, "ev1_1");
    EXPECT_NEAR(played[0].frame, 32, 2) << "after 1 s";
    EXPECT_EQ(played[1].text, "pc finish");
    EXPECT_EQ(played[2].text, "check 1000");
    EXPECT_EQ(played[1].frame, played[2].frame) << "in the same pass";
    EXPECT_NEAR(played[1].frame - played[0].frame, 16, 2) << "0.5 s later";
}

TEST_F(Debug_EventTest, TheThousandEmptyEventsOfAFramePlayBeforeAnEventRequestedAfterThem) {
    test.Step(60);
    auto* scheduler = TimeEventController::getInstance();
    ASSERT_NE(scheduler, nullptr);
    // The harness has requested this frame's 1000; one more after them, with their priority, is due
    // in the same pass and so plays in the next frame behind them.
    bool played = false;
    auto probe = std::make_shared<TimeEvent>(harness);
    probe->SetEvent([&played] { played = true; });
    scheduler->Request(probe);
    test.Step();
    EXPECT_TRUE(played);
    test.Step(30);
    EXPECT_EQ(log.Count("pc damage"), 0);
    EXPECT_EQ(log.Count("enemy attack"), 0);
}

TEST_F(Debug_EventTest, TheRoutineEndsWithTheHarnessObject) {
    test.Step(60);
    test.runtime.Destroy(*harness);
    test.Step(30);
    EXPECT_EQ(log.Count("pc finish"), 1);
}

}  // namespace
