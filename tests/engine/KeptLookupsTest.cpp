// Lookups that keep their answers (components by type on an object, objects of a type and by name in
// the scene, the main camera, rectangle sizes): each answer follows every change that alters it.

#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteTarget.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::Vector2;

/// Marks the objects FindObjectOfType looks for; records what the object still finds of its own type
/// while it is destroyed.
class KeptProbe : public engine::Component {
public:
    // Where OnDestroy writes its finding; while null, nothing is recorded.
    KeptProbe** seenWhileDestroyed = nullptr;

protected:
    void OnDestroy() override {
        // Runs while the component is on its way out but its object still stands, the moment at
        // which a kept answer could still lead to the dying component.
        if (seenWhileDestroyed) *seenWhileDestroyed = GetObject().GetComponent<KeptProbe>();
    }
};

struct KeptLookupsTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Runtime& runtime = test.runtime;
};

TEST_F(KeptLookupsTest, AComponentLookupFollowsTheComponentsAddedAndDestroyed) {
    Object& object = test.Create("Object");
    // Asking before anything is attached makes the object keep an answer of "none" for both types,
    // which the first AddComponent then has to overturn.
    EXPECT_EQ(object.GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(object.GetComponent<engine::Graphic>(), nullptr);

    auto& first = object.AddComponent<engine::Image>();
    EXPECT_EQ(object.GetComponent<engine::Image>(), &first);
    EXPECT_EQ(object.GetComponent<engine::Graphic>(), &first) << "a base type finds the derived one";
    // An interface beside the base can lie at another address within the Image, so the comparison
    // is made with the pointer converted to that interface.
    EXPECT_EQ(object.GetComponent<engine::SpriteTarget>(), static_cast<engine::SpriteTarget*>(&first))
        << "an interface beside the component's base";

    auto& second = object.AddComponent<engine::Image>();
    EXPECT_EQ(object.GetComponent<engine::Image>(), &first) << "the first of the type";
    runtime.Destroy(first);
    // Destroy only queues, so until the frame ends the component counts as present and must still
    // be the answer.
    EXPECT_EQ(object.GetComponent<engine::Image>(), &first) << "queued for the end of the frame";
    test.Step();
    EXPECT_EQ(object.GetComponent<engine::Image>(), &second);
    EXPECT_EQ(object.GetComponents<engine::Graphic>(), std::vector<engine::Graphic*>{&second});
    // DestroyImmediate works at once; the next lookup has to be right without a step between.
    runtime.DestroyImmediate(second);
    EXPECT_EQ(object.GetComponent<engine::Graphic>(), nullptr);
}

TEST_F(KeptLookupsTest, AComponentBeingDestroyedIsNoLongerFoundOnItsObject) {
    Object& object = test.Create("Object");
    auto& doomed = object.AddComponent<KeptProbe>();
    EXPECT_EQ(object.GetComponent<KeptProbe>(), &doomed);
    // Starts out as the component itself, so the null at the end can only have been written by
    // OnDestroy; a callback that never ran would fail the test.
    KeptProbe* seen = &doomed;
    doomed.seenWhileDestroyed = &seen;
    runtime.DestroyImmediate(doomed);
    EXPECT_EQ(seen, nullptr);
}

/// Two roots A and B, each with a probe on a child; a change; which probe FindObjectOfType gives then.
struct OfTypeCase {
    const char* name;
    std::function<void(engine::Runtime&, Object& a, Object& b)> change;
    const char* found;  // "A", "B" or "" for none
};

class KeptObjectOfType : public testing::TestWithParam<OfTypeCase> {};

// The lookup runs before the change so that there is a kept answer to go stale; without those
// first calls the later one would search afresh and prove nothing.
TEST_P(KeptObjectOfType, FollowsTheChange) {
    testing_support::TestRuntime test;
    Object& a = test.Create("A");
    Object& b = test.Create("B");
    a.CreateChild("Holder").AddComponent<KeptProbe>();
    b.CreateChild("Holder").AddComponent<KeptProbe>();
    ASSERT_NE(test.runtime.FindObjectOfType<KeptProbe>(), nullptr);
    ASSERT_EQ(test.runtime.FindObjectOfType<KeptProbe>()->GetObject().Parent(), &a) << "the answer is kept";

    GetParam().change(test.runtime, a, b);
    const KeptProbe* found = test.runtime.FindObjectOfType<KeptProbe>();
    // Climbs from the probe's object to its root, because both holders have the same name and only
    // the root tells whose probe was found. With no probe the name stays empty.
    const Object* root = found ? &found->GetObject() : nullptr;
    while (root && root->Parent()) root = root->Parent();
    EXPECT_EQ(root ? root->Name() : std::string(), GetParam().found);
}

// The cases cover the ways an answer can go stale: activity of the object or of a parent,
// destruction at once or at the frame's end, a new order among the roots, a new parent, and a
// probe added after none was left.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptObjectOfType,
    testing::Values(
        OfTypeCase{"Nothing", [](engine::Runtime&, Object&, Object&) {}, "A"},
        OfTypeCase{"FirstRootInactive", [](engine::Runtime&, Object& a, Object&) { a.SetActive(false); }, "B"},
        OfTypeCase{"FirstHolderInactive",
                   [](engine::Runtime&, Object& a, Object&) { a.Find("Holder")->SetActive(false); }, "B"},
        OfTypeCase{"FirstProbeDestroyed",
                   [](engine::Runtime& runtime, Object& a, Object&) {
                       runtime.DestroyImmediate(*a.Find("Holder")->GetComponent<KeptProbe>());
                   },
                   "B"},
        OfTypeCase{"FirstHolderDestroyedAtTheFrameEnd",
                   [](engine::Runtime& runtime, Object& a, Object&) {
                       runtime.Destroy(*a.Find("Holder"));
                       // Destroy takes effect at the end of a frame, so one has to pass before the
                       // answer can change.
                       runtime.Step();
                   },
                   "B"},
        OfTypeCase{"SecondRootMovedFirst", [](engine::Runtime&, Object&, Object& b) { b.SetSiblingIndex(0); }, "B"},
        OfTypeCase{"FirstHolderMovedUnderTheSecond",
                   [](engine::Runtime&, Object& a, Object& b) {
                       // B's own holder becomes a root, so finding it would give the name
                       // "Holder". The expected "B" can therefore come only from the holder that
                       // moves over from A.
                       b.Find("Holder")->SetParent(nullptr);
                       a.Find("Holder")->SetParent(&b);
                   },
                   "B"},
        OfTypeCase{"BothProbesDestroyed",
                   [](engine::Runtime& runtime, Object& a, Object& b) {
                       runtime.DestroyImmediate(*a.Find("Holder"));
                       runtime.DestroyImmediate(*b.Find("Holder"));
                   },
                   ""},
        OfTypeCase{"AProbeAddedEarlier",
                   [](engine::Runtime& runtime, Object& a, Object& b) {
                       // Takes the answer from A to B and then to none before the new probe
                       // appears. It sits on A itself, behind the emptied B in root order, and
                       // must be found all the same.
                       runtime.DestroyImmediate(*a.Find("Holder"));
                       b.SetSiblingIndex(0);
                       runtime.DestroyImmediate(*b.Find("Holder"));
                       a.AddComponent<KeptProbe>();
                   },
                   "A"}),
    [](const testing::TestParamInfo<OfTypeCase>& info) { return info.param.name; });

