// The bounce of a drop, the flight of a pickup and its fade and removal near its vacuum.

#include "battle/flow/Drop.h"
#include "battle/flow/DropBound.h"
#include "battle/flow/FadeAtPoint.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/TweenRunner.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class DropBoundTest : public testing::Test {
protected:
    // Some tests change the global animation time scale, so it is reset both before and after each
    // one.
    void SetUp() override { TimeUtil::Reset(); }
    void TearDown() override { TimeUtil::Reset(); }

    /// A drop launched from height 100 with the exact velocity.
    DropBound& Launch(engine::Vector3 velocity, std::function<void()> end = {}) {
        // The position must be set before Setup, which takes the ground line from it; here that is
        // 100. Passing the same velocity as lower and upper bound leaves nothing to chance.
        engine::Object& drop = test.Create("Drop");
        drop.SetLocalPosition({0, 100, 0});
        auto& bound = drop.AddComponent<DropBound>();
        bound.Setup(velocity, velocity, 0.98f, 0.7f, std::move(end));
        // The reference turns empty when the drop is destroyed, which lets tests watch for its
        // removal. A second launch points it at the new drop.
        ref = engine::Ref<engine::Object>(drop);
        return bound;
    }
    // The condition is checked before each step and once more after the last, so it may become
    // true as late as the final allowed frame. A condition that already holds costs no step.
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            test.Step();
        }
        return done();
    }

    testing_support::TestRuntime test;
    engine::Ref<engine::Object> ref;
};

// The allowed number of bounces, and which landing, counted from 1, must call the end callback.
struct DropBoundEndCase {
    int32_t maxBoundCount;
    int32_t endingLanding;
};

class DropBoundEnds : public DropBoundTest, public testing::WithParamInterface<DropBoundEndCase> {};

// The callback runs before the landing it belongs to is added to m_BoundCount, hence the + 1. With
// one bounce allowed, the first landing raises the count to 1 and the second ends the drop while
// it still reads 1, giving 2.
TEST_P(DropBoundEnds, AtTheLandingAfterItsLastBounceOnce) {
    int ends = 0;
    int landingAtEnd = 0;
    DropBound* bound = nullptr;
    bound = &Launch({1, 10, 0}, [&] {
        ++ends;
        landingAtEnd = bound->m_BoundCount + 1;
    });
    // Setup has already run, but no frame has been stepped, so the changed limits apply from the
    // first landing on.
    bound->MaxBoundCount = GetParam().maxBoundCount;
    bound->IsDestroy = false;
    ASSERT_TRUE(StepUntil([&] { return ends > 0; }));
    EXPECT_EQ(landingAtEnd, GetParam().endingLanding);
    // Sixty further frames would reveal a second call of the callback.
    test.Step(60);
    EXPECT_EQ(ends, 1);
}

// The ending landing is one more than the allowed bounces; with 0 allowed, the very first landing
// ends the drop.
INSTANTIATE_TEST_SUITE_P(Counts, DropBoundEnds,
                         testing::Values(DropBoundEndCase{1, 2}, DropBoundEndCase{2, 3}, DropBoundEndCase{0, 1}));

