// The words that play motions, tint and fade objects and switch pictures, materials and the world.
#include "PlayerFixture.h"
#include "SkeletonBodyFixture.h"

#include "engine/AnimatorController.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/TweenRunner.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaColorAnimationBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotColorAnimation.h"
#include "ui/FadeManager.h"
#include "ui/PostEffectBlur.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/extensions/ScreenFade.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

/// A character body that records what the words ask of it.
class MotionRecordingBody final : public CharacterBodyBehaviour {
public:
    // The start time is cut to a whole number, so 0.75 would be recorded as 0. A plain motion word
    // leaves "motion atk 0".
    void SetMotion(const std::string& motionName, float startTime) override {
        told.push_back("motion " + motionName + " " + std::to_string(static_cast<int>(startTime)));
    }
    // Speed and time keep just the last value and do not enter the told list, so tests that
    // compare the whole list see motions and materials alone.
    void SetMotionSpeed(float speed) override { this->speed = speed; }
    void SetMotionSecTime(float seconds) override { time = seconds; }
    void SetMaterial(const std::string& materialName) override { told.push_back("material " + materialName); }
    std::vector<std::string> told;
    // Empty means that no word has set it, which a plain float could not tell from a value of 0.
    std::optional<float> speed;
    std::optional<float> time;
};

/// "Boss" is a boss with the parts of the test; slots added to parts are recorded.
struct MotionEnemies final : BattleEnemyPort {
    // The name alone decides, so a test makes a boss by calling its object "Boss" and a bystander
    // by calling it anything else.
    bool IsBoss(const engine::Object& object) const override { return object.Name() == "Boss"; }
    std::vector<BossPart> BossParts(const engine::Object& boss) const override {
        return IsBoss(boss) ? parts : std::vector<BossPart>{};
    }
    // The part is recorded as its index in the parts list, not as its label: slot "head" on the
    // second part gives "1 head".
    void AddDamageColorSlot(engine::Object& /*boss*/, std::size_t part, const std::string& slot) override {
        slots.push_back(std::to_string(part) + " " + slot);
    }
    // Each entry is a label and a number. In the cases below a part counts as broken at 0 or less,
    // and the order of the entries matters.
    std::vector<BossPart> parts;
    std::vector<std::string> slots;
};

// Shared ground for the motion, colour and picture words. A test sets the ports' data, builds an
// object, plays a short section on it through PlaySection and reads the result from the object's
// components or from the recording ports.
class ActionScriptMotionBodiesTest : public script_test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The ports are members of the fixture, so a test can still change enemies.parts after
        // this call and the player sees the change.
        UsePorts(field, party, enemies);
        test.runtime.Registry().Add<platform::SkeletonAnimation>("SkeletonAnimation");
    }
    void TearDown() override {
        // The screen fade is set through a free function and does not belong to the fixture, so it
        // is cleared here to keep one test's fade from reaching the next.
        SetScreenFade(nullptr);
        PlayerFixture::TearDown();
    }
    engine::Object& Recorded(const std::string& name) {
        engine::Object& object = test.Create(name);
        object.AddComponent<MotionRecordingBody>();
        return object;
    }
    // The component is dereferenced unchecked, so pass only objects made by Recorded.
    static MotionRecordingBody& BodyOf(const engine::Object& object) { return *object.GetComponent<MotionRecordingBody>(); }
    /// A skeletal character of the sample skeleton, "Body/Image" carrying the skeleton.
    engine::Object& Skeletal(const std::string& name = "Chara") {
        engine::Object& chara = test.Create(name);
        // The names and nesting matter, because the picture is looked up as "Body/Image" under the
        // character.
        chara.CreateChild("Body").CreateChild("Image").AddComponent<platform::SkeletonAnimation>().SetSkeletonData(
            script_test::SkeletonBodyFixture::SampleSkeleton());
        // The body is added last, when the skeleton it works with is already in the tree.
        chara.AddComponent<CharacterBodySkeleton>();
        return chara;
    }
    /// Animators of one-second states "idle" and "atk", in "idle".
    static engine::Animator& Animated(engine::Object& object) {
        auto controller = std::make_shared<engine::AnimatorController>();
        // "idle" comes first and is the state the animator starts in. As the states last one
        // second, a time in seconds equals the normalized time, which lets tests compare the two
        // directly.
        controller->states = {{"idle", nullptr}, {"atk", nullptr}};
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetController(controller);
        return animator;
    }
    /// The boss's set, connected to the player when it is set up.
    static void WithBossSet(engine::Object& own) { own.AddComponent<BossCommandSet>(); }

    script_test::WorldSwitchField field;
    BattlePartyPort party;
    MotionEnemies enemies;
};

