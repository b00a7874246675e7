/*
 * Checks the 2D physics service from three sides: point queries, line and ray casts, and the
 * trigger contacts found while frames are stepped. Tables of cases cover the geometry, and
 * fixtures cover layers, enabling, cloning and destruction. Objects get their shapes mostly
 * through AddCollider, which the Place and Watched helpers build on. For contacts, Recorder
 * components write what they hear into a shared log, and the tests compare its lines in order, so
 * the order in which colliders are enabled matters.
 */
#include "engine/Physics2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/EdgeCollider2D.h"
#include "engine/EngineComponents.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TriggerHandler.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::EdgeCollider2D;
using engine::Object;
using engine::Vector2;
using engine::Vector3;

enum class Kind { Box, Circle, Edge };

/// Box: size; circle: radius in x; edge: the chain (-5, 0) → (5, 0) → (5, 5).
Collider2D& AddCollider(Object& object, Kind kind, Vector2 size = {2, 2}) {
    switch (kind) {
        case Kind::Box: {
            auto& box = object.AddComponent<BoxCollider2D>();
            box.SetSize(size);
            return box;
        }
        case Kind::Circle: {
            auto& circle = object.AddComponent<CircleCollider2D>();
            circle.SetRadius(size.x);
            return circle;
        }
        // Leaves the switch so that the edge is built below it and the function returns a collider
        // on every path.
        case Kind::Edge: break;
    }
    auto& edge = object.AddComponent<EdgeCollider2D>();
    edge.SetPoints({{-5, 0}, {5, 0}, {5, 5}});
    return edge;
}

// One shape, its object's transform and a world point to test. The offset lies in the object's own
// space and turns with it; scale applies before rotation. In BoxScaledThenTurned a width of 2
// grows to 6, and the turn by 90 degrees lays it along y, so the box reaches y 3 and holds (0,
// 2.5), while (2.5, 0) lies beyond its half height of 1.
struct PointCase {
    const char* name;
    Kind kind;
    Vector3 position;
    float rotation;
    Vector3 scale;
    Vector2 offset;
    Vector2 size;
    Vector2 point;
    bool inside;
};

class Physics2DOverlapPoint : public testing::TestWithParam<PointCase> {};

TEST_P(Physics2DOverlapPoint, FindsTheColliderExactlyWhenItHoldsThePoint) {
    const PointCase& c = GetParam();
    testing_support::TestRuntime test;
    Object& object = test.Create("Shape");
    object.SetLocalPosition(c.position);
    object.SetLocalEulerZ(c.rotation);
    object.SetLocalScale(c.scale);
    Collider2D& collider = AddCollider(object, c.kind, c.size);
    collider.SetOffset(c.offset);

    const auto found = test.runtime.Service<engine::Physics2D>().OverlapPoint(c.point);
    // The service's query and the collider's own test must agree, so both are asked about the same
    // point.
    EXPECT_EQ(found.size(), c.inside ? 1u : 0u);
    EXPECT_EQ(collider.OverlapPoint(c.point), c.inside);
}

