/*
 * Checks the object tree: lookup by path, name and component type, sibling order, parenting, world
 * placement, activity and deferred destruction. Most tests build a few objects under a root made
 * by the test runtime, change one, and look at the effect on its relatives. Placement tests
 * compare worked numbers, or compare a tree that was read before a change with one that was not.
 * Log output is captured where a refused change must be reported.
 */
#include "engine/Object.h"

#include "engine/Log.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::Vector3;

struct ObjectTest : testing::Test {
    testing_support::TestRuntime test;
    // Initialised from test, so it has to be declared after it.
    Object& root = test.Create("Root");
};

// Compares with a tolerance because rotations and scales bring rounding errors that exact equality
// would reject.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ObjectTest, FindsDescendantsByPathIncludingInactiveOnes) {
    Object& base = root.CreateChild("Ref_Base");
    Object& text = base.CreateChild("Ref_Text");
    // Done before the searches so that each of them has to look through an inactive object.
    base.SetActive(false);

    EXPECT_EQ(root.Find("Ref_Base/Ref_Text"), &text);
    EXPECT_EQ(root.Find("Ref_Base"), &base);
    EXPECT_EQ(root.Find("Ref_Base/Missing"), nullptr);
    EXPECT_EQ(root.Find("Missing/Ref_Text"), nullptr);
    // Path() starts with the root's own name, while the paths given to Find above start at the
    // children.
    EXPECT_EQ(text.Path(), "Root/Ref_Base/Ref_Text");
}

TEST_F(ObjectTest, FindsTheFirstDescendantByNameSelfFirstThenDepthFirst) {
    Object& area = root.CreateChild("Area");
    Object& deep = area.CreateChild("Anchor");
    Object& shallow = root.CreateChild("Anchor");
    // The deeper "Anchor" is now inactive and the shallow one active, yet the deeper is still
    // expected: the visit goes Root, Area, Area/Anchor and only then the second Anchor.
    area.SetActive(false);

    EXPECT_EQ(root.FindDescendant("Anchor"), &deep) << "depth first, inactive ones included";
    EXPECT_EQ(root.FindDescendant("Root"), &root) << "the object itself";
    EXPECT_EQ(shallow.FindDescendant("Anchor"), &shallow);
    EXPECT_EQ(root.FindDescendant("Missing"), nullptr);
}

TEST_F(ObjectTest, FindsTheNearestAncestorByNameAboveItself) {
    Object& outer = root.CreateChild("Menu");
    Object& inner = outer.CreateChild("Menu");
    Object& leaf = inner.CreateChild("Leaf");

    // Walking up from Leaf meets the inner "Menu" first, so the nearest of two equal names wins.
    EXPECT_EQ(leaf.FindAncestor("Menu"), &inner);
    EXPECT_EQ(inner.FindAncestor("Menu"), &outer) << "not the object itself";
    EXPECT_EQ(leaf.FindAncestor("Root"), &root);
    EXPECT_EQ(leaf.FindAncestor("Leaf"), nullptr);
}

TEST_F(ObjectTest, GlobalFindSeesOnlyActiveObjects) {
    Object& popup = root.CreateChild("PopupRoot");
    EXPECT_EQ(test.runtime.Find("PopupRoot"), &popup);
    EXPECT_EQ(test.runtime.Find("Root/PopupRoot"), &popup);
    // Only the root is switched off; the popup's own flag stays on, so the search must go by
    // activity in the whole hierarchy.
    root.SetActive(false);
    EXPECT_EQ(test.runtime.Find("PopupRoot"), nullptr);
}

struct SiblingCase {
    int requested;
    int expected;
};
class SiblingIndexClamps : public testing::TestWithParam<SiblingCase> {};

TEST_P(SiblingIndexClamps, ToTheEndsOfTheSiblingList) {
    testing_support::TestRuntime test;
    Object& parent = test.Create("Parent");
    for (const char* name : {"A", "B", "C", "D"}) parent.CreateChild(name);
    // "B" starts at index 1 of A, B, C, D. A request for 2 gives A, C, B, D: the index is the
    // object's final place in the list.
    Object& moved = *parent.Find("B");
    moved.SetSiblingIndex(GetParam().requested);
    EXPECT_EQ(moved.SiblingIndex(), GetParam().expected);
    EXPECT_EQ(&parent.Child(GetParam().expected), &moved);
    EXPECT_EQ(parent.ChildCount(), 4u);
}

