/*
 * Drives jumps through a frame-stepped runtime and checks where the object stands, how high the
 * arc goes, how many frames pass and whose callback runs. The time of a jump is its distance over
 * its speed: 600 units at 2000 a second take 0.3 s, six frames of 0.05 s, after a first frame that
 * only places the object at its start. The earlier tests call SetTarget on the behaviour itself;
 * the last two go through BattleField, which has to keep one jump per object even when a landing
 * callback starts another.
 */
#include "battle/flow/JumpMoveBehaviour.h"

#include "battle/flow/BattleField.h"
#include "engine/Object.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

/// 20 frames a second, so that the 0.3 s jumps fall on frames exactly.
struct JumpMoveBehaviourTest : testing::Test {
    void SetUp() override {
        TimeUtil::Reset();
        test.runtime.SetTargetFrameRate(20);
    }
    void TearDown() override { TimeUtil::Reset(); }

    /// Steps until the jump's callback has run (at most 100 frames), counting the frames; the highest
    /// arc offset seen on the way. The jump goes at the end of its landing frame.
    float JumpStepToLanding(JumpMoveBehaviour& jump, int& frames) {
        int landings = 0;
        jump.Func = [&landings] { ++landings; };
        // The component goes away when it lands, so it is reached through a Ref, which then tests
        // false; the plain reference must not be used after that.
        engine::Ref<JumpMoveBehaviour> running(jump);
        float peak = 0;
        frames = 0;
        while (landings == 0 && frames < 100) {
            // The offset is read before the step as well as after it, because the landing frame
            // may leave no component to ask.
            const float offset = running ? running->JumpOffset().y : 0;
            test.Step();
            ++frames;
            if (running) peak = std::max({peak, offset, running->JumpOffset().y});
        }
        return peak;
    }

    testing_support::TestRuntime test;
    engine::Object& jumper = test.Create("Jumper");
};

// The rate scales the height of the arc and not the time: rate 1 peaks at 30 and rate 10 at 300,
// and both land in the seventh frame.
struct JumpArcCase {
    float rate;
    float peak;
    const char* name;
};

class JumpMoveArc : public JumpMoveBehaviourTest, public testing::WithParamInterface<JumpArcCase> {};