/// A scene with objects named "Target" under roots A and B; a change; where Find("Target") leads.
struct ByNameCase {
    const char* name;
    std::function<void(engine::Runtime&, Object& a, Object& b)> change;
    const char* found;  // the parent's name of the found object, "" for none
};

class KeptFindByName : public testing::TestWithParam<ByNameCase> {};

// Has the same shape as the lookup by type: ask, change, ask again. A path is asked for as well,
// before the change.
TEST_P(KeptFindByName, FollowsTheChange) {
    testing_support::TestRuntime test;
    Object& a = test.Create("A");
    Object& b = test.Create("B");
    a.CreateChild("Target");
    b.CreateChild("Target");
    ASSERT_EQ(test.runtime.Find("Target"), a.Find("Target"));
    ASSERT_EQ(test.runtime.Find("A/Target"), a.Find("Target"));

    GetParam().change(test.runtime, a, b);
    const Object* found = test.runtime.Find("Target");
    // Both targets are called "Target", so the parent's name tells which one was found. A target
    // without a parent would read as an empty name, just like none at all, so the cases keep
    // theirs under a parent.
    EXPECT_EQ(found && found->Parent() ? found->Parent()->Name() : std::string(), GetParam().found);
}

// Besides activity, destruction and order, a lookup by name has to follow renames in both
// directions: an object that loses the name and another that gains it.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptFindByName,
    testing::Values(
        ByNameCase{"Nothing", [](engine::Runtime&, Object&, Object&) {}, "A"},
        ByNameCase{"Renamed", [](engine::Runtime&, Object& a, Object&) { a.Find("Target")->SetName("Other"); }, "B"},
        ByNameCase{"AnotherRenamedToIt",
                   [](engine::Runtime&, Object& a, Object&) {
                       // The new target is made last but lies under A, so it comes before B's
                       // older one in depth-first order and has to win.
                       a.Find("Target")->SetName("Other");
                       a.CreateChild("Inner").CreateChild("Target");
                   },
                   "Inner"},
        ByNameCase{"Deactivated", [](engine::Runtime&, Object& a, Object&) { a.SetActive(false); }, "B"},
        ByNameCase{"Destroyed",
                   [](engine::Runtime& runtime, Object& a, Object&) { runtime.DestroyImmediate(*a.Find("Target")); },
                   "B"},
        ByNameCase{"FirstTargetInactive",
                   [](engine::Runtime&, Object& a, Object&) { a.Find("Target")->SetActive(false); }, "B"},
        ByNameCase{"ManyOfTheNameTheFirstInactive",
                   [](engine::Runtime&, Object& a, Object& b) {
                       // Leaves fourteen objects of the name, thirteen of them under B, so the
                       // search has many candidates to choose from. The first of them is out of
                       // play through its inactive parent.
                       for (int i = 0; i < 12; ++i) b.CreateChild("Target");
                       a.SetActive(false);
                   },
                   "B"},
        ByNameCase{"ManyOfTheNameOneEarlier",
                   [](engine::Runtime&, Object& a, Object& b) {
                       for (int i = 0; i < 12; ++i) b.CreateChild("Target");
                       // The renamed object gets a child of the old name, created after the
                       // thirteen under B and yet ahead of them in the tree. Taking candidates in
                       // the order of their creation would give "B".
                       a.Find("Target")->SetName("Other");
                       a.Find("Other")->CreateChild("Target");
                   },
                   "Other"},
        ByNameCase{"TheSecondMovedFirst", [](engine::Runtime&, Object&, Object& b) { b.SetSiblingIndex(0); }, "B"},
        ByNameCase{"MovedUnderAnInactiveObject",
                   [](engine::Runtime& runtime, Object& a, Object&) {
                       Object& hidden = runtime.CreateObject("Hidden");
                       // The target stays active itself and is hidden only through its new parent,
                       // so looking at its own flag would not be enough.
                       hidden.SetActive(false);
                       a.Find("Target")->SetParent(&hidden);
                   },
                   "B"},
        ByNameCase{"BothGone",
                   [](engine::Runtime&, Object& a, Object& b) {
                       // Each target drops out for a different reason, one by activity and one by
                       // name, which leaves nothing to find.
                       a.SetActive(false);
                       b.Find("Target")->SetName("Other");
                   },
                   ""}),
    [](const testing::TestParamInfo<ByNameCase>& info) { return info.param.name; });

