/*
 * Checks the body that plays its motions through a skeleton animation. Boss() gives a body with a
 * loaded skeleton, and the tests then drive it through SetMotion, frame steps and direct slot
 * changes. The first part covers finding slots and reading their position, rotation and colour;
 * the middle covers when a motion restarts, ends or hands over to a queued one, and how the speed
 * is put together; the last covers the hit point and materials. Slot positions depend on an object
 * named "dm" being in the scene, which the fixture creates.
 */
#include "script/CharacterBodySkeleton.h"

#include "SkeletonBodyFixture.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "platform/AnimationState.h"
#include "ui/SceneObjectExtentions.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

struct CharacterBodySkeletonTest : script_test::SkeletonBodyFixture {
    void SetUp() override {
        // This override replaces the base fixture's SetUp, so the base part has to be called by
        // hand.
        SkeletonBodyFixture::SetUp();
        marker = &test.Create("dm");
    }
    engine::Object* marker = nullptr;
};

// Slot positions: the setup pose at the data scale 0.2, the image at the origin, "dm" at the root.
struct SkeletonSlotPlaceCase {
    const char* name;
    bool part;
    float scale;
    const char* hidden;
    engine::Vector3 expected;
};
void PrintTo(const SkeletonSlotPlaceCase& c, std::ostream* out) { *out << c.name << (c.part ? " (part)" : ""); }

class CharacterBodySkeletonSlotPlace : public CharacterBodySkeletonTest,
                                       public testing::WithParamInterface<SkeletonSlotPlaceCase> {};

// The depth is -0.1 for draw index 0 and a further -0.1 for each later index, times the body's
// scale. Index 4 gives -0.5 at scale 1 and -1.0 at scale 2, where the height also doubles from 120
// to 240.
TEST_P(CharacterBodySkeletonSlotPlace, TakesTheBonePositionAndTheDrawDepthTimesTheBodyScale) {
    const SkeletonSlotPlaceCase& c = GetParam();
    CharacterBodySkeleton& body = Boss();
    body.GetObject().SetLocalScale({c.scale, c.scale, c.scale});
    if (*c.hidden) Show(body, c.hidden, false);
    const engine::Vector3 at = body.GetSlotWorldPosition(c.name, c.part);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(at.z, c.expected.z, 1e-4f);
}

// The rows that expect a zero vector are those where no visible slot matches, so zero also serves
// as the answer for "not found".
INSTANTIATE_TEST_SUITE_P(
    Edges, CharacterBodySkeletonSlotPlace,
    testing::Values(SkeletonSlotPlaceCase{"arm_back", false, 1, "", {-50, 140, -0.1f}},   // draw index 0
                    SkeletonSlotPlaceCase{"line1", false, 1, "", {0, 120, -0.5f}},        // draw index 4
                    SkeletonSlotPlaceCase{"line1", false, 2, "", {0, 240, -1.0f}},
                    SkeletonSlotPlaceCase{"hit_null", true, 1, "", {0, 100, -0.7f}},
                    SkeletonSlotPlaceCase{"arm", true, 1, "arm_back", {50, 140, -0.4f}},  // the hidden first is passed over
                    SkeletonSlotPlaceCase{"null_line", true, 1, "", {}},                  // only hidden ones
                    SkeletonSlotPlaceCase{"arm", false, 1, "", {}},                       // no slot of exactly that name
                    SkeletonSlotPlaceCase{"missing", true, 1, "", {}}));

TEST_F(CharacterBodySkeletonTest, WithoutTheMarkerEveryPositionIsZero) {
    CharacterBodySkeleton& body = Boss();
    // The marker is removed after the body was built, so the body has to cope with it vanishing
    // later, in the single name form and in the list form.
    test.runtime.DestroyImmediate(*marker);
    EXPECT_EQ(body.GetSlotWorldPosition("torso", false), engine::Vector3{});
    EXPECT_EQ(body.GetSlotWorldPosition(std::vector<std::string>{"torso"}), engine::Vector3{});
}