// One set of boss parts and the motion that "motion atk" must end up playing with it.
struct MotionBrokenCase {
    std::vector<BattleEnemyPort::BossPart> parts;
    const char* played;
};

class ActionScriptMotionBroken : public ActionScriptMotionBodiesTest,
                                 public testing::WithParamInterface<MotionBrokenCase> {};

TEST_P(ActionScriptMotionBroken, ABossPlaysTheMotionOfItsBrokenParts) {
    enemies.parts = GetParam().parts;
    engine::Object& boss = Recorded("Boss");
    // Both switch lines run at time 0 and the motion at 0.125, so the replacements are in place
    // before the motion is looked up. WithBossSet is needed because the switches are stored in the
    // boss's set.
    PlaySection("0 self boss_break_switch_motion atk atk_a A\n0 self boss_break_switch_motion atk atk_ab A B\n"
         "0.125 obj motion atk\n",
         &boss, &WithBossSet);
    test.Step();
    // Comparing the whole list also proves that the body was told just once, and not first "atk"
    // and then its replacement.
    EXPECT_EQ(BodyOf(boss).told, std::vector<std::string>{std::string("motion ") + GetParam().played + " 0"});
}

// The lookup key is the motion followed by the labels of the broken parts. A at 0 and B at -3 give
// "atkAB" and so atk_ab, while B at 1 is intact and leaves "atkA". With B listed before A the
// plain motion plays, since only "atkAB" was written. No broken part, or no part at all, also
// leaves atk.
INSTANTIATE_TEST_SUITE_P(Parts, ActionScriptMotionBroken,
                         testing::Values(MotionBrokenCase{{{"A", 0}, {"B", -3}}, "atk_ab"},
                                         MotionBrokenCase{{{"A", 0}, {"B", 1}}, "atk_a"},
                                         MotionBrokenCase{{{"B", 0}, {"A", 0}}, "atk"},
                                         MotionBrokenCase{{{"A", 5}}, "atk"},
                                         MotionBrokenCase{{}, "atk"}));

// The labels are joined to the motion without a separator, so "atk ... A B" is stored under
// "atkAB". The third line has the same key as the first, "atkA", and its value replaces atk_a.
TEST_F(ActionScriptMotionBodiesTest, BreakSwitchMotionWritesTheKeysOfTheBossSet) {
    TvActionScript& player = PlaySection("0 self boss_break_switch_motion atk atk_a A\n"
                                  "0 self boss_break_switch_motion atk atk_ab A B\n"
                                  "0 self boss_break_switch_motion atk atk_a2 A\n",
                                  nullptr, &WithBossSet);
    // This has to stop the test, since the next line dereferences the pointer.
    ASSERT_NE(player.BossActioinScript(), nullptr);
    EXPECT_EQ(player.BossActioinScript()->BossBrokenSwitchList,
              (std::map<std::string, std::string>{{"atkA", "atk_a2"}, {"atkAB", "atk_ab"}}));
}

TEST_F(ActionScriptMotionBodiesTest, WithoutABossSetNothingIsWrittenOrReplaced) {
    // Part A is broken, just as in a case that does switch the motion, so the missing boss set is
    // the one reason for atk to play unchanged.
    enemies.parts = {{"A", 0}};
    engine::Object& boss = Recorded("Boss");
    PlaySection("0 self boss_break_switch_motion atk atk_a A\n0.125 obj motion atk\n", &boss);
    test.Step();
    EXPECT_EQ(BodyOf(boss).told, std::vector<std::string>{"motion atk 0"});
}