/// Objects at paths of a small tree; whether the first comes before the second depth first.
struct PrecedesCase {
    const char* a;
    const char* b;
    bool precedes;
};

class KeptDepthFirstOrder : public testing::TestWithParam<PrecedesCase> {};

TEST_P(KeptDepthFirstOrder, FollowsRootsAndChildren) {
    testing_support::TestRuntime test;
    Object& first = test.Create("R1");
    first.CreateChild("A").CreateChild("A1");
    first.CreateChild("B");
    test.Create("R2").CreateChild("C");
    // Splits at the first slash: "R1/A/A1" finds the root R1 and then "A/A1" below it. Without a
    // slash the whole path is the root's name. The result is dereferenced unchecked, so the paths
    // in the table have to exist.
    const auto at = [&](std::string path) {
        const auto slash = path.find('/');
        Object* root = test.runtime.Find(path.substr(0, slash));
        return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
    };
    EXPECT_EQ(test.runtime.Precedes(*at(GetParam().a), *at(GetParam().b)), GetParam().precedes);
}

// A parent comes before its children, and a whole subtree before the next sibling: A1 lies deeper
// than B but goes first because its parent A does. An object does not precede itself.
INSTANTIATE_TEST_SUITE_P(Pairs, KeptDepthFirstOrder,
                         testing::Values(PrecedesCase{"R1", "R1/A", true}, PrecedesCase{"R1/A", "R1", false},
                                         PrecedesCase{"R1/A/A1", "R1/B", true}, PrecedesCase{"R1/B", "R1/A/A1", false},
                                         PrecedesCase{"R1/B", "R2", true}, PrecedesCase{"R2/C", "R1/A/A1", false},
                                         PrecedesCase{"R1/A", "R1/A", false}));