TEST_F(CharacterBodySkeletonTest, TheListFormTakesTheFirstNameWithAVisibleSlot) {
    CharacterBodySkeleton& body = Boss();
    // The first name is a hidden slot and the second does not exist, so the search goes on to head
    // and never gets to torso. Depth -0.3 is draw index 2.
    const engine::Vector3 at = body.GetSlotWorldPosition(std::vector<std::string>{"hit_null_line1", "missing", "head", "torso"});
    EXPECT_NEAR(at.y, 170, 1e-3f);
    EXPECT_NEAR(at.z, -0.3f, 1e-4f);
    EXPECT_EQ(body.GetSlotWorldPosition(std::vector<std::string>{"hit_null_line1", "missing"}), engine::Vector3{});
}

TEST_F(CharacterBodySkeletonTest, RotationAndRootBoneFollowTheSkeleton) {
    CharacterBodySkeleton& body = Boss();
    body.SkeletonAnimation()->GetObject().SetLocalPosition({10, 20, 3});
    SkeletonOf(body).FindBone("head")->rotation = 30;
    // Changing a bone's own rotation does not touch its world values; without this call the slot
    // would still report the old pose.
    SkeletonOf(body).UpdateWorldTransform();
    EXPECT_NEAR(body.GetSlotRotation("head").EulerZ(), 30, 1e-3f);
    EXPECT_EQ(body.GetSlotRotation("hit_null_line1"), engine::Quaternion::Identity()) << "a hidden slot";
    // The root bone sits at the skeleton's origin, so it lands exactly where the image object was
    // moved.
    EXPECT_EQ(body.RootBoneWorldPosition(), (engine::Vector3{10, 20, 3}));
}