TEST_F(ActionScriptMotionBodiesTest, ABossQueuesWaitUnlessNoWait) {
    engine::Object& boss = Recorded("Boss");
    // A value left from before shows that the word overwrites the queue instead of filling it only
    // when empty.
    BodyOf(boss).NextMotion = "old";
    PlaySection("0 obj motion atk\n", &boss);
    EXPECT_EQ(BodyOf(boss).NextMotion, "wait");
    EXPECT_TRUE(BodyOf(boss).NextMotionRepeat);
    // The queue holds "wait" from the section before, so the empty result proves that no_wait
    // clears it and does not merely leave it alone.
    PlaySection("0 obj motion atk no_wait\n", &boss);
    EXPECT_EQ(BodyOf(boss).NextMotion, "");
    EXPECT_FALSE(BodyOf(boss).NextMotionRepeat);
    engine::Object& other = Recorded("Other");
    PlaySection("0 obj motion atk\n", &other);
    EXPECT_EQ(BodyOf(other).NextMotion, "") << "only a boss queues";
}

TEST_F(ActionScriptMotionBodiesTest, MotionPlaysAStateOfAnAnimatorInTheTreeBeforeTheBody) {
    engine::Object& animated = Recorded("Animated");
    // The animator sits on a child while the body sits on the object itself, so the test covers
    // both the search down the tree and the precedence over the body.
    engine::Animator& animator = Animated(animated.CreateChild("Child"));
    PlaySection("0 obj motion atk\n", &animated);
    EXPECT_EQ(animator.CurrentStateName(), "atk");
    EXPECT_TRUE(BodyOf(animated).told.empty());
}

// Three cases in order of precedence: a body takes the time and no animator moves, without a body
// the object's own animator jumps, and with in_child the animators below it jump too.
TEST_F(ActionScriptMotionBodiesTest, MotionTimeJumpsTheBodyElseTheOwnAnimatorOrEveryAnimatorInTheTree) {
    engine::Object& chara = Recorded("Chara");
    engine::Animator& childOfChara = Animated(chara.CreateChild("Child"));
    PlaySection("0 obj motion_time 0.75\n", &chara);
    EXPECT_EQ(BodyOf(chara).time, 0.75f);
    EXPECT_LT(childOfChara.NormalizedTime(), 0.5) << "a body takes the time before an animator";

    engine::Object& plain = test.Create("Plain");
    engine::Animator& own = Animated(plain);
    engine::Animator& child = Animated(plain.CreateChild("Child"));
    PlaySection("0 obj motion_time 0.75\n", &plain);
    // The margin leaves room for the time an animator advances by itself while the section plays.
    EXPECT_NEAR(own.NormalizedTime(), 0.75, 0.15);
    EXPECT_LT(child.NormalizedTime(), 0.5) << "without in_child only the own animator";
    // The own animator goes back from about 0.75 to 0.25, so the word sets the time and does not
    // add to it.
    PlaySection("0 obj motion_time 0.25 in_child\n", &plain);
    EXPECT_NEAR(own.NormalizedTime(), 0.25, 0.15);
    EXPECT_NEAR(child.NormalizedTime(), 0.25, 0.15);
    // Jumping in time must not change the state.
    EXPECT_EQ(own.CurrentStateName(), "idle");
}

TEST_F(ActionScriptMotionBodiesTest, SpeedAndMaterialReachTheBody) {
    engine::Object& chara = Recorded("Chara");
    PlaySection("0 obj speed 1.5\n0 obj material EffectAdd\n", &chara);
    EXPECT_EQ(BodyOf(chara).speed, 1.5f);
    // The speed goes through its own setter, so the material is the single entry in the list.
    EXPECT_EQ(BodyOf(chara).told, std::vector<std::string>{"material EffectAdd"});
}