// Both roots are called Panel, so a path may have to be tried from the second when the first leads
// to no active object.
TEST_F(KeptLookupsTest, APathStartsAtTheFirstActiveObjectOfItsNameThatHoldsIt) {
    Object& a = test.Create("Panel");
    Object& b = test.Create("Panel");
    Object& inA = a.CreateChild("Inner").CreateChild("Leaf");
    Object& inB = b.CreateChild("Inner").CreateChild("Leaf");
    EXPECT_EQ(runtime.Find("Panel/Inner/Leaf"), &inA);
    inA.SetActive(false);
    EXPECT_EQ(runtime.Find("Panel/Inner/Leaf"), &inB) << "an inactive end is passed over";
    inA.SetActive(true);
    // Now the leaf itself is active again and its parent is not; the path has to pass it over just
    // the same.
    a.Find("Inner")->SetActive(false);
    EXPECT_EQ(runtime.Find("Panel/Inner/Leaf"), &inB);
    b.Find("Inner")->SetActive(false);
    // Both leaves still exist and are active by their own flags, but each lies below an inactive
    // parent, so there is no answer.
    EXPECT_EQ(runtime.Find("Panel/Inner/Leaf"), nullptr);
    EXPECT_EQ(runtime.Find("Panel/Missing"), nullptr);
}

TEST_F(KeptLookupsTest, TheMainCameraFollowsTagsEnabledFlagsAndActivity) {
    Object& tagged = test.Create("Eye");
    // The same constant serves as the tag here and as an object name below, which sets up one
    // camera for each way of being the main one.
    tagged.SetTag(engine::Camera::MainCameraName);
    auto& byTag = tagged.AddComponent<engine::Camera>();
    auto& byName = test.Create(engine::Camera::MainCameraName).AddComponent<engine::Camera>();
    // A tagged camera is preferred to one that merely has the name.
    EXPECT_EQ(engine::Camera::Main(runtime), &byTag);

    byTag.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(runtime), &byName) << "a disabled camera is not the main one";
    byTag.SetEnabled(true);
    EXPECT_EQ(engine::Camera::Main(runtime), &byTag);
    tagged.SetTag("Untagged");
    EXPECT_EQ(engine::Camera::Main(runtime), &byName) << "by name once the tag is gone";
    byName.GetObject().SetActive(false);
    // The first camera is still enabled and active, but has neither the tag nor the name; the
    // lookup does not settle for just any camera.
    EXPECT_EQ(engine::Camera::Main(runtime), nullptr);
}