// No frame is stepped, so these are the values straight after Setup. Gravity, the limit of 2
// bounces and IsDestroy are not passed in; they are the defaults other tests rely on or override.
TEST_F(DropBoundTest, TakesItsGroundLineFromWhereItStartsAndDrawsEachComponentBetweenTheBounds) {
    engine::Object& drop = test.Create("Drop");
    drop.SetLocalPosition({5, 40, 0});
    auto& bound = drop.AddComponent<DropBound>();
    bound.Setup({1, 2, 3}, {1, 2, 3}, 0.5f, 0.25f, {});
    EXPECT_EQ(bound.BoundLineY(), 40);
    EXPECT_EQ(bound.Velocity, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(bound.AerodynamicDrag, 0.5f);
    EXPECT_EQ(bound.CoefficientOfRebound, 0.25f);
    EXPECT_EQ(bound.Gravity, (engine::Vector3{0, -1.5f, 0}));
    EXPECT_EQ(bound.MaxBoundCount, 2);
    EXPECT_TRUE(bound.IsDestroy);
}

// Gravity alone takes the drop below its line in the first frame. It is put back to 100, and the
// fall of 1.5 becomes a rise of 1.5 * 0.98 * 0.7, about 1.03.
TEST_F(DropBoundTest, ALaunchWithoutUpwardVelocityLandsAtItsFirstStep) {
    DropBound& bound = Launch({2, 0, 0});
    test.Step();
    EXPECT_EQ(bound.m_BoundCount, 1);
    EXPECT_EQ(ref->LocalPosition().y, 100);
    EXPECT_FLOAT_EQ(bound.Velocity.y, 1.5f * 0.98f * 0.7f) << "the fall turned up and damped";
}

struct DropBoundSpeedCase {
    float scale;
    float x;  // after one frame
};

class DropBoundSpeeds : public DropBoundTest, public testing::WithParamInterface<DropBoundSpeedCase> {};

// The horizontal speed is 1 a step and the drag 0.98, so x shows how many steps one frame made.
TEST_P(DropBoundSpeeds, StepAsOftenAsTheRoundedTimeScale) {
    TimeUtil::SetAnimationTimeScale(GetParam().scale);
    Launch({1, 10, 0});
    test.Step();
    EXPECT_FLOAT_EQ(ref->LocalPosition().x, GetParam().x);
}

// Scale 2 makes two steps, 1 + 0.98 = 1.98, so the drag acts after the move. Scale 1.4 rounds to
// one step and 0.4 to none, which leaves the drop where it was.
INSTANTIATE_TEST_SUITE_P(Scales, DropBoundSpeeds,
                         testing::Values(DropBoundSpeedCase{1, 1}, DropBoundSpeedCase{2, 1.98f},
                                         DropBoundSpeedCase{1.4f, 1}, DropBoundSpeedCase{0.4f, 0}));

// A frame at scale 2 makes two steps, so an odd number of steps leaves half a frame over; that is
// why a difference of 1 is allowed. The check for more than 10 frames rules out an arc that ends
// at once.
TEST_F(DropBoundTest, TheArcTakesHalfTheFramesAtDoubleSpeed) {
    const auto framesToEnd = [this](float scale) {
        TimeUtil::SetAnimationTimeScale(scale);
        bool ended = false;
        DropBound& bound = Launch({0, 12, 0}, [&] { ended = true; });
        bound.IsDestroy = false;
        int frames = 0;
        while (!ended && frames < 600) test.Step(), ++frames;
        return frames;
    };
    const int normal = framesToEnd(1);
    const int fast = framesToEnd(2);
    EXPECT_GT(normal, 10);
    EXPECT_NEAR(fast * 2, normal, 1);
}

// With IsDestroy off the object outlives its bounce. One more frame is given after the callback
// before the component is expected to be gone, and the drop must then rest exactly at 100.
TEST_F(DropBoundTest, ABagThatEndsStaysOnItsGroundLineAndLosesOnlyItsBounce) {
    bool ended = false;
    DropBound& bound = Launch({1, 10, 0}, [&] { ended = true; });
    bound.IsDestroy = false;
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    test.Step();
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->GetComponent<DropBound>(), nullptr);
    const engine::Vector3 rest = ref->LocalPosition();
    EXPECT_EQ(rest.y, 100);
    test.Step(10);
    EXPECT_EQ(ref->LocalPosition(), rest);
}

// IsDestroy keeps its default here, and the callback starts a fade of 0.5 s, which is 15 frames.
// After 10 frames the coin must still exist, and within 20 more it must be gone, with the callback
// run just once despite the further bouncing.
TEST_F(DropBoundTest, ACoinGoesOnceItsFadeHasFinished) {
    int ends = 0;
    DropBound& bound = Launch({1, 10, 0}, [&] {
        ++ends;
        engine::TweenSettings fade;
        fade.duration = 0.5f;
        test.runtime.Tweens().Fade(*ref, 1, 0, fade);
    });
    bound.MaxBoundCount = 1;
    ASSERT_TRUE(StepUntil([&] { return ends > 0; }));
    test.Step(10);
    EXPECT_TRUE(ref) << "it bounces on while it fades";
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 20));
    EXPECT_EQ(ends, 1);
}

