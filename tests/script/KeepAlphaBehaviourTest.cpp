/*
 * Steps an object frame by frame to show that the behaviour measures its end on the object's
 * script clock and removes itself once that clock is past it.
 */
#include "script/KeepAlphaBehaviour.h"

#include "script/TvActionTime.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct KeepAlphaBehaviourTest : testing::Test {
    void SetUp() override { TimeUtil::Reset(); }
    testing_support::TestRuntime test;
    engine::Object& object = test.Create("c00001");
};

TEST_F(KeepAlphaBehaviourTest, EndsOnceTheObjectsScriptClockHasPassedItsEnd) {
    auto& clock = object.AddComponent<TvActionTime>();
    // The clock is moved on first, so an end counted from zero would differ from one counted from
    // the clock's present time.
    test.Step(3);
    auto& keep = object.AddComponent<KeepAlphaBehaviour>();
    keep.Setup(0.3f, 0.2f);
    EXPECT_NEAR(keep.End(), clock.FMActionTime() + 0.2f, 1e-6);
    int frames = 0;
    // The component is looked up afresh each time because it goes during a step; the cap of 100
    // stops a behaviour that never ends.
    while (object.GetComponent<KeepAlphaBehaviour>() && frames < 100) {
        test.Step();
        ++frames;
        if (object.GetComponent<KeepAlphaBehaviour>()) {
            EXPECT_LE(clock.FMActionTime(), keep.End() + 1.0f / 30 + 1e-6);
        }
    }
    EXPECT_EQ(frames, 7) << "six steps of the clock reach the end, the seventh passes it";
}

TEST_F(KeepAlphaBehaviourTest, StandsWhileTheScriptClockStands) {
    auto& keep = object.AddComponent<KeepAlphaBehaviour>();
    keep.Setup(1, 0.1f);
    auto* clock = object.GetComponent<TvActionTime>();
    ASSERT_NE(clock, nullptr) << "the object gets a script clock";
    clock->SetEnabled(false);
    // Thirty frames are about a second, far beyond the 0.1 s asked for, so only the stopped clock
    // can keep the component.
    test.Step(30);
    EXPECT_NE(object.GetComponent<KeepAlphaBehaviour>(), nullptr);
}

}  // namespace