constexpr Vector3 Origin{0, 0, 0};
constexpr Vector3 Unit{1, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Shapes, Physics2DOverlapPoint,
    testing::Values(
        PointCase{"BoxInside", Kind::Box, Origin, 0, Unit, {}, {2, 2}, {0.9f, 0.9f}, true},
        PointCase{"BoxOutside", Kind::Box, Origin, 0, Unit, {}, {2, 2}, {1.1f, 0}, false},
        PointCase{"BoxCornerCounts", Kind::Box, Origin, 0, Unit, {}, {2, 2}, {1, 1}, true},
        PointCase{"BoxOffset", Kind::Box, Origin, 0, Unit, {3, 0}, {2, 2}, {3.5f, 0}, true},
        PointCase{"BoxOffsetLeavesOrigin", Kind::Box, Origin, 0, Unit, {3, 0}, {2, 2}, {0, 0}, false},
        PointCase{"BoxMovedWithObject", Kind::Box, {100, 50, 0}, 0, Unit, {}, {2, 2}, {100.5f, 50.5f}, true},
        PointCase{"BoxRotatedReachesAlongDiagonal", Kind::Box, Origin, 45, Unit, {}, {2, 2}, {1.3f, 0}, true},
        PointCase{"BoxRotatedLosesItsCorner", Kind::Box, Origin, 45, Unit, {}, {2, 2}, {0.9f, 0.9f}, false},
        PointCase{"BoxScaledWide", Kind::Box, Origin, 0, {3, 1, 1}, {}, {2, 2}, {2.5f, 0}, true},
        PointCase{"BoxScaledWideNotTall", Kind::Box, Origin, 0, {3, 1, 1}, {}, {2, 2}, {0, 1.5f}, false},
        PointCase{"BoxScaledThenTurned", Kind::Box, Origin, 90, {3, 1, 1}, {}, {2, 2}, {0, 2.5f}, true},
        PointCase{"BoxScaledThenTurnedNotWide", Kind::Box, Origin, 90, {3, 1, 1}, {}, {2, 2}, {2.5f, 0}, false},
        PointCase{"BoxOffsetTurnsWithObject", Kind::Box, Origin, 90, Unit, {3, 0}, {2, 2}, {0, 3}, true},
        PointCase{"CircleInside", Kind::Circle, {10, 10, 0}, 0, Unit, {}, {1, 0}, {10.7f, 10.7f}, true},
        PointCase{"CircleOutside", Kind::Circle, {10, 10, 0}, 0, Unit, {}, {1, 0}, {10.8f, 10.8f}, false},
        PointCase{"CircleGrowsWithLargerScale", Kind::Circle, Origin, 0, {2, 0.5f, 1}, {}, {1, 0}, {0, 1.9f}, true},
        PointCase{"CircleOffsetTurnsWithObject", Kind::Circle, Origin, 90, Unit, {2, 0}, {0.5f, 0}, {0, 2}, true},
        PointCase{"EdgeOnFirstSegment", Kind::Edge, Origin, 0, Unit, {}, {}, {2, 0}, true},
        PointCase{"EdgeBesideSegment", Kind::Edge, Origin, 0, Unit, {}, {}, {2, 0.1f}, false},
        PointCase{"EdgeOnSecondSegment", Kind::Edge, Origin, 0, Unit, {}, {}, {5, 3}, true},
        PointCase{"EdgeHasNoInside", Kind::Edge, Origin, 0, Unit, {}, {}, {4, 1}, false},
        PointCase{"EdgeScaled", Kind::Edge, Origin, 0, {2, 2, 1}, {}, {}, {10, 6}, true}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

struct Physics2DTest : testing::Test {
    testing_support::TestRuntime test;
    // Taken from test's runtime, so it must stay declared after it.
    engine::Physics2D& physics = test.runtime.Service<engine::Physics2D>();

    Collider2D& Place(const char* name, Kind kind, Vector3 position, Vector2 size = {2, 2}) {
        Object& object = test.Create(name);
        object.SetLocalPosition(position);
        return AddCollider(object, kind, size);
    }
};

TEST_F(Physics2DTest, OverlapPointIgnoresDisabledInactiveAndMaskedColliders) {
    Collider2D& disabled = Place("Disabled", Kind::Box, Origin);
    Collider2D& inactive = Place("Inactive", Kind::Box, Origin);
    Collider2D& layered = Place("Layered", Kind::Circle, Origin, {1, 0});
    // The query mask has one bit for each layer: 1 << 5 selects layer 5 and finds this circle, 1
    // << 4 does not.
    layered.GetObject().SetLayer(5);
    disabled.SetEnabled(false);
    inactive.GetObject().SetActive(false);

    EXPECT_EQ(physics.OverlapPoint({0, 0}), std::vector<Collider2D*>{&layered});
    EXPECT_EQ(physics.OverlapPoint({0, 0}, 1 << 5), std::vector<Collider2D*>{&layered});
    EXPECT_TRUE(physics.OverlapPoint({0, 0}, 1 << 4).empty());

    inactive.GetObject().SetActive(true);
    disabled.SetEnabled(true);
    // Enabling and activating bring both boxes back into the default query, next to the circle
    // that was found all along.
    EXPECT_EQ(physics.OverlapPoint({0, 0}).size(), 3u);
}

TEST_F(Physics2DTest, ResizedCollidersAnswerWithTheirNewShape) {
    // The cast holds because Kind::Box makes AddCollider create a BoxCollider2D.
    auto& box = static_cast<BoxCollider2D&>(Place("Box", Kind::Box, Origin, {2, 2}));
    // Asked before the resize as well, so an answer kept from the old shape would be noticed. A
    // width of 2 reaches x 1, a width of 10 reaches x 5.
    EXPECT_TRUE(physics.OverlapPoint({4, 0}).empty());
    box.SetSize({10, 2});
    EXPECT_EQ(physics.OverlapPoint({4, 0}).size(), 1u);
}

TEST_F(Physics2DTest, ClonesKeepTheColliderFields) {
    engine::RegisterEngineComponents(test.runtime.Registry());
    Object& original = test.Create("Original");
    auto& box = original.AddComponent<BoxCollider2D>();
    box.SetOffset({1, 2});
    box.SetSize({3, 4});
    box.SetIsTrigger(true);
    original.AddComponent<CircleCollider2D>().SetRadius(6);
    original.AddComponent<EdgeCollider2D>().SetPoints({{0, 0}, {1, 2}, {3, 5}});

    Object& copy = engine::Instantiate(original);
    auto* copiedBox = copy.GetComponent<BoxCollider2D>();
    ASSERT_NE(copiedBox, nullptr);
    EXPECT_EQ(copiedBox->Offset(), (Vector2{1, 2}));
    EXPECT_EQ(copiedBox->Size(), (Vector2{3, 4}));
    EXPECT_TRUE(copiedBox->IsTrigger());
    EXPECT_FLOAT_EQ(copy.GetComponent<CircleCollider2D>()->Radius(), 6);
    EXPECT_EQ(copy.GetComponent<EdgeCollider2D>()->Points(), (std::vector<Vector2>{{0, 0}, {1, 2}, {3, 5}}));
    // Three colliders on the original and three on the clone: the copies are registered with the
    // service too.
    EXPECT_EQ(physics.ColliderCount(), 6u);
}

// A segment and the hits expected on it, nearest to the start first. Entry i of points belongs to
// entry i of hitNames, so both lists need the same length.
struct CastCase {
    const char* name;
    Vector2 start;
    Vector2 end;
    std::vector<std::string> hitNames;
    std::vector<Vector2> points;
};

class Physics2DLinecast : public testing::TestWithParam<CastCase> {};

TEST_P(Physics2DLinecast, ReportsEveryColliderOnTheSegmentNearestFirst) {
    // A box at x 10, a circle of radius 2 at x 20, an edge from (30, -5) up to (30, 5).
    testing_support::TestRuntime test;
    auto place = [&](const char* name, Vector3 position) -> Object& {
        Object& object = test.Create(name);
        object.SetLocalPosition(position);
        return object;
    };
    place("Box", {10, 0, 0}).AddComponent<BoxCollider2D>().SetSize({2, 2});
    place("Circle", {20, 0, 0}).AddComponent<CircleCollider2D>().SetRadius(2);
    place("Edge", {30, 0, 0}).AddComponent<EdgeCollider2D>().SetPoints({{0, -5}, {0, 5}});

    const CastCase& c = GetParam();
    const auto hits = test.runtime.Service<engine::Physics2D>().LinecastAll(c.start, c.end);
    // Ends the test on a wrong count, since the loop indexes the expected lists by the number of
    // hits.
    ASSERT_EQ(hits.size(), c.hitNames.size());
    const Vector2 delta = c.end - c.start;
    // Divides the distances below, so a case's start and end must differ.
    const float length = std::hypot(delta.x, delta.y);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hits[i].collider->GetObject().Name(), c.hitNames[i]);
        EXPECT_NEAR(hits[i].point.x, c.points[i].x, 1e-3);
        EXPECT_NEAR(hits[i].point.y, c.points[i].y, 1e-3);
        const Vector2 travelled = hits[i].point - c.start;
        EXPECT_NEAR(hits[i].distance, std::hypot(travelled.x, travelled.y), 1e-3);
        EXPECT_NEAR(hits[i].fraction, hits[i].distance / length, 1e-5);
    }
}