TEST_F(ActionScriptMotionBodiesTest, MotionAliasesPlayOnlyWhenSet) {
    engine::Object& boss = Skeletal("Chara");
    auto& body = *boss.GetComponent<CharacterBodySkeleton>();
    // An alias that was never set plays nothing and does not fall back to a motion of the same
    // name.
    PlaySection("0 obj play_motion_name never\n", &boss);
    EXPECT_EQ(body.getMotionName(), "");
    // The second line rebinds "strike" from atk to dmg before the alias is played at 0.125, so dmg
    // is expected both in the list and as the motion.
    PlaySection("0 obj set_motion_name strike atk\n0 obj set_motion_name strike dmg\n0.125 obj play_motion_name strike\n", &boss);
    test.Step();
    EXPECT_EQ(body.BossPlayMotionNameList.at("strike"), "dmg");
    EXPECT_EQ(body.getMotionName(), "dmg");
}

// On a skeleton the animation component holds the colour after it has arrived, so it must stay
// until another colorTo takes its place.
TEST_F(ActionScriptMotionBodiesTest, ColorToOnASkeletonKeepsOneAnimationThatTheNextReplaces) {
    engine::Object& chara = Skeletal();
    PlaySection("0 obj colorTo 1 0 0 0.25\n", &chara);
    ASSERT_EQ(chara.GetComponents<CharaColorAnimationBehaviour>().size(), 1U);
    EXPECT_FALSE(chara.GetComponent<CharaColorAnimationBehaviour>()->EndDestroy);
    // Four steps run past the 0.25 seconds of the animation, so the count that follows is that of
    // a finished one.
    test.Step(4);
    EXPECT_EQ(chara.GetComponents<CharaColorAnimationBehaviour>().size(), 1U) << "it stays when it has arrived";
    PlaySection("0 obj colorTo 0 1 0 0.25\n", &chara);
    test.Step();
    // The count is still one: the new animation has replaced the old one and not joined it.
    EXPECT_EQ(chara.GetComponents<CharaColorAnimationBehaviour>().size(), 1U);
}

// Unlike on a skeleton, two words on a sprite body run side by side, and each animation is marked
// to destroy itself at its end.
TEST_F(ActionScriptMotionBodiesTest, ColorToOnASpriteBodyAddsAnAnimationThatRemovesItself) {
    engine::Object& chara = test.Create("Sprite");
    chara.AddComponent<CharacterBodyImage>();
    PlaySection("0 obj colorTo 1 0 0 0.25\n0 obj colorTo 0 1 0 0.25\n", &chara);
    const auto animations = chara.GetComponents<CharaColorAnimationBehaviour>();
    // The size must be checked before animations[0] is read below.
    ASSERT_EQ(animations.size(), 2U) << "a running one is not removed first";
    EXPECT_TRUE(animations[0]->EndDestroy);
    test.Step(4);
    EXPECT_TRUE(chara.GetComponents<CharaColorAnimationBehaviour>().empty());
}

// With no character body there is no animation component; a colour tween on the object changes its
// own image and its child's.
TEST_F(ActionScriptMotionBodiesTest, ColorToOnAPlainObjectTweensItsTree) {
    engine::Object& plain = test.Create("Plain");
    auto& own = plain.AddComponent<engine::Image>();
    auto& child = plain.CreateChild("Child").AddComponent<engine::Image>();
    PlaySection("0 obj colorTo 0 0.5 1 0.25\n", &plain);
    EXPECT_TRUE(test.runtime.Tweens().IsTweening(plain, engine::TweenKind::Color));
    test.Step(2);
    EXPECT_EQ(own.GetColor(), (engine::Color{0, 0.5f, 1, 1}));
    // Only red, green and blue come from the word; the alpha stays at 1.
    EXPECT_EQ(child.GetColor(), (engine::Color{0, 0.5f, 1, 1}));
}