TEST_F(CharacterBodySkeletonTest, SlotColoursAndAlphaActOnEverySlotOfTheName) {
    CharacterBodySkeleton& body = Boss();
    // Colour and alpha are set separately: SlotColor drops the 0.9 given here and keeps the 0.25
    // from the call before. Several slots can share a name, which is why the loop looks at each
    // match and reports its id.
    body.SlotAlpha("hit_null", 0.25f);
    body.SlotColor("hit_null", {0.5f, 0.4f, 0.3f, 0.9f});
    for (const platform::Slot* slot : body.GetSlotList())
        if (slot->Name() == "hit_null") {
            EXPECT_EQ(slot->color, (engine::Color{0.5f, 0.4f, 0.3f, 0.25f})) << slot->Data().id;
        }
    // Hiding a slot sets its alpha to 0 and keeps its red, green and blue.
    body.SlotVisible("torso", false);
    EXPECT_EQ(body.GetSlotAlpha("torso"), 0);
    EXPECT_EQ(body.GetSlotColor("torso"), (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(body.GetSlotAlpha("missing"), 1);
    EXPECT_EQ(body.GetSlotColor("missing"), engine::Color::White());
    // The reset brings alpha back as well, since hit_null had 0.25 and reads as full white again.
    body.SetSlotColorReset();
    EXPECT_EQ(body.GetSlotColor("hit_null"), engine::Color::White());
}

// The lookups differ in what they accept. GetSlot with a second argument passes over hidden slots,
// GetSlot with the name alone finds them too, and GetSkeletonSlot searches by the attachment shown
// and throws unless exactly one slot shows it.
TEST_F(CharacterBodySkeletonTest, SlotLookupsByNameAttachmentAndList) {
    CharacterBodySkeleton& body = Boss();
    EXPECT_EQ(body.GetSlot("null_line", true), nullptr) << "only hidden slots contain it";
    EXPECT_EQ(body.GetSlot("effect", true)->Name(), "effect_null_head");
    EXPECT_EQ(body.GetSlot("hit_null_line1")->Name(), "hit_null_line1") << "the setup-order form finds hidden slots";
    EXPECT_EQ(body.GetSkeletonSlot("line1_off")->Name(), "line1");
    EXPECT_THROW(body.GetSkeletonSlot("line1_on"), std::runtime_error);
    // Showing this slot makes a second one carry the attachment "hit_null", so the lookup is no
    // longer unique.
    Show(body, "hit_null_down", true);
    EXPECT_THROW(body.GetSkeletonSlot("hit_null"), std::runtime_error) << "two slots show it";
    EXPECT_EQ(body.GetSlotNameList().size(), 19u);
    EXPECT_EQ(body.GetAllSlotNames(), body.GetSlotNameList());
    // The first entry's slot is hidden, so the single form gives "a" and the list form gives "a"
    // and "b".
    const std::vector<SkeletonSlotFollow::SlotFollow> entries{{"", "hit_null_line1", {}, {}}, {"a", "head", {}, {}}, {"b", "torso", {}, {}}};
    EXPECT_EQ(body.GetActiveSkeletonSlotInList(entries)->Tag, "a");
    EXPECT_EQ(body.GetActiveSkeletonSlotListInList(entries).size(), 2u);
}

TEST_F(CharacterBodySkeletonTest, SlotOperationsGiveTheirDefaultsWithoutASkeleton) {
    engine::Object& boss = test.Create("bare");
    // A skeleton animation that was given no data. Setters must do nothing and getters return
    // neutral values; GetSkeletonSlot gives null here, where with a skeleton it throws for a name
    // it cannot find.
    boss.CreateChild("Body").CreateChild("Image").AddComponent<platform::SkeletonAnimation>();
    auto& body = boss.AddComponent<CharacterBodySkeleton>();
    body.SlotAlpha("torso", 0);
    EXPECT_EQ(body.GetSlotAlpha("torso"), 1);
    EXPECT_EQ(body.GetSlot("torso"), nullptr);
    EXPECT_EQ(body.GetSkeletonSlot("torso"), nullptr);
    EXPECT_TRUE(body.GetAllSlotNames().empty());
    EXPECT_EQ(body.GetSlotWorldPosition("torso", false), engine::Vector3{});
    EXPECT_TRUE(body.IsMotionEnd());
}

struct SkeletonMotionRestartCase {
    const char* playing;
    const char* requested;
    bool restarted;
};

class CharacterBodySkeletonRestart : public CharacterBodySkeletonTest,
                                     public testing::WithParamInterface<SkeletonMotionRestartCase> {};

// Asking again for the wait motion already playing leaves its clock running; any other request in
// the table starts from 0. The five steps move the clock off 0 first, so a zero afterwards can
// only mean a restart.
TEST_P(CharacterBodySkeletonRestart, OnlyAPlayingWaitMotionGoesOn) {
    CharacterBodySkeleton& body = Boss();
    body.SetMotion(GetParam().playing, 0);
    test.Step(5);
    body.SetMotion(GetParam().requested, 1.5f);
    EXPECT_EQ(body.getMotionName(), GetParam().requested);
    EXPECT_EQ(body.MotionSecTime() == 0, GetParam().restarted) << body.MotionSecTime();
}

INSTANTIATE_TEST_SUITE_P(Edges, CharacterBodySkeletonRestart,
                         testing::Values(SkeletonMotionRestartCase{"wait", "wait", false},
                                         SkeletonMotionRestartCase{"wait_b", "wait_b", false},
                                         SkeletonMotionRestartCase{"atk", "atk", true},
                                         SkeletonMotionRestartCase{"wait", "atk", true}));

TEST_F(CharacterBodySkeletonTest, ANewMotionShowsItsFirstPoseAtOnceAndStartsAtZero) {
    CharacterBodySkeleton& body = Boss();
    // The second argument is not a start time: the clock reads 0 in spite of the 1.5.
    body.SetMotion("wait_b", 1.5f);
    EXPECT_EQ(body.MotionSecTime(), 0);
    EXPECT_FLOAT_EQ(body.MotionSecTimeLength(), 1.6f);
    // No frame step lies between SetMotion and this lookup, so the slot is visible only if the
    // first pose was applied at once.
    EXPECT_NE(body.GetSlot("hit_null_line3", false), nullptr) << "posed in the same frame";
    EXPECT_FALSE(body.IsMotionEnd());
}

struct SkeletonLoopEndCase {
    float time;
    bool ended;
};

class CharacterBodySkeletonLoopEnd : public CharacterBodySkeletonTest, public testing::WithParamInterface<SkeletonLoopEndCase> {};

// For a loop, IsMotionEnd depends on the position within the current loop, not on the total time.
// The times 3.85 and 3.95 are 1.85 and 1.95 one loop of 2 s later and give the same answers, so
// the result turns true near each loop's end and false again after it.
TEST_P(CharacterBodySkeletonLoopEnd, ALoopEndsInTheLastSevenHundredthsOfEachLoop) {
    CharacterBodySkeleton& body = Boss();
    body.SetMotion("wait", 0);
    body.SetMotionRepeat(true);
    body.SetMotionSecTime(GetParam().time);
    EXPECT_EQ(body.IsMotionEnd(), GetParam().ended);
}

INSTANTIATE_TEST_SUITE_P(Edges, CharacterBodySkeletonLoopEnd,
                         testing::Values(SkeletonLoopEndCase{1.85f, false}, SkeletonLoopEndCase{1.95f, true},
                                         SkeletonLoopEndCase{3.85f, false}, SkeletonLoopEndCase{3.95f, true}));

TEST_F(CharacterBodySkeletonTest, ANonLoopingMotionEndsWhenTheStateReportsItComplete) {
    CharacterBodySkeleton& body = Boss();
    EXPECT_TRUE(body.IsMotionEnd()) << "no motion";
    body.SetMotion("dmg", 0);
    // The motion completes between the 14th and the 16th step; the two checks leave a step of
    // slack on purpose.
    test.Step(14);
    EXPECT_FALSE(body.IsMotionEnd());
    test.Step(2);
    EXPECT_TRUE(body.IsMotionEnd());
    // The body takes its handler off once it was told, so handlers do not pile up from motion to
    // motion.
    EXPECT_EQ(body.SkeletonAnimation()->State()->Complete().Count(), 0u) << "the handler went with its notice";
}

// A stopped or ended body contributes a factor of 0, which wins over all the others. A change of
// the global animation scale reaches the body through UpdateTimeScale, so code that changes the
// scale has to call it.
TEST_F(CharacterBodySkeletonTest, TheSpeedIsTheProductOfItsFactors) {
    CharacterBodySkeleton& body = Boss();
    TimeUtil::SetAnimationTimeScale(2);
    body.SetMotion("atk", 0);
    EXPECT_EQ(body.MotionSpeed(), 2);
    body.MotionStop(true);
    EXPECT_EQ(body.MotionSpeed(), 0);
    body.MotionStop(false);
    EXPECT_EQ(body.MotionSpeed(), 1) << "without the global factor until the next recompute";
    body.UpdateTimeScale();
    EXPECT_EQ(body.MotionSpeed(), 2);
    TimeUtil::SetAnimationTimeScale(1);
    body.UpdateTimeScale();
    EXPECT_EQ(body.MotionSpeed(), 1) << "after a battle speed change";
    body.SetMotionSpeed(0.5f);
    EXPECT_EQ(body.MotionSpeed(), 0.5f);
    body.MotionEnd(true);
    EXPECT_EQ(body.MotionSpeed(), 0);
    // Starting another motion does not lift the hold set by MotionEnd(true).
    body.SetMotion("wait", 0);
    EXPECT_EQ(body.MotionSpeed(), 0) << "held at its end for good";
}

struct SkeletonQueuedCase {
    const char* alias;
    const char* played;
};

class CharacterBodySkeletonQueued : public CharacterBodySkeletonTest, public testing::WithParamInterface<SkeletonQueuedCase> {};

// If the alias table has an entry for the wait motion, a queued "wait" plays that motion instead;
// with no entry it plays "wait" itself. dmg ends after about 15 steps, so it is still playing
// after 10 and has handed over after 20.
TEST_P(CharacterBodySkeletonQueued, AQueuedWaitTakesTheWaitAlias) {
    CharacterBodySkeleton& body = Boss();
    if (*GetParam().alias) body.BossPlayMotionNameList["motion_name_wait"] = GetParam().alias;
    body.SetMotion("dmg", 0);
    body.NextMotion = "wait";
    body.NextMotionRepeat = true;
    test.Step(10);
    EXPECT_EQ(body.getMotionName(), "dmg");
    test.Step(10);
    EXPECT_EQ(body.getMotionName(), GetParam().played);
    EXPECT_TRUE(body.IsPlayNextMotion);
    // The queued repeat flag moves to the new track, then it and the queued name are cleared so
    // that they do not act a second time.
    EXPECT_TRUE(body.TrackEntry()->Loop());
    EXPECT_TRUE(body.NextMotion.empty());
    EXPECT_FALSE(body.NextMotionRepeat);
    // A motion asked for directly, not from the queue, takes the flag back.
    body.SetMotion("atk", 0);
    EXPECT_FALSE(body.IsPlayNextMotion);
}

INSTANTIATE_TEST_SUITE_P(Edges, CharacterBodySkeletonQueued,
                         testing::Values(SkeletonQueuedCase{"wait_b", "wait_b"}, SkeletonQueuedCase{"", "wait"}));

TEST_F(CharacterBodySkeletonTest, AQueuedMotionNeverInterruptsALoop) {
    CharacterBodySkeleton& body = Boss();
    body.SetMotion("wait", 0);
    body.SetMotionRepeat(true);
    body.NextMotion = "atk";
    // Long enough to pass several loop ends. IsMotionEnd turns true near each of them, yet the
    // queued motion has to stay waiting.
    test.Step(150);
    EXPECT_EQ(body.getMotionName(), "wait");
    EXPECT_EQ(body.NextMotion, "atk");
}

// While stepping is on the speed is 0 and the clock stands still. SetStepPlay allows a single
// frame, so three steps move the clock by just one DeltaTime.
TEST_F(CharacterBodySkeletonTest, FrameSteppingLetsOneFramePlayPerStepPlay) {
    CharacterBodySkeleton& body = Boss();
    body.SetMotion("wait", 0);
    test.Step(2);
    body.SetStep(true);
    EXPECT_TRUE(body.Step());
    EXPECT_EQ(body.MotionSpeed(), 0);
    const float before = body.MotionSecTime();
    test.Step(3);
    EXPECT_EQ(body.MotionSecTime(), before);
    body.SetStepPlay(true);
    test.Step(3);
    EXPECT_NEAR(body.MotionSecTime(), before + test.runtime.DeltaTime(), 1e-5f);
    body.SetStep(false);
    EXPECT_EQ(body.MotionSpeed(), 1);
    test.Step();
    EXPECT_GT(body.MotionSecTime(), before + test.runtime.DeltaTime());
}

// The slot is at (200, 200) in the world: the body's (200, 100) plus the slot's height of 100.
// Less the field's (100, 50) that is (100, 150), and the offset (5, 6) makes it (105, 156). For z
// the canvas gives 30, the offset 7, and 10 is taken off: 27.
TEST_F(CharacterBodySkeletonTest, TheHitPointIsTheLiveHitSlotInTheMarkersFrameBeforeTheUi) {
    engine::Object& field = test.Create("Field");
    field.SetLocalPosition({100, 50, 0});
    marker->SetParent(&field, false);
    test.Create("CanvasBeforeUI").SetLocalPosition({0, 0, 30});
    CharacterBodySkeleton& body = Boss();
    body.GetObject().SetLocalPosition({200, 100, 0});
    // Without an entry tagged "hit" the answer is zero and one log line.
    EXPECT_EQ(body.GetHitLocalPosition(), engine::Vector3{});
    EXPECT_EQ(Logged("no shown \"hit_null\" slot tagged \"hit\""), 1) << logged;
    auto* table = body.GetComponent<SkeletonSlotFollow>();
    ASSERT_NE(table, nullptr) << "added with the body";
    // The slot is registered first and its offset then added under the tag "hit", which is the tag
    // the hit point looks for.
    table->SetFollow("hit_null", "hit_null");
    table->SetFollowOffset("hit_null", "hit", {5, 6, 7});
    const engine::Vector3 hit = body.GetHitLocalPosition();
    EXPECT_NEAR(hit.x, 105, 1e-3f);
    EXPECT_NEAR(hit.y, 156, 1e-3f);
    EXPECT_NEAR(hit.z, 27, 1e-3f) << "on the canvas, plus the offset, less 10";
}

TEST_F(CharacterBodySkeletonTest, MaterialColoursGoToTheImagesOwnMaterial) {
    CharacterBodySkeleton& body = Boss();
    EXPECT_EQ(body.GetMaterialColor(), engine::Color::White()) << "no material";
    auto* renderer = body.SkeletonAnimation()->GetObject().GetComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->SetColor("_Color", engine::Color::White());
    material->SetColor("_AddiveColor", engine::Color::Clear());
    material->SetFloat("_Blend", 0);
    // The renderer holds this same material object, so the body's changes can be read back through
    // the local pointer.
    renderer->SetSharedMaterial(material);
    body.SetMaterialColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(body.GetMaterialColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    // The alpha of 1 passed in is stored as 0; only red, green and blue of the additive colour are
    // taken over.
    body.SetMaterialAddiveColor({0.2f, 0.3f, 0.4f, 1});
    EXPECT_EQ(material->GetColor("_AddiveColor"), (engine::Color{0.2f, 0.3f, 0.4f, 0}));
    body.SetMaterialFloat("_Blend", 0.75f);
    EXPECT_EQ(material->GetFloat("_Blend"), 0.75f);
    body.SetMaterialNameColor("_Color", engine::Color::Clear());
    EXPECT_EQ(body.GetMaterialColor(), engine::Color::Clear());
    EXPECT_FALSE(body.IsMotionEndDestroy());
}

TEST_F(CharacterBodySkeletonTest, SetMaterialCopiesTheBundlesMaterialOntoTheBodysOwnRenderer) {
    // Needs real sample bundles, so the test is skipped rather than failed when they cannot be
    // copied in.
    if (!CopySample("Download/Other/Pack_Material")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
    CharacterBodySkeleton& body = Boss();
    // Unlike the colours, which go to the image's renderer, SetMaterial looks for a renderer on
    // the body's own object. There is none yet, so this first call only logs.
    body.SetMaterial("DefaultCharaMaterial");
    EXPECT_EQ(Logged("no mesh renderer for the material DefaultCharaMaterial"), 1) << logged;
    auto& renderer = body.GetObject().AddComponent<engine::MeshRenderer>();
    body.SetMaterial("DefaultCharaMaterial");
    const auto shared = AssetBundleCache::GetMaterial("Download/Other/Pack_Material/DefaultCharaMaterial.mat");
    ASSERT_TRUE(shared);
    ASSERT_TRUE(renderer.SharedMaterial());
    EXPECT_NE(renderer.SharedMaterial(), shared);
    EXPECT_NE(renderer.SharedMaterial()->Name().find("(Clone)"), std::string::npos) << renderer.SharedMaterial()->Name();
    // Changing the clone shows that it does not share its values with the bundle's material, which
    // other bodies may also be copied from.
    renderer.SharedMaterial()->SetColor("_Color", engine::Color::Clear());
    EXPECT_EQ(shared->GetColor("_Color"), engine::Color::White()) << "the bundle's material is untouched";
    body.SetMaterial("NoSuchMaterial");
    EXPECT_EQ(Logged("no material NoSuchMaterial"), 1) << logged;
}

}  // namespace