// A hit lies where the segment first meets the shape: from the left the box at 10 - 1 = 9 and the
// circle at 20 - 2 = 18, from the right at 22 and 11. A start inside a shape counts as a hit at
// the start itself, with distance 0. A segment running along the edge hits its nearer end, (30,
// -5), and one that only touches the circle hits the tangent point (20, 2).
INSTANTIATE_TEST_SUITE_P(
    Segments, Physics2DLinecast,
    testing::Values(
        CastCase{"LeftToRight", {0, 0}, {40, 0}, {"Box", "Circle", "Edge"}, {{9, 0}, {18, 0}, {30, 0}}},
        CastCase{"RightToLeft", {40, 0}, {0, 0}, {"Edge", "Circle", "Box"}, {{30, 0}, {22, 0}, {11, 0}}},
        CastCase{"StopsShort", {0, 0}, {19, 0}, {"Box", "Circle"}, {{9, 0}, {18, 0}}},
        CastCase{"StartsInsideTheBox", {10, 0}, {15, 0}, {"Box"}, {{10, 0}}},
        CastCase{"PassesAbove", {0, 6}, {40, 6}, {}, {}},
        CastCase{"ParallelToTheEdge", {31, -10}, {31, 10}, {}, {}},
        CastCase{"AlongTheEdge", {30, -10}, {30, 10}, {"Edge"}, {{30, -5}}},
        CastCase{"GrazesTheCircleTop", {15, 2}, {25, 2}, {"Circle"}, {{20, 2}}},
        CastCase{"Diagonal", {5, -5}, {15, 5}, {"Box"}, {{9, -1}}}),
    [](const testing::TestParamInfo<CastCase>& info) { return std::string(info.param.name); });

