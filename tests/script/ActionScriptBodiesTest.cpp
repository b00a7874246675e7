// The bodies of the player's own command words and its background world switch.
#include "PlayerFixture.h"

#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/TweenRunner.h"
#include "script/AlplhaLoop.h"
#include "script/BattleEnemyPort.h"
#include "script/BattlePartyPort.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodySkeleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

/// Records what the bodies ask of the field.
struct BodiesField final : script_test::WorldSwitchField {
    // The object is kept by name, so a record stays readable whatever happens to the object.
    struct Jump {
        std::string object;
        engine::Vector3 target;
        float speed;
        bool removeMoveTweens;
    };
    void StartJump(engine::Object& object, engine::Vector3 target, float speed, bool removeMoveTweens,
                   std::function<void()> onLand) override {
        jumps.push_back({object.Name(), target, speed, removeMoveTweens});
        // Kept instead of called: nothing moves here, and the test decides when the jump lands.
        land = std::move(onLand);
    }
    // The list told is inherited from WorldSwitchField, which also writes its world switches
    // there, so the order between the two kinds can be checked.
    void UIOutBoss() override { told.push_back("UIOutBoss"); }
    void SlideInUI(bool stay) override { told.push_back(stay ? "SlideInUI stay" : "SlideInUI"); }
    std::vector<Jump> jumps;
    std::function<void()> land;
};

struct BodiesParty final : BattlePartyPort {
    void RemoveDangerAtAllPanel(engine::Object& attacker) override { told.push_back("danger " + attacker.Name()); }
    void InvokeNextPrismBurstStartActionIfExists() override { told.push_back("next prism"); }
    std::vector<std::string> told;
};

struct BodiesEnemies final : BattleEnemyPort {
    void AddBossChildGauge(engine::Object& owner, const std::string& name, int32_t maximum, const std::string& slot,
                           float offsetX, float offsetY) override {
        // The offsets are cut to whole numbers because to_string on a float would give "10.000000"
        // where the tests expect "10".
        told.push_back("on " + owner.Name() + " " + name + " " + std::to_string(maximum) + " " + slot + " " +
                       std::to_string(static_cast<int>(offsetX)) + " " + std::to_string(static_cast<int>(offsetY)));
    }
    void DestroyBossChildGauges(engine::Object& owner, const std::string& name) override {
        told.push_back("off " + owner.Name() + " " + name);
    }
    std::vector<std::string> told;
};

class ActionScriptBodiesTest : public script_test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The recorders are members of the fixture, so they outlive the test body, and they are in
        // place before a test makes its player.
        UsePorts(field, party, enemies);
    }
    /// A player whose section "A" holds the lines, with the subject registered as "obj"; the section
    /// has started and its time-0 lines have played.
    TvActionScript& Play(const std::string& lines, engine::Object* subject = nullptr) {
        TvActionScript& player = Player("[A]\n" + lines);
        // A new section forgets the registry, so the subject is registered after its start.
        player.LoadAction("A");
        // Without a subject only lines for "self" have an object to act on.
        if (subject) player.AddObject("obj", *subject);
        // The lines at time 0 play in this step, not in LoadAction; that leaves room to register
        // the subject in between.
        test.Step();
        return player;
    }
    /// An object with an image, and a child "Child" with one.
    engine::Object& Pictured(const std::string& name) {
        // The child's image shows whether a word reaches the whole tree or just the object itself.
        engine::Object& object = test.Create(name);
        object.AddComponent<engine::Image>();
        object.CreateChild("Child").AddComponent<engine::Image>();
        return object;
    }
    // Reads the image's own colour, which a CanvasGroup's alpha does not change. The object must
    // have an Image, as the pointer is not checked.
    static float AlphaOf(const engine::Object& object) { return object.GetComponent<engine::Image>()->GetColor().a; }

    BodiesField field;
    BodiesParty party;
    BodiesEnemies enemies;
};

// For accepted words before and after differ, so the change is visible. For the refused "1" both
// are true, which shows that the object keeps its state.
struct BodiesActiveCase {
    const char* param;
    bool before;
    bool after;
    bool error;
};

class ActionScriptBodiesActive : public ActionScriptBodiesTest,
                                 public testing::WithParamInterface<BodiesActiveCase> {};