TEST_F(ActionScriptMotionBodiesTest, ColorWordsOnTheHitSubjectDoNothing) {
    engine::Object& plain = test.Create("Plain");
    plain.AddComponent<engine::Image>();
    // The last argument hands the object over as the subject "hit" instead of "obj". The object
    // exists and has an image, so the words are skipped because of the subject's name and not for
    // want of a target.
    PlaySection("0 hit colorTo 0 0 0 0.25\n0 hit colorAddTo 0 0 0 0.25\n", &plain, {}, "hit");
    EXPECT_EQ(test.runtime.Tweens().Count(), 0U);
    EXPECT_EQ(plain.GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr);
}

TEST_F(ActionScriptMotionBodiesTest, ColorAddToAddsAnAdditiveAnimation) {
    engine::Object& chara = Skeletal();
    PlaySection("0 obj colorAddTo 0.5 0 0 0.25\n", &chara);
    EXPECT_NE(chara.GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr);
}

// The parameters are the text after the word fade, and active tells whether a fade must still be
// running once the line has played.
struct MotionFadeCase {
    const char* params;
    bool active;
    engine::Color color;  ///< the image's multiplicative colour after the line's frame
};

class ActionScriptMotionFade : public ActionScriptMotionBodiesTest,
                               public testing::WithParamInterface<MotionFadeCase> {};

TEST_P(ActionScriptMotionFade, FadesInOrOutOrOnlySetsTheColour) {
    engine::Object& root = test.Create("FadeManager");
    engine::Object& image = root.CreateChild("Image");
    auto& picture = image.AddComponent<engine::Image>();
    // The fade's colour is read from the material's multiplicative colour and not from the image's
    // own colour, so the picture needs a material that has this property.
    auto material = std::make_shared<engine::Material>();
    material->SetColor(SceneObjectExtentions::MultiplicativeColorProperty, engine::Color::White());
    picture.SetMaterial(std::move(material));
    // The manager is added once its "Image" child is complete. The expectations then reach it
    // through Instance().
    root.AddComponent<FadeManager>();
    PlaySection(std::string("0 self fade ") + GetParam().params + "\n");
    EXPECT_EQ(FadeManager::Instance()->IsActive(), GetParam().active);
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(image), GetParam().color);
}

// With none the colour is set at once and nothing runs: white gives white, while red or no colour
// at all gives black. With out and in a fade is running, and the colour is the one it starts from:
// transparent white for "out black 1", opaque white for "in white 1".
INSTANTIATE_TEST_SUITE_P(Params, ActionScriptMotionFade,
                         testing::Values(MotionFadeCase{"none white", false, engine::Color::White()},
                                         MotionFadeCase{"none red", false, engine::Color::Black()},
                                         MotionFadeCase{"none", false, engine::Color::Black()},
                                         MotionFadeCase{"out black 1", true, {1, 1, 1, 0}},
                                         MotionFadeCase{"in white 1", true, engine::Color::White()}));

// One tree goes through all three words, so each step starts from what the one before left.
// keepAlpha and visible touch only the object's own image, while prefab_visible reaches the
// children and the animator.
TEST_F(ActionScriptMotionBodiesTest, KeepAlphaVisibleAndPrefabVisible) {
    engine::Object& plain = test.Create("Plain");
    auto& own = plain.AddComponent<engine::Image>();
    auto& child = plain.CreateChild("Child").AddComponent<engine::Image>();
    engine::Animator& animator = Animated(plain);
    PlaySection("0 obj keepAlpha 0.25\n", &plain);
    EXPECT_EQ(own.GetColor().a, 0.25f);
    EXPECT_EQ(child.GetColor().a, 1);
    PlaySection("0 obj prefab_visible false\n", &plain);
    EXPECT_EQ(child.GetColor().a, 0);
    EXPECT_FALSE(animator.Enabled());
    // Upper case is accepted. The alpha returns to a full 1 and not to the 0.25 that keepAlpha had
    // set.
    PlaySection("0 obj prefab_visible TRUE\n", &plain);
    EXPECT_EQ(own.GetColor().a, 1);
    EXPECT_TRUE(animator.Enabled());
    PlaySection("0 obj visible false\n", &plain);
    EXPECT_EQ(own.GetColor().a, 0);
    // The child keeps the alpha of 1 from the step before, although its parent is now hidden.
    EXPECT_EQ(child.GetColor().a, 1);
}