TEST_P(JumpMoveArc, CrossesSixHundredUnitsInAThirdOfASecondAtTheArcHeight) {
    jumper.SetPosition({100, 50, 7});
    auto& jump = jumper.AddComponent<JumpMoveBehaviour>();
    jump.Rate = GetParam().rate;
    jump.SetTarget({700, 50, 7}, JumpMoveBehaviour::PcPanelToEnemySpeed, false);
    int frames = 0;
    const float peak = JumpStepToLanding(jump, frames);
    // The first frame places it at the start: six more frames of 0.05 s reach the end.
    EXPECT_EQ(frames, 7);
    EXPECT_NEAR(peak, GetParam().peak, 0.01f);
    EXPECT_EQ(jumper.Position(), (engine::Vector3{700, 50, 7}));
    EXPECT_EQ(jumper.GetComponent<JumpMoveBehaviour>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rates, JumpMoveArc, testing::Values(JumpArcCase{1, 30, "One"}, JumpArcCase{10, 300, "Ten"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JumpMoveBehaviourTest, MidwayItIsHalfWayAcrossAndAtItsPeak) {
    jumper.SetPosition({0, -100, 3});
    auto& jump = jumper.AddComponent<JumpMoveBehaviour>();
    jump.SetTarget({600, -100, 0}, 2000, false);
    // Four frames are one for placing and three of 0.05 s, so 0.15 s of 0.3 s: x is 300 of 600 and
    // the arc is at its top.
    test.Step(4);
    EXPECT_NEAR(jump.JumpOffset().y, 30, 0.01f);
    EXPECT_NEAR(jumper.Position().x, 300, 0.01f);
    EXPECT_NEAR(jumper.Position().y, -100 + 30, 0.01f);
    // The depth stays until it lands.
    EXPECT_EQ(jumper.Position().z, 3);
}

TEST_F(JumpMoveBehaviourTest, AJumpToWhereItStandsLandsInTheNextFrameWithItsCallback) {
    jumper.SetPosition({40, 20, 0});
    auto& jump = jumper.AddComponent<JumpMoveBehaviour>();
    // No distance means no flight time, so the callback is due in the very first frame instead of
    // after a placing frame.
    jump.SetTarget({40, 20, 0}, 2000, false);
    int frames = 0;
    JumpStepToLanding(jump, frames);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(jumper.Position(), (engine::Vector3{40, 20, 0}));
}

TEST_F(JumpMoveBehaviourTest, ANewTargetRestartsTheJumpFromWhereItIs) {
    auto& jump = jumper.AddComponent<JumpMoveBehaviour>();
    jump.SetTarget({600, 0, 0}, 2000, false);
    test.Step(4);
    const engine::Vector3 midway = jumper.Position();
    // The new leg is 300 units at 1000 a second, again 0.3 s, so the count starts over at seven
    // frames whatever the first leg had used up.
    jump.SetTarget({midway.x, midway.y + 300, 0}, 1000, false);
    int frames = 0;
    JumpStepToLanding(jump, frames);
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(jumper.Position(), (engine::Vector3{midway.x, midway.y + 300, 0}));
}

TEST_F(JumpMoveBehaviourTest, WithoutSpeedItLandsInTheNextFrame) {
    auto& jump = jumper.AddComponent<JumpMoveBehaviour>();
    // A speed of zero gives no usable duration; the jump must still arrive and report its landing
    // rather than hang.
    jump.SetTarget({600, 0, 0}, 0, false);
    int frames = 0;
    JumpStepToLanding(jump, frames);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(jumper.Position(), (engine::Vector3{600, 0, 0}));
}

TEST_F(JumpMoveBehaviourTest, StopsTheMoveTweensOnlyWhenAsked) {
    engine::TweenRunner& tweens = test.runtime.Tweens();
    engine::TweenSettings move;
    move.name = BattleFieldPort::MoveTweenName;
    engine::TweenSettings other;
    other.name = "scale";
    for (const bool remove : {false, true}) {
        const engine::TweenId moving = tweens.Value(jumper, 0.0f, 1.0f, move, [](float) {});
        const engine::TweenId scaling = tweens.Value(jumper, 0.0f, 1.0f, other, [](float) {});
        // SetTarget stops the tweens at once, with no frame in between. Only those named
        // MoveTweenName are affected; the one called "scale" runs on in both rounds.
        jumper.AddComponent<JumpMoveBehaviour>().SetTarget({100, 0, 0}, 2000, remove);
        EXPECT_EQ(tweens.IsRunning(moving), !remove) << remove;
        EXPECT_TRUE(tweens.IsRunning(scaling)) << remove;
        // Clears what is left on the jumper so that the second round starts with its own two
        // tweens only.
        tweens.Stop(jumper);
    }
}

TEST_F(JumpMoveBehaviourTest, TheFieldReplacesARunningJumpAndAnswersWhileOneRuns) {
    BattleField field;
    EXPECT_FALSE(field.HasJumpMove(jumper));
    int first = 0;
    int second = 0;
    field.StartJump(jumper, {600, 0, 0}, 2000, false, [&] { ++first; });
    test.Step(2);
    // The replaced jump must not report a landing: first stays 0, and only the second callback
    // counts.
    field.StartJump(jumper, {0, 0, 0}, 2000, false, [&] { ++second; });
    EXPECT_TRUE(field.HasJumpMove(jumper));
    for (int frame = 0; frame < 100 && field.HasJumpMove(jumper); ++frame) test.Step();
    EXPECT_FALSE(field.HasJumpMove(jumper));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(jumper.Position(), (engine::Vector3{0, 0, 0}));
    test.Step();
    EXPECT_TRUE(jumper.GetComponents<JumpMoveBehaviour>().empty());
}

TEST_F(JumpMoveBehaviourTest, ALandingThatStartsTheNextJumpLeavesThatOneRunning) {
    BattleField field;
    int landed = 0;
    field.StartJump(jumper, {100, 0, 0}, 2000, false, [&] {
        ++landed;
        // The next jump is started from inside the callback of the one that is ending. If the
        // cleanup of the first removed whatever jump the object carries, landed would stay at 1
        // and the loop would run out its 100 frames.
        field.StartJump(jumper, {200, 0, 0}, 2000, false, [&] { ++landed; });
    });
    for (int frame = 0; frame < 100 && landed < 2; ++frame) test.Step();
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(jumper.Position(), (engine::Vector3{200, 0, 0}));
}

}  // namespace
