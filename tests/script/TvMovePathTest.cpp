/*
 * Creates walks along routes read from bundles and checks the curve, the speed and the clean-up.
 * Create loads a pack, places its route object under the actor, gathers the points and hands them
 * to a SplineMove on the actor, which does the walking. The tests read the curve back through its
 * knots instead of following the actor frame by frame. The route object is short-lived, so it has
 * to be inspected before the second step, while the walker stays until the actor arrives.
 */
#include "script/TvMovePath.h"

#include "MotionFixture.h"
#include "platform/SplineMove.h"

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

/// A route template whose root and children stand at the points, each with a rectangle transform.
std::string MovePathRoute(const std::vector<engine::Vector2>& points, bool rectangles = true) {
    // Without this component an object does not count as a point, which is how the bare route
    // below comes to have none.
    const std::string rect = rectangles ? R"(, "components": [{"type": "RectTransform"}])" : "";
    std::string children;
    for (std::size_t i = 1; i < points.size(); ++i)
        children += fmt::format(R"({}{{"name": "p{}", "position": [{}, {}]{}}})", i > 1 ? ", " : "", i, points[i].x, points[i].y, rect);
    // The first point becomes the root, so the list must not be empty. Routes built here start at
    // (0, 0), which makes a child's position under the root equal to the point given.
    return fmt::format(R"({{"name": "route", "position": [{}, {}]{}, "children": [{}]}})", points[0].x, points[0].y, rect, children);
}

struct TvMovePathTest : script_test::MotionFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        // Away from the origin so that actor-local and world routes give different points, and
        // with a depth of 5 to show that the walk leaves z alone.
        actor.SetLocalPosition({30, 10, 5});
    }
    void WriteRoute(const std::string& pack, const std::string& route) const {
        WriteBundle("Download/Prefabs/" + pack, {Text("route.prefab", route)});
    }
    platform::SplineMove* Walker() const { return actor.GetComponent<platform::SplineMove>(); }
    /// The curve's knots: the points the walk goes through.
    std::vector<engine::Vector2> Knots() const {
        std::vector<engine::Vector2> knots;
        const platform::SplineMove* walker = Walker();
        if (!walker) return knots;
        // A curve of num segments has num + 1 knots, found at the whole-number parameters; three
        // points give num = 2.
        for (int i = 0; i <= walker->SpX.num; ++i)
            knots.push_back({walker->SpX.culc(static_cast<float>(i)), walker->SpY.culc(static_cast<float>(i))});
        return knots;
    }
    static void ExpectKnots(const std::vector<engine::Vector2>& knots, const std::vector<engine::Vector2>& expected) {
        // A fatal failure returns only from this helper, but that is enough to keep the loop from
        // indexing past the shorter list.
        ASSERT_EQ(knots.size(), expected.size());
        for (std::size_t i = 0; i < knots.size(); ++i) {
            EXPECT_NEAR(knots[i].x, expected[i].x, 1e-3) << "point " << i;
            EXPECT_NEAR(knots[i].y, expected[i].y, 1e-3) << "point " << i;
        }
    }
    void Arc(TvMovePath::MoveType type, engine::Object* endTarget = nullptr, float endAcceleration = 0) {
        WriteRoute("Pack_Arc", MovePathRoute({{0, 0}, {100, 50}, {200, 0}}));
        // The speed is 480 units a second, or 16 a frame. The last two arguments, 0 and -40, shift
        // the end target and have no effect without one.
        TvMovePath::Create(actor, type, "Pack_Arc", endTarget, 480, engine::Ease::linear, endAcceleration, 0, -40);
    }

    engine::Object& actor = test.Create("c00001");
};

TEST_F(TvMovePathTest, ActorLocalPointsAreOffsetsFromTheActor) {
    Arc(TvMovePath::MoveType::ActorLocal);
    // The actor's (30, 10) is added to each point: (100, 50) becomes (130, 60).
    ExpectKnots(Knots(), {{30, 10}, {130, 60}, {230, 10}});
}

TEST_F(TvMovePathTest, WorldPointsAreTakenAsTheyStand) {
    Arc(TvMovePath::MoveType::World);
    ExpectKnots(Knots(), {{0, 0}, {100, 50}, {200, 0}});
}

TEST_F(TvMovePathTest, AnEndTargetReplacesTheLastPointWithItsOffset) {
    engine::Object& target = test.Create("Target");
    target.SetLocalPosition({500, 200, 0});
    Arc(TvMovePath::MoveType::ActorLocal, &target);
    // The last point is the target's place plus the offset, 200 - 40 = 160. The actor's own
    // position is not added to it, unlike the two points before.
    ExpectKnots(Knots(), {{30, 10}, {130, 60}, {500, 160}});
}

TEST_F(TvMovePathTest, EndAccelerationZeroKeepsTheSpeed) {
    Arc(TvMovePath::MoveType::World);
    test.Step(5);
    ASSERT_NE(Walker(), nullptr);
    EXPECT_EQ(Walker()->Acceleration, 0);
    EXPECT_EQ(Walker()->Speed, 16);
}

TEST_F(TvMovePathTest, AnEndAccelerationIsEasedIn) {
    Arc(TvMovePath::MoveType::World, nullptr, 2);
    test.Step(5);
    ASSERT_NE(Walker(), nullptr);
    EXPECT_GT(Walker()->Acceleration, 0);
    // Only the direction of change is checked, since the exact values depend on how far the easing
    // has come after five frames.
    EXPECT_GT(Walker()->Speed, 16);
}