// For a character the word switches the "Body/Image" object off and leaves the character itself
// active, unlike the alpha change on a plain object.
TEST_F(ActionScriptMotionBodiesTest, VisibleOnACharacterSwitchesTheImageUnderItsBody) {
    engine::Object& chara = Skeletal();
    engine::Object& image = *chara.Find("Body/Image");
    PlaySection("0 obj visible false\n", &chara);
    EXPECT_FALSE(image.ActiveSelf());
    EXPECT_TRUE(chara.ActiveSelf());
    PlaySection("0 obj visible true\n", &chara);
    EXPECT_TRUE(image.ActiveSelf());
    // A value that is neither true nor false is reported in the log once, with the text as
    // written.
    PlaySection("0 obj visible maybe\n", &chara);
    EXPECT_EQ(Logged("visible: \"maybe\""), 1);
}

// The second line names another slot, yet no second component appears: one behaviour of each kind
// serves the whole character.
TEST_F(ActionScriptMotionBodiesTest, SlotWordsAddTheirBehavioursOnce) {
    engine::Object& chara = Skeletal();
    PlaySection("0 obj slot_alphaTo head 0 0.5\n0 obj slot_alphaTo torso 0 0.5\n"
         "0 obj slot_colorTo head 1 0 0 0.5\n0 obj slot_colorTo torso 1 0 0 0.5\n",
         &chara);
    EXPECT_EQ(chara.GetComponents<SkeletonSlotAlphaAnimation>().size(), 1U);
    EXPECT_EQ(chara.GetComponents<SkeletonSlotColorAnimation>().size(), 1U);
    // An object without a skeletal body gets neither behaviour.
    engine::Object& plain = test.Create("Plain");
    PlaySection("0 obj slot_alphaTo head 0 0.5\n0 obj slot_colorTo head 1 0 0 0.5\n", &plain);
    EXPECT_EQ(plain.GetComponent<SkeletonSlotAlphaAnimation>(), nullptr);
    EXPECT_EQ(plain.GetComponent<SkeletonSlotColorAnimation>(), nullptr);
}

TEST_F(ActionScriptMotionBodiesTest, DamageColorSlotsAppendToTheFirstPartOfTheLabelDuplicatesIncluded) {
    // Label B appears twice so that the test can tell the first match, index 1, from the second,
    // index 2.
    enemies.parts = {{"A", 10}, {"B", 10}, {"B", 10}};
    engine::Object& boss = test.Create("Boss");
    PlaySection("0 obj damage_color_slot B head\n0 obj damage_color_slot B head\n0 obj damage_color_slot C head\n"
         "0 obj damage_color_slot_include_name A arm\n",
         &boss, [](engine::Object& own) {
             // The skeleton goes on the script's own object and the boss has none, so the slot
             // names containing "arm" are found on the former while the slots are added to the
             // latter.
             own.CreateChild("Body").CreateChild("Image").AddComponent<platform::SkeletonAnimation>().SetSkeletonData(
                 script_test::SkeletonBodyFixture::SampleSkeleton());
             own.AddComponent<CharacterBodySkeleton>();
         });
    // The repeated B line is recorded twice, C matches no part and adds nothing, and "arm" expands
    // to two slots on part 0.
    EXPECT_EQ(enemies.slots, (std::vector<std::string>{"1 head", "1 head", "0 arm_back", "0 arm_front"}));
    engine::Object& notBoss = test.Create("Other");
    PlaySection("0 obj damage_color_slot A head\n", &notBoss);
    // The object is not a boss, so the count stays at the four entries from before.
    EXPECT_EQ(enemies.slots.size(), 4U);
}