TEST_P(ActionScriptBodiesActive, ReadsTruthValuesInAnyCaseAndRefusesOthers) {
    engine::Object& subject = test.Create("Subject");
    subject.SetActive(GetParam().before);
    Play(std::string("0 obj active ") + GetParam().param + "\n", &subject);
    EXPECT_EQ(subject.ActiveSelf(), GetParam().after);
    // The text names "1", the one refused parameter, so the accepted cases count 0.
    EXPECT_EQ(Logged("active: \"1\" is not a truth value"), GetParam().error ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Params, ActionScriptBodiesActive,
                         testing::Values(BodiesActiveCase{"True", false, true, false},
                                         BodiesActiveCase{"false", true, false, false},
                                         BodiesActiveCase{"1", true, true, true}));

TEST_F(ActionScriptBodiesTest, AlphaOnASkeletalBodyIsHeldByOneAnimationThatStays) {
    engine::Object& boss = test.Create("Boss");
    boss.AddComponent<CharacterBodySkeleton>();
    // An animation is already running when the alpha word plays, so the test can tell replacing it
    // from adding a second one.
    boss.AddComponent<CharaAlphaAnimationBehaviour>().setData(1, 10, nullptr);
    Play("0 obj alpha 0.3\n1 obj alphaTo 0.3 0.8 1\n", &boss);
    test.Step();
    ASSERT_NE(boss.GetComponent<engine::CanvasGroup>(), nullptr);
    // The alpha is held in a CanvasGroup on the body, not in the colour of an image.
    EXPECT_FLOAT_EQ(boss.GetComponent<engine::CanvasGroup>()->Alpha(), 0.3f);
    ASSERT_EQ(boss.GetComponents<CharaAlphaAnimationBehaviour>().size(), 1u) << "the earlier animation went";
    // The animation must not remove itself at its end, since it is what goes on holding the alpha.
    EXPECT_FALSE(boss.GetComponent<CharaAlphaAnimationBehaviour>()->EndDestroy);
    // The line at 1 fades for 1 second, so it is done 2 seconds into the section; these frames
    // reach past that.
    test.Step(30);
    ASSERT_EQ(boss.GetComponents<CharaAlphaAnimationBehaviour>().size(), 1u) << "alphaTo replaced it, and it stays";
    EXPECT_FLOAT_EQ(boss.GetComponent<engine::CanvasGroup>()->Alpha(), 0.8f);
}

TEST_F(ActionScriptBodiesTest, AlphaOnACanvasGroupFadesTheGroupAndOnAPlainTreeSetsEveryPicture) {
    engine::Object& grouped = Pictured("Grouped");
    grouped.AddComponent<engine::CanvasGroup>();
    engine::Object& plain = Pictured("Plain");
    // Play registers a single subject as "obj", so this test with two objects makes its player by
    // hand, in the same order: load, register, step.
    TvActionScript& player = Player("[A]\n0 g alpha 0.4\n0 p alpha 0.4\n2 g alphaTo 0.5 0 1\n2 p alphaTo 0.5 0 1\n");
    player.LoadAction("A");
    player.AddObject("g", grouped);
    player.AddObject("p", plain);
    test.Step();
    EXPECT_FLOAT_EQ(grouped.GetComponent<engine::CanvasGroup>()->Alpha(), 0.4f);
    // The image stays at 1 while its group is at 0.4; setting both would fade the picture twice.
    EXPECT_FLOAT_EQ(AlphaOf(grouped), 1);
    EXPECT_FLOAT_EQ(AlphaOf(plain), 0.4f);
    EXPECT_FLOAT_EQ(AlphaOf(*plain.Find("Child")), 0.4f);
    StepTo(player, 2);
    // One frame into a fade from 0.5 to 0 over 1 second, the value must lie strictly between the
    // two ends.
    test.Step();
    const float fading = grouped.GetComponent<engine::CanvasGroup>()->Alpha();
    EXPECT_GT(fading, 0) << "the group starts at 0.5 and fades over the time";
    EXPECT_LT(fading, 0.5f);
    // Twice the length of the fade, so both objects have reached 0.
    test.Step(2 * FramesPerSecond);
    EXPECT_FLOAT_EQ(grouped.GetComponent<engine::CanvasGroup>()->Alpha(), 0) << "the group fades, not its pictures";
    EXPECT_FLOAT_EQ(AlphaOf(grouped), 1);
    EXPECT_FLOAT_EQ(AlphaOf(*grouped.Find("Child")), 1);
    EXPECT_FLOAT_EQ(AlphaOf(plain), 0);
    EXPECT_FLOAT_EQ(AlphaOf(*plain.Find("Child")), 0);
}

TEST_F(ActionScriptBodiesTest, EachAlphaLoopAddsALoopAndAnimationResetStopsTweens) {
    engine::Object& subject = Pictured("Subject");
    // Gives animation_reset a tween to stop. The two loops come earlier in the same section and
    // are still there afterwards, so the reset ends tweens and leaves AlplhaLoop components alone.
    subject.GetRuntime().Tweens().Value(subject, 0.0f, 1.0f, engine::TweenSettings{}, [](float) {});
    Play("0 obj alpha_loop 1 1\n0 obj alpha_loop 0.5 0.5\n0 obj animation_reset\n", &subject);
    EXPECT_EQ(subject.GetComponents<AlplhaLoop>().size(), 2u);
    EXPECT_FALSE(subject.GetRuntime().Tweens().IsTweening(subject));
}

// The actor stands at x 100. A target at 40 lies behind it, so it lands at 100, the spot it left;
// a target at 300 lies ahead and is taken as it is.
struct BodiesJumpCase {
    float targetX;
    float landX;
};

class ActionScriptBodiesJump : public ActionScriptBodiesTest, public testing::WithParamInterface<BodiesJumpCase> {};

TEST_P(ActionScriptBodiesJump, GoesForwardOnlyAtItsHeightAndLandsWithALandPlayer) {
    // The section's only line is at 5, so "LAND" is still the current action when it is checked.
    Script("PcLand", "[LAND]\n5 self hit_rand\n");
    TvActionScript& player = Player("[A]\n0 self jump\n", nullptr, "Actor");
    player.GetObject().SetPosition({100, 50, 0});
    player.TargetPosition = {GetParam().targetX, -20, 7};
    player.LoadAction("A");
    test.Step();
    ASSERT_EQ(field.jumps.size(), 1u);
    EXPECT_EQ(field.jumps[0].object, "Actor");
    // The height is the actor's own 50, not the target's -20; x is the larger of the two and z is
    // the target's 7.
    EXPECT_EQ(field.jumps[0].target, (engine::Vector3{GetParam().landX, 50, 7}));
    EXPECT_EQ(field.jumps[0].speed, 2000);
    EXPECT_FALSE(field.jumps[0].removeMoveTweens);
    // The player's own target is moved to the landing point as well, so later readers of it agree
    // with the jump.
    EXPECT_EQ(player.TargetPosition, field.jumps[0].target);
    // Plays the landing by hand; the land player is then looked up among the players.
    field.land();
    engine::Object* land = players->Find("Land");
    ASSERT_NE(land, nullptr);
    // The land player acts for the jumper: its self object is the actor, not the "Land" object
    // that carries it.
    EXPECT_EQ(land->GetComponent<TvActionScript>()->SelfObject(), &player.GetObject());
    EXPECT_EQ(land->GetComponent<TvActionScript>()->CurrentAction(), "LAND");
}

INSTANTIATE_TEST_SUITE_P(Targets, ActionScriptBodiesJump,
                         testing::Values(BodiesJumpCase{40, 100}, BodiesJumpCase{300, 300}));

TEST_F(ActionScriptBodiesTest, LoopFirstRestartsTheSection) {
    // The restart at 1 second plays the line at 0 again, so attacks fall at about 0, 1 and 2
    // seconds: two by 1.5 and three by 2.5.
    TvActionScript& player = Player("[A]\n0 self atk\n1 self loop_first\n");
    int attacks = 0;
    player.Attack = [&attacks] { ++attacks; };
    player.LoadAction("A");
    test.Step();
    EXPECT_EQ(attacks, 1);
    StepTo(player, 1.5f);
    EXPECT_EQ(attacks, 2);
    StepTo(player, 2.5f);
    EXPECT_EQ(attacks, 3);
}

TEST_F(ActionScriptBodiesTest, StopBgmFadesTheMusicOutOver2Point5Seconds) {
    SoundManager& sound = test.Create("SoundManager").AddComponent<SoundManager>();
    // The manager gets a frame of its own before the script asks it for anything.
    test.Step();
    Play("0 self stop_bgm\n");
    const float before = sound.BgmPlayer(sound.CurrentBgmPlayerIndex()).FadeVolume();
    test.Step(FramesPerSecond);
    const float after = sound.BgmPlayer(sound.CurrentBgmPlayerIndex()).FadeVolume();
    // The fade is even, so one second takes 1 / 2.5 = 0.4 off the volume. The difference is
    // compared because Play has already stepped a frame before the first reading.
    EXPECT_NEAR(before - after, 1 / 2.5f, 1e-4f);
}

TEST_F(ActionScriptBodiesTest, BossClearEffectSparesTheOwnObjectAndLoopsOfTheStartRegistry) {
    TvActionScript& player = Player("[A]\n1 self boss_clear_effect\n", nullptr, "Boss");
    engine::Object& created = test.Create("Created");
    engine::Object& startLoop = test.Create("StartLoop");
    engine::Object& loop = test.Create("Loop");
    engine::Object& pooled = test.Create("Pooled");
    engine::Object& local = test.Create("Local");
    player.LoadAction("A");
    // Registered after LoadAction, which empties the registry; the line at 1 then finds the object
    // there.
    player.AddObject("created", created);
    // An entry here protects its object: StartLoop is also among the loops below and still
    // survives.
    player.StartDict().insert_or_assign("start", engine::Ref<engine::Object>(startLoop));
    // One loop of each kind: the player's own object, one held by the start registry and one held
    // by neither. Only the last may be destroyed.
    player.Loops = {engine::Ref<engine::Object>(player.GetObject()), engine::Ref<engine::Object>(startLoop),
                    engine::Ref<engine::Object>(loop)};
    player.DeletePool().emplace_back(pooled);
    player.DeleteEffectList().emplace_back(local);
    StepTo(player, 1.5f);
    for (const char* gone : {"Created", "Loop", "Pooled", "Local"}) EXPECT_EQ(test.runtime.Find(gone), nullptr) << gone;
    EXPECT_NE(test.runtime.Find("StartLoop"), nullptr);
    EXPECT_NE(test.runtime.Find("Boss"), nullptr);
    // The registry is emptied too, so no name is left for an object that has gone.
    EXPECT_TRUE(player.ObjectDict().empty());
    EXPECT_THAT(party.told, ElementsAre("danger Boss"));
}

TEST_F(ActionScriptBodiesTest, GaugesGoOnAndOffTheOwnObject) {
    // The maximum "many" is refused, so g2 never reaches the port, yet the line after it still
    // plays.
    Play("0 self boss_hp_gauge_on g1 1200 slot_a 10 -5\n0 self boss_hp_gauge_on g2 many slot_a 0 0\n"
         "0 self boss_hp_gauge_off g1\n",
         nullptr);
    EXPECT_THAT(enemies.told, ElementsAre("on Player g1 1200 slot_a 10 -5", "off Player g1"));
    EXPECT_EQ(Logged("boss_hp_gauge_on: \"many\" is not an integer"), 1);
}

TEST_F(ActionScriptBodiesTest, BuffAnchorsGoToTheMainBossOrStayWithoutOne) {
    engine::Object& subject = test.Create("Subject");
    engine::Object& buff = subject.CreateChild("Buff");
    engine::Object& debuff = subject.CreateChild("Debuff");
    Play("0 obj boss_buff_effect_pos 10 -10\n", &subject);
    // Without a main boss the anchors keep their place; the word logs and changes nothing.
    EXPECT_EQ(buff.Position(), engine::Vector3{});
    EXPECT_EQ(Logged("finds no \"BossGroup/Default\""), 1);

    // Created only now, as the first Play needs it absent.
    test.Create("BossGroup").CreateChild("Default").SetPosition({300, 200, 5});
    Play("0 obj boss_buff_effect_pos 10 -10\n", &subject);
    // The boss's position plus the offsets: 300 + 10, 200 - 10, and the boss's own z of 5.
    EXPECT_EQ(buff.Position(), (engine::Vector3{310, 190, 5}));
    EXPECT_EQ(debuff.Position(), (engine::Vector3{310, 190, 5}));
}

TEST_F(ActionScriptBodiesTest, PortWordsReachTheirPortsAndPlayerWordsThePlayer) {
    TvActionScript& player = Play("0 self next_prism\n0 self ui_out_boss\n0 self ui_in_boss\n0 self hit_follow\n"
                                  "0 self hit_rand\n0 self target_effect\n0 self atk\n");
    // ElementsAre matches the whole list, so this also shows that hit_rand, target_effect and atk
    // tell the party nothing; the next check does the same for the field.
    EXPECT_THAT(party.told, ElementsAre("next prism"));
    EXPECT_THAT(field.told, ElementsAre("UIOutBoss", "SlideInUI"));
    EXPECT_TRUE(player.m_HitFollow);
}

// Starts with CanvasBg alone; a test that needs both canvases creates CanvasFg itself. The script
// with the "ORB" section and the rectangle of MainCanvas must be there before a switch to shadow.
class ActionScriptBodiesWorld : public ActionScriptBodiesTest {
protected:
    void SetUp() override {
        ActionScriptBodiesTest::SetUp();
        Script("b00025_ACT", "[ORB]\n5 self hit_rand\n");
        test.Create("MainCanvas").AddComponent<engine::RectTransform>().SetSizeDelta({640, 1136});
        test.Create("CanvasBg");
    }
    /// Both canvases switched by the line, as "change_world_shader" does.
    void Switch(TvActionScript& player, const std::string& params) {
        // A valid line supplies the fields, the fourth is replaced by the wanted world, and a
        // second line is made from the result. The last two fields are the centre, x 100 and y
        // 300.
        auto line = TimeSequenceData::Create(0, {"0", "self", "change_world_shader", "", "100", "300"});
        auto fields = line.Value().Data();
        fields[3] = params;
        const auto made = TimeSequenceData::Create(0, fields);
        // Both calls are made even when CanvasFg is absent; that canvas is then passed over.
        player.setBGWorld("CanvasBg", made.Value());
        player.setBGWorld("CanvasFg", made.Value());
    }
    int Orbs() const {
        int count = 0;
        // Adds 1 for each direct child with the orb's name, as a true comparison counts as 1.
        for (const engine::Object* child : players->Children()) count += child->Name() == "world_ORB_Effect";
        return count;
    }
};

TEST_F(ActionScriptBodiesWorld, NormalWhileNormalOnlyMovesTheCentre) {
    TvActionScript& player = Player("[A]\n");
    // Marks the canvas as having a switcher that already shows the normal world.
    field.worlds["CanvasBg"] = true;
    Switch(player, "normal");
    // The x is taken as given and the y is lowered by 248, so 300 becomes 52.
    EXPECT_EQ(field.centers.at("CanvasBg"), (engine::Vector2{100, 300 - 248}));
    EXPECT_TRUE(field.told.empty());
}

TEST_F(ActionScriptBodiesWorld, ShadowWithoutTheForegroundSwitchesOneCanvasAndStartsOneOrb) {
    TvActionScript& player = Player("[A]\n");
    Switch(player, "shadow");
    EXPECT_THAT(field.told, ElementsAre("shadow CanvasBg"));
    // Stops one frame short of the second's delay; the two frames below carry the time past it.
    test.Step(FramesPerSecond - 1);
    EXPECT_EQ(Orbs(), 0) << "a second later";
    test.Step(2);
    EXPECT_EQ(Orbs(), 1);

    // With the foreground present, the next switch tells the field of both canvases, yet the orb
    // is still shared.
    test.Create("CanvasFg");
    Switch(player, "shadow");
    test.Step(FramesPerSecond + 1);
    EXPECT_EQ(Orbs(), 1) << "an orb that exists is kept";

    Switch(player, "normal");
    // Gives the orb's removal a frame to take effect before the count.
    test.Step();
    EXPECT_THAT(field.told, ElementsAre("shadow CanvasBg", "shadow CanvasBg", "shadow CanvasFg", "normal CanvasBg",
                                        "normal CanvasFg"));
    EXPECT_EQ(Orbs(), 0);
}

TEST_F(ActionScriptBodiesWorld, WithoutSwitcherNormalAndWithoutMainCanvasAnySwitchDoNothing) {
    TvActionScript& player = Player("[A]\n");
    Switch(player, "normal");
    EXPECT_TRUE(field.worlds.empty()) << "no switcher is given for normal";
    // Immediate, so that the switch on the next line, with no step in between, no longer finds the
    // canvas.
    test.runtime.DestroyImmediate(*test.runtime.Find("MainCanvas"));
    Switch(player, "shadow");
    EXPECT_TRUE(field.told.empty());
    EXPECT_EQ(Logged("finds no \"MainCanvas\" rectangle"), 1);
}

}  // namespace