// With four children the valid range is 0 to 3, so 99 ends at 3 and -5 at 0.
INSTANTIATE_TEST_SUITE_P(Edges, SiblingIndexClamps,
                         testing::Values(SiblingCase{0, 0}, SiblingCase{2, 2}, SiblingCase{3, 3},
                                         SiblingCase{99, 3}, SiblingCase{-5, 0}));

TEST_F(ObjectTest, SetParentKeepsWorldOrLocalPlacement) {
    Object& parent = root.CreateChild("Parent");
    parent.SetLocalPosition({100, 50, 0});
    parent.SetLocalScale({2, 2, 1});
    parent.SetLocalEulerZ(90);

    Object& kept = test.Create("Kept");
    kept.SetLocalPosition({10, 0, 0});
    // Keeping the world placement means working out a new local one. The offset from the parent is
    // (-90, -50); turned back by 90 degrees it is (-50, 90), and halved it is (-25, 45).
    kept.SetParent(&parent, true);
    ExpectNear(kept.Position(), {10, 0, 0});
    ExpectNear(kept.LossyScale(), {1, 1, 1});
    EXPECT_NEAR(kept.Rotation().EulerZ(), 0, 1e-3f);

    Object& local = test.Create("Local");
    local.SetLocalPosition({10, 0, 0});
    // Here the local numbers stay and the world placement moves: (10, 0) doubles to (20, 0), turns
    // to (0, 20), and is added to (100, 50).
    local.SetParent(&parent, false);
    ExpectNear(local.LocalPosition(), {10, 0, 0});
    // Scaled by 2 and turned by 90 degrees about the parent's position.
    ExpectNear(local.Position(), {100, 70, 0});
    ExpectNear(local.LossyScale(), {2, 2, 1});
}

struct ParentCycleCase {
    const char* name;
    /// The would-be parent of "Moved": itself, its child or its grandchild.
    const char* parentPath;
};

// Takes the root and runtime from ObjectTest and only adds the parameter, since that fixture is
// already a googletest test.
struct ObjectParentCycle : ObjectTest, testing::WithParamInterface<ParentCycleCase> {};

TEST_P(ObjectParentCycle, IsRefusedAndChangesNothing) {
    Object& moved = root.CreateChild("Moved");
    Object& child = moved.CreateChild("Child");
    child.CreateChild("GrandChild");
    moved.SetLocalPosition({5, 6, 0});
    // An empty path stands for the object itself; its first character is then the terminating
    // zero.
    Object* parent = GetParam().parentPath[0] ? moved.Find(GetParam().parentPath) : &moved;
    ASSERT_NE(parent, nullptr);
    std::vector<std::string> errors;
    // The sink writes to the local list by reference, so it has to be replaced before that list
    // goes out of scope.
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Both placement modes are tried, which is why two errors are expected below.
    moved.SetParent(parent, true);
    moved.SetParent(parent, false);
    engine::SetLogSink({});
    EXPECT_EQ(moved.Parent(), &root);
    EXPECT_EQ(child.Parent(), &moved);
    EXPECT_EQ(root.ChildCount(), 1u);
    // The unchanged position shows that the refusal comes before any recalculation of the local
    // placement.
    ExpectNear(moved.LocalPosition(), {5, 6, 0});
    EXPECT_EQ(errors.size(), 2u) << "each refusal is logged";
}

INSTANTIATE_TEST_SUITE_P(Parents, ObjectParentCycle,
                         testing::Values(ParentCycleCase{"Itself", ""}, ParentCycleCase{"ItsChild", "Child"},
                                         ParentCycleCase{"ItsGrandChild", "Child/GrandChild"}),
                         [](const auto& info) { return std::string(info.param.name); });
/// Three generations placed apart; a change to one of them; the youngest's world placement after it.
struct PlacementChange {
    const char* name;
    // Receives the runtime as well, so that a change can create further objects. It runs once for
    // each of the two trees and has to treat both alike.
    std::function<void(testing_support::TestRuntime&, Object& grand, Object& parent, Object& child)> change;
};

class WorldPlacementFollows : public testing::TestWithParam<PlacementChange> {};