TEST_F(Physics2DTest, RaycastAllCastsAlongADirectionForADistance) {
    Place("Near", Kind::Box, {10, 0, 0});
    Place("Far", Kind::Box, {30, 0, 0});
    // Only the direction of {5, 0} counts, not its length: the ray ends at x 20, not 100. It meets
    // Near's side at 10 - 1 = 9 and stops before Far's at 29.
    const auto hits = physics.RaycastAll({0, 0}, {5, 0}, 20);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->GetObject().Name(), "Near");
    EXPECT_FLOAT_EQ(hits[0].distance, 9);
    // A zero direction points nowhere and yields no hits rather than an error.
    EXPECT_TRUE(physics.RaycastAll({0, 0}, {0, 0}, 20).empty());
    EXPECT_TRUE(physics.LinecastAll({0, 0}, {40, 0}, 1 << 3).empty());
}

/// Writes "<own object> <enter|stay|exit> <other object>" for every contact it hears.
class Recorder : public engine::Component, public engine::TriggerHandler {
public:
    // Must be set before the first contact, because Write uses it directly.
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider2D&)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        // Written before the callback runs, so the line is in the log even if onEnter throws or
        // destroys the other object.
        Write("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override { Write("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider2D& other) {
        log->push_back(GetObject().Name() + " " + what + " " + other.GetObject().Name());
    }
};

struct HeardLog {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still ends contacts
};

// The order of the bases matters: they are destroyed in reverse, so HeardLog, named first, still
// holds the log while the runtime of Physics2DTest is torn down.
struct Physics2DTriggerTest : HeardLog, Physics2DTest {
    // Created before the mover, so its collider is enabled first and Zone's lines come first in
    // the log until one of the two is enabled anew.
    Collider2D& zone = Watched("Zone", Kind::Box, {0, 0, 0}, true);
    Collider2D& mover = Watched("Mover", Kind::Box, {10, 0, 0}, false);

    Collider2D& Watched(const char* name, Kind kind, Vector3 position, bool trigger) {
        Collider2D& collider = Place(name, kind, position);
        collider.SetIsTrigger(trigger);
        collider.GetObject().AddComponent<Recorder>().log = &log;
        return collider;
    }
    Recorder& RecorderOf(Collider2D& collider) { return *collider.GetObject().GetComponent<Recorder>(); }
    /// Steps one frame with the mover at x and returns what was heard in it.
    std::vector<std::string> FrameAt(float x) {
        mover.GetObject().SetLocalPosition({x, 0, 0});
        return Frame();
    }
    std::vector<std::string> Frame() {
        // Drops lines from earlier frames and from calls made between frames. A test that checks
        // what such a call causes reads log itself, without going through Frame.
        log.clear();
        test.Step();
        return log;
    }
};

using Heard = std::vector<std::string>;