TEST_F(KeptLookupsTest, TheMainCameraIsTheFirstTaggedOneInTheSceneWhateverOrderTheyCameIn) {
    Object& holder = test.Create("Holder");
    Object& late = test.Create("Late");
    Object& early = holder.CreateChild("Early");
    for (Object* eye : {&late, &early}) eye->SetTag(engine::Camera::MainCameraName);
    // The later object gets its camera first, so that the order of set-up and the order in the
    // scene disagree. Depth first the scene reads Holder, Early, Late.
    auto& lateCamera = late.AddComponent<engine::Camera>();
    auto& earlyCamera = early.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(runtime), &earlyCamera) << "depth first, not in the order set up";
    // Moves Late in front of Holder; no camera changes, only the order of the roots, and the kept
    // answer has to follow.
    late.SetSiblingIndex(0);
    EXPECT_EQ(engine::Camera::Main(runtime), &lateCamera);
    // A second camera on the same tagged object takes over when the first is destroyed, so neither
    // the object nor its tag changes, only which component is there.
    auto& second = late.AddComponent<engine::Camera>();
    runtime.DestroyImmediate(lateCamera);
    EXPECT_EQ(engine::Camera::Main(runtime), &second) << "a destroyed camera no longer counts";

    Object& batched = test.Create("Batched");
    batched.SetTag(engine::Camera::MainCameraName);
    // Placed first and tagged beforehand, this object would win the moment its camera counted,
    // which lets the check inside the batch show that it does not count yet.
    batched.SetSiblingIndex(0);
    {
        // The batch lasts as long as this variable. The closing brace ends it, so the lookup after
        // the brace sees the new camera.
        engine::Runtime::CreationBatch batch(runtime);
        auto& built = batched.AddComponent<engine::Camera>();
        EXPECT_EQ(engine::Camera::Main(runtime), &second) << "a template's camera counts once it is built";
        static_cast<void>(built);
    }
    EXPECT_EQ(engine::Camera::Main(runtime), batched.GetComponent<engine::Camera>());
}

TEST_F(KeptLookupsTest, TheComponentsOfATypeComeInTheirOrderAndFollowChanges) {
    Object& object = test.Create("Object");
    auto& image = object.AddComponent<engine::Image>();
    // Sits between the two images and must not appear among them, nor disturb their order.
    object.AddComponent<KeptProbe>();
    auto& second = object.AddComponent<engine::Image>();
    EXPECT_EQ(object.GetComponents<engine::Graphic>(), (std::vector<engine::Graphic*>{&image, &second}));
    EXPECT_EQ(object.GetComponents<engine::SpriteTarget>(),
              (std::vector<engine::SpriteTarget*>{&image, &second}));
    runtime.DestroyImmediate(image);
    EXPECT_EQ(object.GetComponents<engine::Graphic>(), std::vector<engine::Graphic*>{&second});

    // Past the number of components kept by bit, each is looked at again.
    Object& crowded = test.Create("Crowded");
    std::vector<KeptProbe*> probes;
    // Attaches 70 probes and, at i = 0, 10 and so on up to 60, seven images: 77 components in all.
    // The images between the probes show that a full look through them still sorts by type and
    // keeps the order.
    for (int i = 0; i < 70; ++i) {
        probes.push_back(&crowded.AddComponent<KeptProbe>());
        if (i % 10 == 0) crowded.AddComponent<engine::Image>();
    }
    EXPECT_EQ(crowded.GetComponents<KeptProbe>(), probes);
    EXPECT_EQ(crowded.GetComponents<engine::Image>().size(), 7u);
    EXPECT_EQ(crowded.GetComponent<KeptProbe>(), probes.front());
}

/// A parent rectangle of 200 x 100 and a child stretched over it less 20 each way; a change; the
/// child's size then.
struct SizeCase {
    const char* name;
    std::function<void(testing_support::TestRuntime&, Object& parent, Object& child)> change;
    Vector2 size;
};

class KeptRectSize : public testing::TestWithParam<SizeCase> {};