TEST_P(WorldPlacementFollows, EveryChangeAbove) {
    // The same tree twice; the first has its placements read before the change, the second not.
    testing_support::TestRuntime test;
    // Each entry holds grandparent, parent and child in that order, so index 2 is the child whose
    // placement is compared. Keeping pointers avoids searching by name, as both trees use the same
    // names.
    std::vector<Object*> trees[2];
    for (auto& tree : trees) {
        Object& grand = test.Create("Grand");
        grand.SetLocalPosition({100, 50, 3});
        grand.SetLocalScale({2, 0.5f, 1});
        Object& parent = grand.CreateChild("Parent");
        parent.SetLocalEulerZ(30);
        parent.SetLocalPosition({-7, 11, 0});
        Object& child = parent.CreateChild("Child");
        child.SetLocalPosition({5, 6, 1});
        child.SetLocalScale({3, 3, 1});
        tree = {&grand, &parent, &child};
    }
    const Object& read = *trees[0][2];
    // Reading here gives any stored world placement the chance to be filled in. If a later change
    // above did not refresh it, the child would differ from its twin; the cast only marks the
    // result as unused.
    static_cast<void>(read.Position());
    static_cast<void>(read.Rotation());
    for (auto& tree : trees) GetParam().change(test, *tree[0], *tree[1], *tree[2]);

    const Object& fresh = *trees[1][2];
    // Exact equality works here because both trees go through the same arithmetic on the same
    // inputs.
    EXPECT_EQ(read.Position(), fresh.Position());
    EXPECT_EQ(read.Rotation(), fresh.Rotation());
    EXPECT_EQ(read.LossyScale(), fresh.LossyScale());
    EXPECT_EQ(read.TransformPoint({1, 2, 3}), fresh.TransformPoint({1, 2, 3}));
    EXPECT_EQ(read.InverseTransformPoint({1, 2, 3}), fresh.InverseTransformPoint({1, 2, 3}));
}

// The changes cover every level and both ways of setting a placement, local and world, along with
// moves to another parent or to the top of the tree.
INSTANTIATE_TEST_SUITE_P(
    Changes, WorldPlacementFollows,
    testing::Values(
        PlacementChange{"GrandMoved", [](auto&, Object& g, Object&, Object&) { g.SetLocalPosition({1, 2, 3}); }},
        PlacementChange{"GrandScaled", [](auto&, Object& g, Object&, Object&) { g.SetLocalScale({4, 4, 1}); }},
        PlacementChange{"GrandTurned", [](auto&, Object& g, Object&, Object&) { g.SetLocalEulerZ(-45); }},
        PlacementChange{"ParentPlacedInTheWorld", [](auto&, Object&, Object& p, Object&) { p.SetPosition({9, 9, 9}); }},
        PlacementChange{"ParentTurnedInTheWorld",
                        [](auto&, Object&, Object& p, Object&) { p.SetRotation(engine::Quaternion::FromEulerZ(10)); }},
        PlacementChange{"ParentMovedToTheRootsKeepingItsPlace",
                        [](auto&, Object&, Object& p, Object&) { p.SetParent(nullptr, true); }},
        PlacementChange{"ParentMovedToTheRootsKeepingItsLocalPlacement",
                        [](auto&, Object&, Object& p, Object&) { p.SetParent(nullptr, false); }},
        PlacementChange{"ChildMovedUnderANewObject",
                        [](testing_support::TestRuntime& test, Object&, Object&, Object& c) {
                            // Made once per tree, so each child gets a new parent of its own with
                            // the same placement.
                            Object& other = test.Create("Other");
                            other.SetLocalPosition({-40, 0, 0});
                            // The child keeps its local (5, 6, 1), which puts it at (-35, 6, 1) in
                            // the world.
                            c.SetParent(&other, false);
                        }},
        PlacementChange{"ChildItselfMoved", [](auto&, Object&, Object&, Object& c) { c.SetLocalPosition({0, 0, 0}); }},
        PlacementChange{"GrandMovedTwice",
                        [](auto&, Object& g, Object&, Object& c) {
                            g.SetLocalPosition({1, 2, 3});
                            static_cast<void>(c.Position());
                            g.SetLocalPosition({4, 5, 6});
                        }}),
    [](const testing::TestParamInfo<PlacementChange>& info) { return std::string(info.param.name); });