TEST_F(Physics2DTriggerTest, ContactsEnterStayAndExitOverFrames) {
    EXPECT_EQ(FrameAt(10), Heard{});
    // Both boxes are 2 wide, so they touch while the mover's x is between -2 and 2: 1.5 and -1
    // overlap, -3 does not. Both sides are told although only the zone is a trigger, and the first
    // frame brings enter without stay.
    EXPECT_EQ(FrameAt(1.5f), (Heard{"Zone enter Mover", "Mover enter Zone"}));
    EXPECT_EQ(FrameAt(-1), (Heard{"Zone stay Mover", "Mover stay Zone"}));
    EXPECT_EQ(FrameAt(-3), (Heard{"Zone exit Mover", "Mover exit Zone"}));
    EXPECT_EQ(FrameAt(-10), Heard{});
}

TEST_F(Physics2DTriggerTest, PairsWithoutATriggerAndCollidersOfOneObjectMakeNoContact) {
    zone.SetIsTrigger(false);
    EXPECT_EQ(FrameAt(0), Heard{});
    // The new circle overlaps the mover's own box as well as the zone. Only the zone's contact may
    // be heard; a pair within one object would add lines of Mover with itself.
    mover.GetObject().AddComponent<CircleCollider2D>().SetIsTrigger(true);
    EXPECT_EQ(Frame(), (Heard{"Zone enter Mover", "Mover enter Zone"}));
}

TEST_F(Physics2DTriggerTest, DisablingAColliderEndsItsContactsAtOnce) {
    FrameAt(0);
    // Removes the enter lines, so that the log then holds only what SetEnabled itself causes,
    // before another frame is stepped.
    log.clear();
    mover.SetEnabled(false);
    EXPECT_EQ(log, (Heard{"Zone exit Mover", "Mover exit Zone"}));
    EXPECT_EQ(Frame(), Heard{});
    mover.SetEnabled(true);
    EXPECT_EQ(Frame(), (Heard{"Zone enter Mover", "Mover enter Zone"}));
}

TEST_F(Physics2DTriggerTest, DeactivatedAndDestroyedObjectsLeaveTheirContacts) {
    FrameAt(0);
    log.clear();
    zone.GetObject().SetActive(false);
    EXPECT_EQ(log, (Heard{"Zone exit Mover", "Mover exit Zone"}));
    zone.GetObject().SetActive(true);
    // The zone was enabled again after the mover, so the mover hears first now.
    EXPECT_EQ(Frame(), (Heard{"Mover enter Zone", "Zone enter Mover"}));

    test.runtime.Destroy(mover.GetObject());
    // The destruction is carried out at the end of this frame, after its contacts were stepped.
    EXPECT_EQ(Frame(), (Heard{"Mover stay Zone", "Zone stay Mover", "Mover exit Zone", "Zone exit Mover"}));
    EXPECT_EQ(Frame(), Heard{});
    // Only the zone's collider is left; the mover's went with its object.
    EXPECT_EQ(physics.ColliderCount(), 1u);
}

TEST_F(Physics2DTriggerTest, AHandlerThatThrowsIsLoggedAndTheOthersAreStillTold) {
    std::vector<std::string> logged;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    RecorderOf(zone).onEnter = [](Collider2D&) { throw std::runtime_error("broken handler"); };
    // A second recorder on the same object, so the zone's line appears twice: once from the
    // handler that throws after writing, once from this one, which must still be reached.
    zone.GetObject().AddComponent<Recorder>().log = &log;
    EXPECT_EQ(FrameAt(0), (Heard{"Zone enter Mover", "Zone enter Mover", "Mover enter Zone"}));
    // The sink refers to the local list logged, so it is replaced before that list goes out of
    // scope, and ahead of the ASSERT, which could leave the test early.
    engine::SetLogSink({});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "Zone: trigger: broken handler");
    // The contact survives the exception and goes on as stay. onEnter does not run again, so
    // nothing more is thrown.
    EXPECT_EQ(Frame(), (Heard{"Zone stay Mover", "Zone stay Mover", "Mover stay Zone"}));
}