// Here velocity is per second, unlike the per-step velocity of the bounce: 30 and -60 over 1/30 s
// move the drop by 1 and -2. The drag follows the move and halves 30 to 15; AddVelocity then acts
// at once, giving 16.
TEST(DropFlight, MovesByItsVelocityAndLosesItsDragEachFrame) {
    TimeUtil::Reset();
    testing_support::TestRuntime test;
    auto& drop = test.Create("Pickup").AddComponent<Drop>();
    drop.SetVelocity({30, -60, 0});
    drop.AerodynamicDrag = 0.5f;
    test.Step();
    EXPECT_FLOAT_EQ(drop.GetObject().LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(drop.GetObject().LocalPosition().y, -2);
    EXPECT_FLOAT_EQ(drop.Velocity().x, 15);
    drop.AddVelocity({1, 0, 0});
    EXPECT_FLOAT_EQ(drop.Velocity().x, 16);
    EXPECT_FLOAT_EQ(drop.ElapsedTime(), 1.0f / 30);
}

// A pickup position in a scene whose vacuum sits at (-500, 0), and what becomes of the pickup
// there.
struct FadeAtPointCase {
    const char* name;
    engine::Vector3 at;
    bool removed;
    float alpha;  // when kept
};

class FadeAtPointPlaces : public testing::TestWithParam<FadeAtPointCase> {};

TEST_P(FadeAtPointPlaces, FadeByDistanceAndRemoveInTheAreaOrBeyondTheEdge) {
    TimeUtil::Reset();
    testing_support::TestRuntime test;
    engine::Object& vacuum = test.Create("Vacuum");
    vacuum.SetLocalPosition({-500, 0, 0});
    engine::Object& pickup = test.Create("Pickup");
    pickup.SetLocalPosition(GetParam().at);
    auto& image = pickup.AddComponent<engine::Image>();
    pickup.AddComponent<FadeAtPoint>().SetTarget(&vacuum);
    engine::Ref<engine::Object> kept(pickup);
    test.Step(2);
    EXPECT_EQ(!kept, GetParam().removed);
    // The image belongs to the pickup and goes with it, so its alpha may only be read while the
    // pickup still exists.
    if (kept) {
        EXPECT_FLOAT_EQ(image.Alpha(), GetParam().alpha);
    }
}

// A distance of 100 gives half alpha and 300 full alpha. Being on the target only makes the pickup
// invisible; removal needs the area or a place beyond the edge. The area's borders at x 640 and y
// 560 do not belong to it, and on the left -1200 still stays while -1201 goes.
INSTANTIATE_TEST_SUITE_P(
    Places, FadeAtPointPlaces,
    testing::Values(FadeAtPointCase{"Near", {-600, 0, 0}, false, 0.5f}, FadeAtPointCase{"Far", {-500, 300, 0}, false, 1},
                    FadeAtPointCase{"OnTarget", {-500, 0, 0}, false, 0},
                    FadeAtPointCase{"InTheArea", {0, 240, 0}, true, 0},
                    FadeAtPointCase{"AreaRightEdge", {640, 300, 0}, false, 1},
                    FadeAtPointCase{"AreaTopEdge", {100, 560, 0}, false, 1},
                    FadeAtPointCase{"BeyondRight", {1200, 0, 0}, true, 0},
                    FadeAtPointCase{"InsideLeft", {-1200, 0, 0}, false, 1},
                    FadeAtPointCase{"BeyondLeft", {-1201, 0, 0}, true, 0},
                    FadeAtPointCase{"BeyondTop", {0, 801, 0}, true, 0},
                    FadeAtPointCase{"BeyondBottom", {0, -801, 0}, true, 0}),
    [](const testing::TestParamInfo<FadeAtPointCase>& info) { return std::string(info.param.name); });

}  // namespace