// The size is asked for before the change, so that a kept value exists which the change must
// replace.
TEST_P(KeptRectSize, FollowsTheChange) {
    testing_support::TestRuntime test;
    Object& parent = test.Create("Parent");
    parent.AddComponent<engine::RectTransform>().SetSizeDelta({200, 100});
    Object& child = parent.CreateChild("Child");
    auto& rect = child.AddComponent<engine::RectTransform>();
    // With anchors at the parent's corners the size is the parent's plus the delta: 200 - 20 = 180
    // by 100 - 20 = 80.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({-20, -20});
    ASSERT_EQ(rect.Size(), (Vector2{180, 80}));

    GetParam().change(test, parent, child);
    EXPECT_EQ(rect.Size(), GetParam().size);
    EXPECT_EQ(rect.LocalRect().width, GetParam().size.x);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptRectSize,
    testing::Values(
        SizeCase{"Nothing", [](testing_support::TestRuntime&, Object&, Object&) {}, {180, 80}},
        SizeCase{"ParentResized",
                 [](testing_support::TestRuntime&, Object& parent, Object&) {
                     // Only the parent is touched, and the child's size must follow: 300 - 20 =
                     // 280 by 50 - 20 = 30.
                     parent.GetComponent<engine::RectTransform>()->SetSizeDelta({300, 50});
                 },
                 {280, 30}},
        SizeCase{"OwnAnchorsChanged",
                 [](testing_support::TestRuntime&, Object&, Object& child) {
                     // The anchors now span half the parent's width: 0.5 x 200 - 20 = 80. The
                     // height is still 100 - 20 = 80.
                     child.GetComponent<engine::RectTransform>()->SetAnchorMax({0.5f, 1});
                 },
                 {80, 80}},
        SizeCase{"MovedUnderALargerRectangle",
                 [](testing_support::TestRuntime& test, Object&, Object& child) {
                     Object& other = test.Create("Other");
                     other.AddComponent<engine::RectTransform>().SetSizeDelta({400, 400});
                     // The anchors and the delta stay as they were and are applied to the new
                     // parent: 400 - 20 = 380 each way.
                     child.SetParent(&other, false);
                 },
                 {380, 380}},
        SizeCase{"MovedToTheRoots",
                 [](testing_support::TestRuntime&, Object&, Object& child) { child.SetParent(nullptr, false); },
                 {-20, -20}},
        SizeCase{"ParentRectangleDestroyed",
                 [](testing_support::TestRuntime& test, Object& parent, Object&) {
                     // The parent object remains, but without a rectangle there is nothing to
                     // stretch over, so the size is the bare delta. It is negative and is not
                     // raised to zero, the same as for a child moved to the roots.
                     test.runtime.DestroyImmediate(*parent.GetComponent<engine::RectTransform>());
                 },
                 {-20, -20}},
        SizeCase{"GrandparentResizedThroughAStretchedParent",
                 [](testing_support::TestRuntime& test, Object& parent, Object&) {
                     Object& top = test.Create("Top");
                     auto& topRect = top.AddComponent<engine::RectTransform>();
                     topRect.SetSizeDelta({200, 100});
                     parent.SetParent(&top, false);
                     auto& parentRect = *parent.GetComponent<engine::RectTransform>();
                     parentRect.SetAnchors({0, 0}, {1, 1});
                     parentRect.SetSizeDelta({0, 0});
                     // The change happens two levels above the child. The parent has a delta of 0
                     // and takes on 500 x 300, and the child follows with 500 - 20 = 480 by 300 -
                     // 20 = 280. A kept size that watched only the direct parent's own settings
                     // would stay old.
                     topRect.SetSizeDelta({500, 300});
                 },
                 {480, 280}}),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST_F(KeptLookupsTest, SettingTheValuesARectangleHasLeavesItsSubtreeWhereItIs) {
    // Anchors away from the parent's middle make the anchored position differ from the local one, so
    // that placing the child again from its anchored position could round it.
    Object& parent = test.Create("Parent");
    auto& parentRect = parent.AddComponent<engine::RectTransform>();
    parentRect.SetSizeDelta({1136.37f, 640.11f});
    Object& child = parent.CreateChild("Child");
    auto& childRect = child.AddComponent<engine::RectTransform>();
    childRect.SetAnchors({0.13f, 0.71f}, {0.13f, 0.71f});
    // Sets the local position directly, so the anchored one is derived from it; working back from
    // that could change the last digits.
    child.SetLocalPosition({0.1f, 1e-3f, 0});
    int resized = 0;
    parentRect.Resized().Add([&] { ++resized; });

    const engine::Vector3 before = child.LocalPosition();
    // Each setter is handed the value it already has. The comparison below is exact on purpose: a
    // setter that placed the child again could shift it by a rounding step, and one that announced
    // a change would raise the count.
    parentRect.SetPivot(parentRect.Pivot());
    parentRect.SetAnchors(parentRect.AnchorMin(), parentRect.AnchorMax());
    parentRect.SetAnchorMin(parentRect.AnchorMin());
    parentRect.SetAnchorMax(parentRect.AnchorMax());
    parentRect.SetSizeDelta(parentRect.SizeDelta());
    EXPECT_EQ(child.LocalPosition(), before);
    EXPECT_EQ(resized, 0);

    parentRect.SetSizeDelta({100, 100});
    // Shows that the handler was connected all along, so the zero above means silence and not a
    // missing subscription. One change of size raises exactly one call.
    EXPECT_EQ(resized, 1) << "a real change still resizes";
}

}  // namespace