TEST_F(ObjectTest, InverseTransformDirectionUndoesRotationAndScaleButNotPosition) {
    Object& parent = root.CreateChild("Parent");
    parent.SetLocalPosition({100, 50, 7});
    parent.SetLocalScale({2, 4, 1});
    Object& child = parent.CreateChild("Child");
    child.SetLocalEulerZ(90);
    // Turned back by 90 degrees, then halved in x and quartered in y.
    ExpectNear(child.InverseTransformDirection({0, 8, 0}), {4, 0, 0});
    // Turned back by 90 degrees, (-8, 0, 3) becomes (0, 8, 3), and y is then divided by 4. The
    // parent's position (100, 50, 7) leaves no trace in the result.
    ExpectNear(child.InverseTransformDirection({-8, 0, 3}), {0, 2, 3});
    // Points do include the position, so going out and back must return the starting point.
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({5, 6, 0})), {5, 6, 0});
}

TEST_F(ObjectTest, ActivityPropagatesThroughTheHierarchy) {
    Object& child = root.CreateChild("Child");
    Object& grandChild = child.CreateChild("GrandChild");
    root.SetActive(false);
    // Switching off an ancestor leaves the object's own flag alone and changes only its activity
    // in the hierarchy.
    EXPECT_TRUE(grandChild.ActiveSelf());
    EXPECT_FALSE(grandChild.ActiveInHierarchy());
    // Switched off while the root is already off, so turning the root on again must not bring the
    // grandchild back.
    child.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(grandChild.ActiveInHierarchy());
    child.SetActive(true);
    EXPECT_TRUE(grandChild.ActiveInHierarchy());

    Object& inactiveParent = test.Create("InactiveParent");
    inactiveParent.SetActive(false);
    // Its own flag is still on, so moving under an inactive parent must by itself make it
    // inactive.
    grandChild.SetParent(&inactiveParent);
    EXPECT_FALSE(grandChild.ActiveInHierarchy());
}

// Empty components that serve only as distinct types to search for.
struct Marker : engine::Component {};
struct OtherMarker : engine::Component {};

TEST_F(ObjectTest, FindsComponentsInChildrenDepthFirstSelfFirst) {
    Object& a = root.CreateChild("A");
    Object& a1 = a.CreateChild("A1");
    Object& b = root.CreateChild("B");
    auto& onRoot = root.AddComponent<Marker>();
    auto& onA1 = a1.AddComponent<Marker>();
    auto& onB = b.AddComponent<Marker>();
    a.SetActive(false);

    // Inactive objects are skipped by default. A1's own flag is on, but A above it is off, so its
    // marker is left out.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&onRoot, &onB}));
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&onRoot, &onA1, &onB}));
    EXPECT_EQ(a.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Marker>(true), &onA1);
    // The upward search begins at the object itself and finds the marker although A1 is inactive
    // through its parent.
    EXPECT_EQ(a1.GetComponentInParent<Marker>(), &onA1);
    EXPECT_EQ(a1.GetComponentInParent<OtherMarker>(), nullptr);
    EXPECT_EQ(b.GetComponent<OtherMarker>(), nullptr);
}

TEST_F(ObjectTest, GetOrAddAddsAComponentOnlyWhenMissing) {
    Object& object = root.CreateChild("Object");
    auto& marker = object.AddComponent<Marker>();
    EXPECT_EQ(&object.GetOrAddComponent<Marker>(), &marker);
    auto& added = object.GetOrAddComponent<OtherMarker>();
    EXPECT_EQ(object.GetComponent<OtherMarker>(), &added);
    // One marker reused and one added: a second Marker would make the count three.
    EXPECT_EQ(object.Components().size(), 2u);
}

TEST_F(ObjectTest, WeakHandlesTurnDestroyedWhenTheTargetIsGone) {
    Object& child = root.CreateChild("Child");
    auto& marker = child.AddComponent<Marker>();
    engine::Ref<Object> objectRef(child);
    engine::Ref<Marker> componentRef(marker);
    // A handle to a derived component converts to one of its base type and has to notice the same
    // destruction.
    engine::Ref<engine::Component> baseRef = componentRef;

    test.runtime.Destroy(child);
    EXPECT_FALSE(objectRef.Destroyed()) << "destruction waits for the end of the frame";
    // The step carries out the destruction, so child and marker must not be used after it, only
    // the handles.
    test.Step();
    EXPECT_TRUE(objectRef.Destroyed());
    EXPECT_TRUE(componentRef.Destroyed());
    EXPECT_TRUE(baseRef.Destroyed());
    EXPECT_EQ(root.ChildCount(), 0u);
}

}  // namespace
