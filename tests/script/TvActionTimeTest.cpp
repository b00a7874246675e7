#include "script/TvActionTime.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// Reads the clock of its object in each per-frame step.
class ClockReader final : public engine::Component {
public:
    std::vector<float> read;

protected:
    void Update() override { read.push_back(GetComponent<TvActionTime>()->FMActionTime()); }
};

struct TvActionTimeTest : testing::Test {
    void SetUp() override { TimeUtil::Reset(); }
    void TearDown() override { TimeUtil::Reset(); }

    /// The value each frame step read, after stepping the given frames.
    std::vector<float> Read(int frames) {
        test.Step(frames);
        return reader.read;
    }

    testing_support::TestRuntime test;
    engine::Object& object = test.Create("Player");
    // The reader comes first on the object, so that it steps before the clock would if the clock
    // advanced in the per-frame step.
    ClockReader& reader = object.AddComponent<ClockReader>();
    TvActionTime& clock = object.AddComponent<TvActionTime>();
};

TEST_F(TvActionTimeTest, APerFrameStepReadsTheValueAtTheEndOfTheLastFrame) {
    float expected = 0;
    std::vector<float> ticks;
    for (int frame = 0; frame < 4; ++frame) {
        ticks.push_back(expected);
        expected += 1.0f / 30;
    }
    EXPECT_EQ(Read(4), ticks);
    EXPECT_FLOAT_EQ(clock.FMActionTime(), 4.0f / 30);
}

TEST_F(TvActionTimeTest, StandsWhileDisabled) {
    test.Step(3);
    clock.SetEnabled(false);
    test.Step(5);
    EXPECT_FLOAT_EQ(clock.FMActionTime(), 3.0f / 30);
    clock.SetEnabled(true);
    test.Step();
    EXPECT_FLOAT_EQ(clock.FMActionTime(), 4.0f / 30);
}

TEST_F(TvActionTimeTest, AdvancesTwiceAsFastAtScaleTwo) {
    TimeUtil::SetAnimationTimeScale(2);
    test.Step(15);
    EXPECT_FLOAT_EQ(clock.FMActionTime(), 1.0f);
}

}  // namespace