TEST_F(TvMovePathTest, TheSpeedIsFixedAtCreationFromTheAnimationTimeScale) {
    TimeUtil::SetAnimationTimeScale(2);
    Arc(TvMovePath::MoveType::World);
    // Put back to 1 before the speed is read, so a speed that followed the current scale would
    // show 16.
    TimeUtil::SetAnimationTimeScale(1);
    ASSERT_NE(Walker(), nullptr);
    EXPECT_EQ(Walker()->Speed, 32) << "480 × 2 ÷ 30";
    const auto* path = actor.Find("route(Clone)")->GetComponent<TvMovePath>();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Speed, 32);
    EXPECT_EQ(path->Actor.Get(), &actor);
    EXPECT_EQ(path->Type, TvMovePath::MoveType::World);
}

TEST_F(TvMovePathTest, TheRouteObjectGoesOneFrameAfterItsFirstStepAndItsBundleAtOnce) {
    Arc(TvMovePath::MoveType::World);
    EXPECT_FALSE(AssetBundleCache::IsLoaded("Download/Prefabs/Pack_Arc"));
    engine::Object* route = actor.Find("route(Clone)");
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->LocalPosition(), (engine::Vector3{0, 0, 0})) << "its own placement under the actor";
    test.Step(1);
    // The object survives the first step and is gone after the second. The walker sits on the
    // actor, so it does not go with it.
    EXPECT_NE(actor.Find("route(Clone)"), nullptr);
    test.Step(1);
    EXPECT_EQ(actor.Find("route(Clone)"), nullptr);
    EXPECT_NE(Walker(), nullptr) << "the walk goes on";
}

TEST_F(TvMovePathTest, TheActorArrivesAtTheLastPoint) {
    Arc(TvMovePath::MoveType::ActorLocal);
    int frames = 0;
    // The walker removes itself on arrival, which ends the loop. The limit stops a walk that never
    // arrives from hanging the test.
    while (Walker() && frames < 100) {
        test.Step(1);
        ++frames;
    }
    EXPECT_LT(frames, 100);
    EXPECT_NEAR(actor.LocalPosition().x, 230, 1e-3);
    EXPECT_NEAR(actor.LocalPosition().y, 10, 1e-3);
    EXPECT_EQ(actor.LocalPosition().z, 5);
}

TEST_F(TvMovePathTest, ARouteWithoutRectangleTransformsStartsNoMove) {
    WriteRoute("Pack_Bare", MovePathRoute({{0, 0}, {100, 50}}, false));
    // A target is passed to show that it only replaces a last point; it does not make a route by
    // itself.
    engine::Object& target = test.Create("Target");
    TvMovePath::Create(actor, TvMovePath::MoveType::World, "Pack_Bare", &target, 480, engine::Ease::linear, 0, 0, 0);
    EXPECT_EQ(Walker(), nullptr);
    EXPECT_EQ(Logged("the route of Download/Prefabs/Pack_Bare has no points"), 1) << logged;
    test.Step(1);
    EXPECT_EQ(actor.Find("route(Clone)"), nullptr) << "gone at its first step";
    EXPECT_EQ(actor.LocalPosition(), (engine::Vector3{30, 10, 5}));
}

TEST_F(TvMovePathTest, AMissingPackStartsNothing) {
    TvMovePath::Create(actor, TvMovePath::MoveType::World, "Pack_Nowhere", nullptr, 480, engine::Ease::linear, 0, 0, 0);
    EXPECT_EQ(Walker(), nullptr);
    // Nothing is left under the actor, so the failure comes before a route object is made.
    EXPECT_EQ(actor.ChildCount(), 0u);
    EXPECT_EQ(Logged("AssetBundle Load Failed: Download/Prefabs/Pack_Nowhere"), 1) << logged;
}

TEST_F(TvMovePathTest, TheWalkerTakesTheFirstSixteenPoints) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 20; ++i) points.push_back({static_cast<float>(i * 10), 0});
    WriteRoute("Pack_Long", MovePathRoute(points));
    TvMovePath::Create(actor, TvMovePath::MoveType::World, "Pack_Long", nullptr, 480, engine::Ease::linear, 0, 0, 0);
    const auto knots = Knots();
    ASSERT_EQ(knots.size(), TvMovePath::MaxPoints);
    // Points 0 to 15 are kept, and the last of them stands at 15 × 10 = 150. The rest are dropped
    // with a log line, not spread over the curve.
    EXPECT_NEAR(knots.back().x, 150, 1e-3);
    EXPECT_EQ(Logged("has 20 points, the first 16 taken"), 1) << logged;
}

TEST_F(TvMovePathTest, TheSampleArcIsWalkedToItsEnd) {
    if (!CopySample("Download/Prefabs/Pack_SampleArc")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    TvMovePath::Create(actor, TvMovePath::MoveType::World, "Pack_SampleArc", nullptr, 480, engine::Ease::easeOutExpo, 0, 0, 0);
    ASSERT_EQ(Knots().size(), 3u);
    EXPECT_GT(Knots()[1].y, 0) << "an arc";
    // A generous number of steps; what matters is that the walk has ended by then and left the
    // actor exactly on the last point.
    test.Step(100);
    EXPECT_EQ(Walker(), nullptr);
    EXPECT_NEAR(actor.LocalPosition().x, 320, 1e-3);
    EXPECT_NEAR(actor.LocalPosition().y, 0, 1e-3);
}

}  // namespace