TEST_F(Physics2DTriggerTest, AHandlerMayDestroyTheOtherObjectOnContact) {
    // A circle of radius 2 that overlaps both boxes. It and the mover are not triggers, so its
    // only contact is with the zone.
    Watched("Second", Kind::Circle, {0, 0.5f, 0}, false);
    RecorderOf(zone).onEnter = [this](Collider2D& other) { test.runtime.DestroyImmediate(other.GetObject()); };
    // Destroying the mover inside the zone's enter sends both exits at once, before the mover was
    // told of its own enter, which then never comes. The same follows for Second, so the loop over
    // contacts has to cope with colliders vanishing while it runs.
    EXPECT_EQ(FrameAt(0), (Heard{"Zone enter Mover", "Zone exit Mover", "Mover exit Zone", "Zone enter Second",
                                 "Zone exit Second", "Second exit Zone"}));
    EXPECT_EQ(Frame(), Heard{});
    EXPECT_EQ(physics.ColliderCount(), 1u);
}

/// A trigger and a collider placed so that their shapes touch or just miss; whether they make contact.
struct TouchCase {
    const char* name;
    Kind trigger;
    Vector3 at;
    Kind other;
    Vector3 otherAt;
    Vector2 otherSize;
    bool contact;
};

class Physics2DTouch : public testing::TestWithParam<TouchCase> {};

TEST_P(Physics2DTouch, ShapesThatTouchMakeContactAndShapesApartDoNot) {
    const TouchCase& c = GetParam();
    // Declared before the runtime so that it is destroyed after it, as contacts still end during
    // teardown.
    std::vector<std::string> heard;
    testing_support::TestRuntime test;
    Object& zone = test.Create("Zone");
    zone.SetLocalPosition(c.at);
    // The trigger takes the default size: a box of 2 x 2 or a circle of radius 2.
    AddCollider(zone, c.trigger).SetIsTrigger(true);
    zone.AddComponent<Recorder>().log = &heard;
    Object& other = test.Create("Other");
    other.SetLocalPosition(c.otherAt);
    AddCollider(other, c.other, c.otherSize);
    test.Step();
    EXPECT_EQ(!heard.empty(), c.contact) << testing::PrintToString(heard);
}

// Touching counts as contact: box to box at 1 + 1 = 2, circle to box at 2 + 1 = 3, circle to
// circle at 2 + 2 = 4; a gap of 0.01 does not. The far case repeats a touch where float
// coordinates are coarser. The box on the chain has its bottom at y 1 - 1 = 0, on the segment. The
// last case has one box wholly within another, with no sides crossing.
INSTANTIATE_TEST_SUITE_P(
    Edges, Physics2DTouch,
    testing::Values(
        // Boxes of 2 x 2 unless the other's size says otherwise; circles of radius 2 (the size's x).
        TouchCase{"BoxesEdgeToEdge", Kind::Box, {0, 0, 0}, Kind::Box, {2, 0, 0}, {2, 2}, true},
        TouchCase{"BoxesCornerToCorner", Kind::Box, {0, 0, 0}, Kind::Box, {2, 2, 0}, {2, 2}, true},
        TouchCase{"BoxesEdgeToEdgeFarOut", Kind::Box, {20000, -8000, 0}, Kind::Box, {20002, -8000, 0}, {2, 2}, true},
        TouchCase{"BoxesJustApart", Kind::Box, {0, 0, 0}, Kind::Box, {2.01f, 0, 0}, {2, 2}, false},
        TouchCase{"BoxesApartDiagonally", Kind::Box, {0, 0, 0}, Kind::Box, {2.01f, 2.01f, 0}, {2, 2}, false},
        TouchCase{"CircleOnABoxEdge", Kind::Circle, {0, 0, 0}, Kind::Box, {3, 0, 0}, {2, 2}, true},
        TouchCase{"CircleJustOffABoxEdge", Kind::Circle, {0, 0, 0}, Kind::Box, {3.01f, 0, 0}, {2, 2}, false},
        TouchCase{"CirclesTangent", Kind::Circle, {0, 0, 0}, Kind::Circle, {4, 0, 0}, {2, 0}, true},
        TouchCase{"CirclesJustApart", Kind::Circle, {0, 0, 0}, Kind::Circle, {4.01f, 0, 0}, {2, 0}, false},
        TouchCase{"BoxOnAnEdgeChain", Kind::Box, {0, 1, 0}, Kind::Edge, {0, 0, 0}, {}, true},
        TouchCase{"BoxInsideALargeBox", Kind::Box, {0, 0, 0}, Kind::Box, {0.5f, 0, 0}, {50, 50}, true}),
    [](const testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

}  // namespace