// The subject is first a child without a body, whose parent's sprite body takes the picture, then
// the sprite itself.
TEST_F(ActionScriptMotionBodiesTest, ChangeImageReachesTheSubjectsOrItsParentsSpriteBody) {
    engine::Object& sprite = test.Create("Sprite");
    sprite.AddComponent<CharacterBodyImage>();
    engine::Object& child = sprite.CreateChild("Child");
    PlaySection("0 obj change_image c00002\n", &child);
    EXPECT_EQ(sprite.GetComponent<CharacterBodyImage>()->CharaName(), "c00002");
    PlaySection("0 obj change_image c00003\n", &sprite);
    EXPECT_EQ(sprite.GetComponent<CharacterBodyImage>()->CharaName(), "c00003");
    engine::Object& plain = test.Create("Plain");
    PlaySection("0 obj change_image c00004\n", &plain);
    // A subject with no sprite body on itself or a parent changes nothing, so the sprite keeps its
    // last picture.
    EXPECT_EQ(sprite.GetComponent<CharacterBodyImage>()->CharaName(), "c00003");
}

TEST_F(ActionScriptMotionBodiesTest, ChangeWorldShaderSwitchesBothCanvasesInOrder) {
    // The centre depends on the size of the main canvas: at a height of 720 the script's y of 60
    // reaches the field as 20, while x stays 10.
    test.Create("MainCanvas").AddComponent<engine::RectTransform>().SetSizeDelta({1136, 720});
    test.Create("CanvasBg");
    test.Create("CanvasFg");
    PlaySection("0 self change_world_shader other 10 60\n");
    // An unknown mode switches no shader but still sets the centre on both canvases.
    EXPECT_TRUE(field.told.empty());
    EXPECT_EQ(field.centers, (std::map<std::string, engine::Vector2>{{"CanvasBg", {10, 20}}, {"CanvasFg", {10, 20}}}));
    PlaySection("0 self change_world_shader shadow 10 60\n");
    EXPECT_EQ(field.told, (std::vector<std::string>{"shadow CanvasBg", "shadow CanvasFg"}));
    // The record is emptied so that the next comparison sees only the calls of the normal mode.
    field.told.clear();
    PlaySection("0 self change_world_shader normal 10 60\n");
    EXPECT_EQ(field.told, (std::vector<std::string>{"normal CanvasBg", "normal CanvasFg"}));
}

// The flags say which cameras exist, and blurred names the one that must get the blur, or is empty
// when neither exists.
struct MotionBlurCase {
    bool main;
    bool gacha;
    const char* blurred;
};

class ActionScriptMotionBlur : public ActionScriptMotionBodiesTest,
                               public testing::WithParamInterface<MotionBlurCase> {};

TEST_P(ActionScriptMotionBlur, AddsABlurToTheMainElseTheGachaCamera) {
    if (GetParam().main) test.Create("MainCamera");
    if (GetParam().gacha) test.Create("GachaCamera");
    PlaySection("0 self circle_blur 30 -40 0.5\n");
    // Both names are checked in every case, so a blur on the second camera as well as the first
    // would fail.
    for (const char* name : {"MainCamera", "GachaCamera"}) {
        engine::Object* camera = test.runtime.Find(name);
        const PostEffectBlur* blur = camera ? camera->GetComponent<PostEffectBlur>() : nullptr;
        EXPECT_EQ(blur != nullptr, std::string(name) == GetParam().blurred) << name;
        // A camera that is missing or rightly without a blur has nothing more to compare.
        if (!blur) continue;
        EXPECT_EQ(blur->Center(), (engine::Vector2{30, -40}));
        EXPECT_EQ(blur->BlurMainTime(), 0.5f);
    }
}

// With both cameras the main one wins, with only the gacha camera that one is used, and with none
// the word must do nothing.
INSTANTIATE_TEST_SUITE_P(Cameras, ActionScriptMotionBlur,
                         testing::Values(MotionBlurCase{true, true, "MainCamera"}, MotionBlurCase{false, true, "GachaCamera"},
                                         MotionBlurCase{false, false, ""}));

}  // namespace
