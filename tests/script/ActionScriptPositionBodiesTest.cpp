// The bodies of the words that place and move objects.
#include "PlayerFixture.h"

#include "engine/RectTransform.h"
#include "engine/TweenRunner.h"
#include "platform/SplineMove.h"
#include "script/CharaFollowObject.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/CharacterFollowSkeletonSlotRot.h"
#include "script/SkeletonSlotFollow.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs single script lines through a TvActionScript and checks where they leave a subject object,
// in place, in tweens, in jumps, on routes and under followers. Three fake battle ports supply
// fixed points and record what the script asks of them; the fixture passes them in and tests
// change their fields to add or remove a member, a boss or a panel. Play() writes the lines into
// section "A", registers the subject as "obj" and steps one frame, so lines at time 0 have run
// before a test checks anything. Jumps are stored, not carried out: a test lands one by calling
// its stored callback. The subject's parent stands at x 100, so a world x of 260 reads as a local
// x of 160.
struct PositionField final : BattleFieldPort {
    // One recorded StartJump call. The object is kept by name, so the record stays readable after
    // the object is destroyed.
    struct Jump {
        std::string object;
        engine::Vector3 target;
        float speed;
        bool removeMoveTweens;
        // The script's landing callback. It stays in the record after a call, so a test can run it
        // late, or twice.
        std::function<void()> land;
    };
    void StartJump(engine::Object& object, engine::Vector3 target, float speed, bool removeMoveTweens,
                   std::function<void()> onLand) override {
        // The object is not moved here, so a change of its position after land() comes from the
        // callback itself.
        jumps.push_back({object.Name(), target, speed, removeMoveTweens, std::move(onLand)});
    }
    std::vector<Jump> jumps;
};

/// The member object is the one named member; its last and pending panel moves go to last and next.
struct PositionParty final : BattlePartyPort {
    bool IsPartyMember(const engine::Object& object) const override { return object.Name() == member; }
    // Gives the same centre whatever section is named; the name is noted in asked, so two requests
    // from section "A" would read "[A][A]".
    std::optional<engine::Vector3> GetBossTargetCenter(const std::string& actionName) const override {
        asked += "[" + actionName + "]";
        return center;
    }
    std::optional<engine::Vector3> GetBossTarget(int32_t index) const override {
        // Indexes count from 0. With the two default entries, 1 gives (300, 40, 0) and 2 gives no
        // point; negative values are turned away before the cast to an unsigned type.
        if (index < 0 || static_cast<std::size_t>(index) >= bossTargets.size()) return std::nullopt;
        return bossTargets[static_cast<std::size_t>(index)];
    }
    std::optional<engine::Vector3> PanelPosition(int32_t panel) const override { return Of(panels, panel); }
    std::optional<engine::Vector3> PanelLocalPosition(int32_t panel) const override { return Of(localPanels, panel); }
    // An object that is not the member gets -1, which is no key in the panel maps, so looking up
    // its panel gives no point either.
    int32_t LastPanelMoveDestination(const engine::Object& object) const override {
        return IsPartyMember(object) ? last : -1;
    }
    int32_t NextPanelMoveDestination(const engine::Object& object) const override {
        return IsPartyMember(object) ? next : -1;
    }
    // Makes the pending move the last one, as a finished panel move would: with the defaults last
    // goes from 4 to 7, while next keeps its 7. The name is recorded so that tests can tell whose
    // move was taken.
    void TakeNextPanelMove(engine::Object& object) override {
        taken.push_back(object.Name());
        last = next;
    }
    // Shared lookup for world and local panel positions; a panel missing from the map gives no
    // value rather than the origin.
    static std::optional<engine::Vector3> Of(const std::map<int32_t, engine::Vector3>& positions, int32_t panel) {
        const auto found = positions.find(panel);
        if (found == positions.end()) return std::nullopt;
        return found->second;
    }
    // Name of the one party member. Clearing it leaves the battle without a member among the named
    // objects, which is how tests take the panels away.
    std::string member = "Owner";
    int32_t last = 4;
    int32_t next = 7;
    std::map<int32_t, engine::Vector3> panels = {{4, {400, -100, 0}}, {7, {420, 0, 0}}};
    // Panel 4 stands 100 further left here than in panels, matching a parent at x 100, so mixing
    // up world and local positions shows in x.
    std::map<int32_t, engine::Vector3> localPanels = {{4, {300, -100, 0}}};
    std::optional<engine::Vector3> center = engine::Vector3{250, 50, 0};
    std::vector<engine::Vector3> bossTargets = {{200, 2, 0}, {300, 40, 0}};
    // Mutable because the const query GetBossTargetCenter writes to it.
    mutable std::string asked;
    std::vector<std::string> taken;
};

// Knows a boss by name alone. With the default empty name none of the fixture's named objects is a
// boss, and the main hit position then has no value.
struct PositionEnemies final : BattleEnemyPort {
    bool IsBoss(const engine::Object& object) const override { return object.Name() == boss; }
    std::optional<engine::Vector3> MainHitWorldPos(const engine::Object& object) const override {
        if (!IsBoss(object)) return std::nullopt;
        return engine::Vector3{500, 60, 4};
    }
    std::string boss;
};

// A body with a fixed hit position, so the "hit" label has known numbers to add to: 7 + 10 and 8 +
// 20 give (17, 28).
struct PositionBody final : CharacterBodyBehaviour {
    engine::Vector3 GetHitLocalPosition() const override { return {7, 8, 0}; }
};

/// The owner "Owner" at world (40, 30, 9) with a body; the subject "Subject" at local (1, 2, 3) under
/// "Field" at (100, 0, 0), which also holds "dm"; "Target" at world (300, 10, 2), registered as "tgt";
/// "SkillStartPos" at (600, -40, 5); a canvas 740 high. The player's own object stands at (-30, 40, 0).
class ActionScriptPositionBodiesTest : public script_test::PlayerFixture {
protected:
    // Builds the scene anew for each test. The base fixture goes first because the runtime and
    // ports set up here rest on it, and the slot-follow state is static, so it is reset before a
    // test counts its not-found entries.
    void SetUp() override {
        PlayerFixture::SetUp();
        SkeletonSlotFollow::Reset();
        // The ports are the fixture's own fields, so a test can change them after this call, even
        // between a jump's start and its landing.
        UsePorts(field, party, enemies);
        owner = &test.Create("Owner");
        owner->SetPosition({40, 30, 9});
        owner->AddComponent<PositionBody>();
        engine::Object& stage = test.Create("Field");
        // The offset of 100 keeps the subject's local and world x apart: local 1 is world 101.
        stage.SetLocalPosition({100, 0, 0});
        stage.CreateChild("dm");
        subject = &stage.CreateChild("Subject");
        subject->SetLocalPosition({1, 2, 3});
        target = &test.Create("Target");
        target->SetPosition({300, 10, 2});
        test.Create("SkillStartPos").SetPosition({600, -40, 5});
        // The height of 740 is what the screen labels rest on: half of it, 370, plus an offset of
        // 20 gives 390 for "screen_up", and -370 + 20 gives -350 for "screen_down".
        test.Create("MainCanvas").AddComponent<engine::RectTransform>().SetSizeDelta({1136, 740});
        // The landing's single line is due at time 5, well after the moment a test counts the
        // landing, so it does not play during the tests.
        Script("PcLand", "[LAND]\n5 self hit_rand\n");
    }
    // Resets the static slot-follow state again so that names reported here do not reach tests of
    // other fixtures in the same process.
    void TearDown() override {
        SkeletonSlotFollow::Reset();
        PlayerFixture::TearDown();
    }
    /// A player whose section "A" holds the lines, with "obj" and "tgt" registered; prepare runs
    /// before the section starts. The time-0 lines have played when it returns.
    TvActionScript& Play(const std::string& lines, const std::function<void(TvActionScript&)>& prepare = {}) {
        // May be called several times in one test: the subject keeps the place, parent and
        // components that the earlier call left, so a test that needs the starting place must
        // restore it.
        TvActionScript& player = Player("[A]\n" + lines, owner);
        // Has to come before LoadAction, because the "default" target is the place where this
        // object stood when the section began.
        player.GetObject().SetPosition({-30, 40, 0});
        if (prepare) prepare(player);
        player.LoadAction("A");
        // Both names are registered before the step below, in which the time-0 lines look them up.
        player.AddObject("obj", *subject);
        player.AddObject("tgt", *target);
        test.Step();
        return player;
    }
    // Looks at the subject alone; tweens on other objects do not count.
    bool Tweening() { return test.runtime.Tweens().IsTweening(*subject); }
    /// Steps through a tween of that many seconds: it runs until its last frame and then has ended.
    void ExpectTweenOf(float seconds) {
        // The tween took its first step in the frame its line played.
        const int frames = static_cast<int>(seconds * FramesPerSecond + 0.5f);
        // At 8 frames a second, 0.5 seconds is 4 frames. Play() used the first, this loop steps
        // frames 2 and 3 with the tween still running, and the step after it is the fourth, which
        // ends it. A tween one frame too short or too long fails one of the two checks.
        for (int frame = 2; frame < frames; ++frame) test.Step();
        EXPECT_TRUE(Tweening());
        test.Step();
        EXPECT_FALSE(Tweening());
    }
    // Counts the direct children of players named "Land", one for each landing script started; the
    // comparison adds 1 or 0.
    int Landings() const {
        int count = 0;
        for (const engine::Object* child : players->Children()) count += child->Name() == "Land";
        return count;
    }
    // Compares with a tolerance because tweened and parent-converted positions carry rounding;
    // tests of values that are set directly compare exactly instead.
    static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    PositionField field;
    PositionParty party;
    PositionEnemies enemies;
    // Plain pointers into the scene SetUp builds. A test that destroys one of these objects must
    // not use its pointer afterwards.
    engine::Object* owner = nullptr;
    engine::Object* subject = nullptr;
    engine::Object* target = nullptr;
};

// One "pos" line and the local position it must leave. A case whose label finds no point expects
// the starting place (1, 2, 3).
struct PositionPosCase {
    // The label and its numbers, put after "0 obj pos " to form the line.
    const char* params;
    bool targets;     // the hit-target list holds "Target"
    bool ownerReady;  // the owner has a body, is a party member and a boss
    engine::Vector3 local;
};

class ActionScriptPositionPos : public ActionScriptPositionBodiesTest,
                                public testing::WithParamInterface<PositionPosCase> {};

// Runs one label with a CreateOffset of (5, 6, 7), so the expected numbers also show which labels
// add that offset and which ignore it.
TEST_P(ActionScriptPositionPos, PlacesTheSubjectByItsLabel) {
    const PositionPosCase& c = GetParam();
    // An owner that is not ready loses its membership and its body, and the boss name stays empty,
    // so labels that need one of the three find no point.
    if (!c.ownerReady) {
        party.member.clear();
        // Destroyed at once, not at the end of a frame, so the body is gone before the line plays.
        test.runtime.DestroyImmediate(*owner->GetComponent<PositionBody>());
    } else {
        enemies.boss = "Owner";
    }
    // Offset and targets are set in the prepare step, before the section loads, so the time-0 line
    // already sees them.
    Play(std::string("0 obj pos ") + c.params + "\n", [&](TvActionScript& player) {
        player.CreateOffset = {5, 6, 7};
        if (c.targets) player.HitTargetList.emplace_back(*target);
    });
    ExpectNear(subject->LocalPosition(), c.local);
}

// "self 10 20" gives world (50, 50), which is local (-50, 50), without the CreateOffset; "world 10
// 20" adds it to all three axes: 10 + 5, 20 + 6 and the subject's depth 3 + 7.
// "boss_target_center" starts at world (250, 50), so 10 20 ends at world (260, 70), local (160,
// 70). "enemy_target_first" is different: the target's (300, 10) plus 10 20 is expected as the
// local position itself, with no 100 taken off.
INSTANTIATE_TEST_SUITE_P(
    Labels, ActionScriptPositionPos,
    testing::Values(
        // The owner's place at the subject's own depth.
        PositionPosCase{"self 10 20", false, true, {-50, 50, 3}},
        PositionPosCase{"world 10 20", false, true, {15, 26, 10}},
        // 50 below, half of the extra 100 of the canvas.
        PositionPosCase{"world_under 10 20", false, true, {15, -24, 10}},
        PositionPosCase{"world_under 0 0", false, true, {5, -44, 10}},
        PositionPosCase{"hit 10 20", false, true, {17, 28, 0}},
        PositionPosCase{"hit 10 20", false, false, {1, 2, 3}},
        PositionPosCase{"line_world 10 20", false, true, {15, -74, 10}},
        PositionPosCase{"line_world 10 20", false, false, {1, 2, 3}},
        PositionPosCase{"enemy_target_first 10 20", true, true, {310, 30, 2}},
        // No target: 200 to the right of the owner, at the subject's depth.
        PositionPosCase{"enemy_target_first 0 0", false, true, {240, 30, 3}},
        PositionPosCase{"boss_target_center 10 20", false, true, {160, 70, 0}},
        PositionPosCase{"boss_hit_null 10 20", false, true, {410, 80, 4}},
        PositionPosCase{"boss_hit_null 10 20", false, false, {1, 2, 3}},
        PositionPosCase{"local 10 20", false, true, {10, 20, 3}},
        // The depth doubles.
        PositionPosCase{"local_add 10 20", false, true, {11, 22, 6}},
        PositionPosCase{"screen_up 10 20", false, true, {10, 390, 3}},
        PositionPosCase{"screen_down 10 20", false, true, {10, -350, 3}},
        PositionPosCase{"target_world tgt 1 2 3", false, true, {201, 12, 5}},
        PositionPosCase{"target_world nobody 1 2 3", false, true, {1, 2, 3}},
        PositionPosCase{"nowhere 10 20", false, true, {1, 2, 3}},
        // A number that does not parse stops the body.
        PositionPosCase{"local ten 20", false, true, {1, 2, 3}}));

// The port is asked once and with the name of the running section. When it has no centre, the
// subject stays where it is.
TEST_F(ActionScriptPositionBodiesTest, BossCentreLabelsAskForTheCurrentSection) {
    // A later line keeps the section running when the first plays.
    Play("0 obj pos boss_target_center 0 0\n5 self hit_rand\n");
    EXPECT_EQ(party.asked, "[A]");
    party.center.reset();
    // The first script moved the subject to local (150, 50, 0), so it is put back to make an
    // unwanted second move visible.
    subject->SetLocalPosition({1, 2, 3});
    Play("0 obj pos boss_target_center 0 0\n");
    EXPECT_EQ(subject->LocalPosition(), (engine::Vector3{1, 2, 3}));
}

// One move line with the time its tween must take and the local position it must reach.
struct PositionMoveCase {
    const char* line;
    bool noBoss;   // the battle has no boss: its targets are the world origin
    engine::Vector3 offset;
    // The expected length, not a copy of the line's number: without a boss point the line says 0.5
    // and the tween takes 1 second.
    float seconds;
    engine::Vector3 local;
};

class ActionScriptPositionMove : public ActionScriptPositionBodiesTest,
                                 public testing::WithParamInterface<PositionMoveCase> {};

// Checks length and end point together. The z stays 3 in the cases below, even where the
// CreateOffset has a z of 7.
TEST_P(ActionScriptPositionMove, TweensTheLocalXAndYOverTheTime) {
    const PositionMoveCase& c = GetParam();
    if (c.noBoss) {
        // Both sources are emptied, since the centre label reads one and the numbered panel labels
        // read the other.
        party.center.reset();
        party.bossTargets.clear();
    }
    Play(std::string(c.line) + "\n", [&](TvActionScript& player) { player.CreateOffset = c.offset; });
    ExpectTweenOf(c.seconds);
    ExpectNear(subject->LocalPosition(), c.local);
}

// A plain move adds to the local place and the CreateOffset: 1 + 10 + 5 and 2 + 20 + 6 give (16,
// 28). moveToOver goes past its goal: 1 + 100 + 30 is 131, and with a fifth parameter of 50 that
// value is used instead, giving 151. "boss_target_panel2" is index 1, world (300, 40), local (200,
// 40). "boss_target_panel4" is index 3, past the two entries, and ends at local (0, 0) after 1
// second. With "world_under" and "default" the end point shows no overrun.
INSTANTIATE_TEST_SUITE_P(
    Targets, ActionScriptPositionMove,
    testing::Values(
        // 50 above, the reverse of the "pos" label.
        PositionMoveCase{"0 obj moveTo easeOutQuad world_under 0 0 1", false, {}, 1, {0, 50, 3}},
        PositionMoveCase{"0 obj moveToOver easeOutQuad 100 0 0.5 30", false, {}, 0.5f, {131, 2, 3}},
        PositionMoveCase{"0 obj moveToOver linear 100 0 0.5 30 50", false, {}, 0.5f, {151, 2, 3}},
        PositionMoveCase{"0 obj moveTo linear 10 20 0.5", false, {5, 6, 7}, 0.5f, {16, 28, 3}},
        PositionMoveCase{"0 obj moveTo easeInOutBounce 10 20 0.5", false, {}, 0.5f, {11, 22, 3}},
        PositionMoveCase{"0 obj moveTo linear boss_target_center 5 5 0.5", false, {}, 0.5f, {155, 55, 3}},
        PositionMoveCase{"0 obj moveTo linear boss_target_center 5 5 0.5", true, {}, 1, {0, 0, 3}},
        PositionMoveCase{"0 obj moveTo linear boss_target_panel2 0 0 0.5", false, {}, 0.5f, {200, 40, 3}},
        PositionMoveCase{"0 obj moveTo linear boss_target_panel4 0 0 0.5", false, {}, 1, {0, 0, 3}},
        // Without p5 the overrun is p4, the time.
        PositionMoveCase{"0 obj moveToOver linear boss_target_panel1 0 0 0.5", false, {}, 0.5f, {100.5f, 2, 3}},
        PositionMoveCase{"0 obj moveToOver linear world_under 0 0 1 40", false, {}, 1, {0, 50, 3}},
        // Where the player's own object stood when the section began.
        PositionMoveCase{"0 obj moveTo linear default 0.5", false, {}, 0.5f, {-30, 40, 3}},
        PositionMoveCase{"0 obj moveToOver linear default 0.5 40", false, {}, 0.5f, {-30, 40, 3}}));

// The tween lasts 4 frames. After the second the line behind the wait, index 2, must not have
// played; the 8 further steps leave ample time for the tween to end and that line to run.
TEST_F(ActionScriptPositionBodiesTest, MoveTweensHoldTheTweenWaitUntilTheyEnd) {
    TvActionScript& player = Play("0 obj moveTo linear 10 0 0.5\n0 obj wait tween\n0 obj pos local 0 0\n");
    test.Step();
    EXPECT_TRUE(Tweening());
    EXPECT_FALSE(Played(player, 2));
    for (int frame = 0; frame < 8; ++frame) test.Step();
    EXPECT_TRUE(Played(player, 2));
    EXPECT_EQ(subject->LocalPosition(), (engine::Vector3{0, 0, 3}));
}

// Works in world space: 101 + 50 gives x 151, and the z goes from 3 to 0, unlike moveTo, which
// keeps the depth.
TEST_F(ActionScriptPositionBodiesTest, MvlxTweensTheWorldPositionToDepthZero) {
    Play("0 obj mvlx 50 0.5\n");
    ExpectTweenOf(0.5f);
    ExpectNear(subject->Position(), {151, 2, 0});
}

// One jump label with the world target, speed and tween flag that must reach StartJump.
struct PositionJumpCase {
    const char* label;
    bool targets;
    engine::Vector3 target;
    float speed;
    bool removeMoveTweens;
};

class ActionScriptPositionJump : public ActionScriptPositionBodiesTest,
                                 public testing::WithParamInterface<PositionJumpCase> {};

// The same line is played twice in one frame, to show that two jumps keep separate callbacks and
// that landing one does not use up the other.
TEST_P(ActionScriptPositionJump, JumpsTheSubjectToTheBattlePointAndLandsOnce) {
    const PositionJumpCase& c = GetParam();
    // Gives the jumper a height of 80 that no battle point has, so a target with y 80 can be told
    // to come from the jumper. It must be set before Play(), whose step starts the jumps.
    subject->SetPosition({50, 80, 1});
    TvActionScript& player = Play(std::string("0 obj jumpTo ") + c.label + "\n0 obj jumpTo " + c.label + "\n",
                                  [&](TvActionScript& p) {
                                      if (c.targets) p.HitTargetList.emplace_back(*target);
                                  });
    ASSERT_EQ(field.jumps.size(), 2u);
    EXPECT_EQ(field.jumps[0].object, "Subject");
    ExpectNear(field.jumps[0].target, c.target);
    EXPECT_EQ(field.jumps[0].speed, c.speed);
    EXPECT_EQ(field.jumps[0].removeMoveTweens, c.removeMoveTweens);
    field.jumps[0].land();
    EXPECT_EQ(Landings(), 1);
    field.jumps[1].land();
    EXPECT_EQ(Landings(), 2);
    const engine::Object* land = players->Find("Land");
    ASSERT_NE(land, nullptr);
    // The landing script runs for the object of the player that ordered the jump, not for the
    // subject that jumped.
    EXPECT_EQ(land->GetComponent<TvActionScript>()->SelfObject(), &player.GetObject());
    EXPECT_EQ(land->GetComponent<TvActionScript>()->CurrentAction(), "LAND");
    // These labels leave the pending panel move alone; that belongs to "next_panel".
    EXPECT_TRUE(party.taken.empty());
}

// "stage" is the place of "SkillStartPos", and "forward" takes x and z from it but y 80 from the
// jumper. "self_panel" is panel 4, the owner's last move. "atk_target" uses the target's x, 300 -
// 200 = 100, and its depth 2.
INSTANTIATE_TEST_SUITE_P(
    Targets, ActionScriptPositionJump,
    testing::Values(PositionJumpCase{"stage", false, {600, -40, 5}, 3000, false},
                    PositionJumpCase{"forward", false, {600, 80, 5}, 3000, false},
                    PositionJumpCase{"self_panel", false, {400, -100, 0}, 3000, true},
                    // 200 short of the target, at the jumper's height.
                    PositionJumpCase{"atk_target", true, {100, 80, 2}, 4000, false}));

// The jump starts towards (400, -100), then the panel moves. The fake field does not move the
// subject, so ending at (410, -90) shows that the landing callback asks for the panel again.
TEST_F(ActionScriptPositionBodiesTest, JumpToTheOwnPanelSnapsToThePanelAsItIsOnLanding) {
    Play("0 obj jumpTo self_panel\n");
    ASSERT_EQ(field.jumps.size(), 1u);
    party.panels[4] = {410, -90, 0};
    field.jumps[0].land();
    EXPECT_EQ(subject->Position(), (engine::Vector3{410, -90, 0}));
}

// The move is taken when the jump lands, for the owner and not for the subject that jumped: last
// becomes 7 and no "Land" object appears.
TEST_F(ActionScriptPositionBodiesTest, JumpToTheNextPanelTakesTheMoveAndPlaysNoLanding) {
    Play("0 obj jumpTo next_panel\n");
    ASSERT_EQ(field.jumps.size(), 1u);
    ExpectNear(field.jumps[0].target, {420, 0, 0});
    EXPECT_FALSE(field.jumps[0].removeMoveTweens);
    field.jumps[0].land();
    EXPECT_EQ(Landings(), 0);
    EXPECT_EQ(party.taken, std::vector<std::string>{"Owner"});
    EXPECT_EQ(party.last, 7);
}

// A label that finds no point; member tells whether the owner is still a party member.
struct PositionNoJumpCase {
    const char* label;
    bool member;
};

class ActionScriptPositionNoJump : public ActionScriptPositionBodiesTest,
                                   public testing::WithParamInterface<PositionNoJumpCase> {};

TEST_P(ActionScriptPositionNoJump, WithoutAPointNothingJumps) {
    // Without a member both panel queries return -1, so the two panel labels have no position to
    // jump to.
    if (!GetParam().member) party.member.clear();
    Play(std::string("0 obj jumpTo ") + GetParam().label + "\n");
    EXPECT_TRUE(field.jumps.empty());
}

INSTANTIATE_TEST_SUITE_P(Labels, ActionScriptPositionNoJump,
                         testing::Values(PositionNoJumpCase{"atk_target", true}, PositionNoJumpCase{"elsewhere", true},
                                         PositionNoJumpCase{"", true}, PositionNoJumpCase{"self_panel", false},
                                         PositionNoJumpCase{"next_panel", false}));

// The callback must work after its section was cancelled and loaded again. Once the subject and
// the player are destroyed, it must do nothing, so the count stays at 1.
TEST_F(ActionScriptPositionBodiesTest, TheLandingOutlivesTheSection) {
    TvActionScript& player = Play("0 obj jumpTo stage\n");
    player.CancelSequence();
    player.LoadAction("A");
    ASSERT_FALSE(field.jumps.empty());
    field.jumps[0].land();
    EXPECT_EQ(Landings(), 1);
    test.runtime.DestroyImmediate(*subject);
    test.runtime.DestroyImmediate(player.GetObject());
    field.jumps[0].land();  // every object it names is gone
    EXPECT_EQ(Landings(), 1);
}

/// Every follow label; the owner carries a slot-follow table without skeleton, which reports every name.
TEST_F(ActionScriptPositionBodiesTest, FollowLabelsSetUpTheirFollowers) {
    owner->AddComponent<SkeletonSlotFollow>();
    Play("0 obj follow skeleton_slot_pos slot_a\n");
    auto* pos = subject->GetComponent<CharacterFollowSkeletonSlotPos>();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->Following(), owner);
    EXPECT_EQ(pos->SlotName(), "slot_a");
    EXPECT_FALSE(pos->NoCheckPosZ());
    // The list grows by one for each slot name looked up, so the counts 1, 2 and 3 also show that
    // the offset labels look up no slot.
    ASSERT_EQ(SkeletonSlotFollow::NotFoundList().size(), 1u);
    EXPECT_NE(SkeletonSlotFollow::NotFoundList()[0].find("slot_a"), std::string::npos);

    Play("0 obj follow skeleton_offset_pos 4 5\n0 obj follow skeleton_slot_pos_not_z slot_b\n");
    EXPECT_EQ(subject->GetComponents<CharacterFollowSkeletonSlotPos>().size(), 1u);
    EXPECT_EQ(pos->Offset(), (engine::Vector3{4, 5, 0}));
    EXPECT_EQ(pos->SlotName(), "slot_b");
    EXPECT_TRUE(pos->NoCheckPosZ());
    EXPECT_EQ(SkeletonSlotFollow::NotFoundList().size(), 2u);

    Play("0 obj follow skeleton_slot_rot slot_c\n0 obj follow skeleton_offset_rot 30\n");
    auto* rot = subject->GetComponent<CharacterFollowSkeletonSlotRot>();
    ASSERT_NE(rot, nullptr);
    EXPECT_EQ(rot->Following(), owner);
    EXPECT_EQ(rot->SlotName(), "slot_c");
    EXPECT_EQ(rot->Angle(), 30);
    EXPECT_EQ(SkeletonSlotFollow::NotFoundList().size(), 3u);
}

// With no slot label before it, an offset label creates the follower itself and leaves it without
// an object or slot name to follow.
TEST_F(ActionScriptPositionBodiesTest, OffsetLabelsAddTheirFollowerWithoutTouchingItsSlot) {
    Play("0 obj follow skeleton_offset_pos_not_z 4 5\n0 obj follow skeleton_offset_rot -15\n");
    const auto* pos = subject->GetComponent<CharacterFollowSkeletonSlotPos>();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->Following(), nullptr);
    EXPECT_EQ(pos->SlotName(), "");
    EXPECT_TRUE(pos->NoCheckPosZ());
    EXPECT_EQ(pos->Offset(), (engine::Vector3{4, 5, 0}));
    ASSERT_NE(subject->GetComponent<CharacterFollowSkeletonSlotRot>(), nullptr);
    EXPECT_EQ(subject->GetComponent<CharacterFollowSkeletonSlotRot>()->Angle(), -15);
    EXPECT_TRUE(SkeletonSlotFollow::NotFoundList().empty());
}

// Whether the playing object is the boss, and whether the follower must then copy the depth.
struct PositionFollowLabelCase {
    bool bossPlayer;
    bool followingZ;
};

class ActionScriptPositionFollowLabel : public ActionScriptPositionBodiesTest,
                                        public testing::WithParamInterface<PositionFollowLabelCase> {};

// Object and offset come out the same in both cases; being the boss changes just the FollowingZ
// flag.
TEST_P(ActionScriptPositionFollowLabel, FollowsTheNamedObjectInDepthUnlessABossPlays) {
    if (GetParam().bossPlayer) enemies.boss = "Player";
    Play("0 obj follow label tgt 4 5\n");
    const auto* follower = subject->GetComponent<CharaFollowObject>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Following(), target);
    EXPECT_EQ(follower->Offset(), (engine::Vector3{4, 5, 0}));
    EXPECT_EQ(follower->FollowingZ, GetParam().followingZ);
}

INSTANTIATE_TEST_SUITE_P(Players, ActionScriptPositionFollowLabel,
                         testing::Values(PositionFollowLabelCase{false, true}, PositionFollowLabelCase{true, false}));

// Compares the component count from before the script, so a follower of whatever type would be
// noticed.
TEST_F(ActionScriptPositionBodiesTest, AnUnknownFollowLabelAddsNothing) {
    const std::size_t components = subject->Components().size();
    Play("0 obj follow nowhere slot_a\n");
    EXPECT_EQ(subject->Components().size(), components);
}

// A route line and the points the walker must pass, its starting point included.
struct PositionPathCase {
    const char* params;
    bool targets;
    std::vector<engine::Vector2> knots;
};

class ActionScriptPositionPath : public ActionScriptPositionBodiesTest,
                                 public testing::WithParamInterface<PositionPathCase> {};

// Reads the route back from the walker's two splines without walking it.
TEST_P(ActionScriptPositionPath, WalksTheRouteInItsFrameToItsEnd) {
    // The bundle has to exist before Play(), which already plays the path_move line. The route
    // starts at (0, 0) and has two more points as children.
    WriteBundle("Download/Prefabs/Pack_PositionLine",
                {Text("route.prefab", R"({"name": "route", "position": [0, 0], "components": [{"type": "RectTransform"}],
                     "children": [{"name": "p1", "position": [100, 50], "components": [{"type": "RectTransform"}]},
                                  {"name": "p2", "position": [200, 0], "components": [{"type": "RectTransform"}]}]})")});
    Play(std::string("0 obj path_move ") + GetParam().params + "\n", [&](TvActionScript& player) {
        if (GetParam().targets) player.HitTargetList.emplace_back(*target);
    });
    const auto* walker = subject->GetComponent<platform::SplineMove>();
    ASSERT_NE(walker, nullptr);
    const std::vector<engine::Vector2>& expected = GetParam().knots;
    // num is the index of the last point, so three points give 2. At a whole number i the splines
    // return point i itself, which lets the loop compare them one by one.
    ASSERT_EQ(walker->SpX.num + 1, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(walker->SpX.culc(static_cast<float>(i)), expected[i].x, 1e-3) << "point " << i;
        EXPECT_NEAR(walker->SpY.culc(static_cast<float>(i)), expected[i].y, 1e-3) << "point " << i;
    }
}

// "local" shifts the route by the subject's place (1, 2), so (100, 50) becomes (101, 52); "world"
// leaves it as stored. For "local_target" the last point is replaced by (300, 10) plus (0, -40),
// which is (300, -30). "world_target" without a target keeps the route's own end.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ActionScriptPositionPath,
    testing::Values(PositionPathCase{"local Pack_PositionLine 480 linear 0", false, {{1, 2}, {101, 52}, {201, 2}}},
                    PositionPathCase{"world Pack_PositionLine 480 linear 0", false, {{0, 0}, {100, 50}, {200, 0}}},
                    // The target's local position plus the offsets ends the walk.
                    PositionPathCase{"local_target Pack_PositionLine 480 linear 0 0 -40", true,
                                     {{1, 2}, {101, 52}, {300, -30}}},
                    PositionPathCase{"world_target Pack_PositionLine 480 linear 0 5 5", false,
                                     {{0, 0}, {100, 50}, {200, 0}}}));

// The second line names an object without a body, which must pass without effect.
TEST_F(ActionScriptPositionBodiesTest, HeadEffectPositionGoesToTheBody) {
    auto& body = subject->AddComponent<PositionBody>();
    Play("0 obj head_effect_pos 3 -4\n0 tgt head_effect_pos 3 -4\n");
    EXPECT_EQ(body.HeadEffectPosition, (engine::Vector3{3, -4, 0}));
}

// By default the world place (101, 2, 3) survives the new parent. With "false" the local numbers
// (1, 2, 3) survive instead, so the subject moves in the world. An unknown name leaves the parent
// as it is.
TEST_F(ActionScriptPositionBodiesTest, ParentKeepsTheWorldPlacementUnlessToldFalse) {
    Play("0 obj parent tgt\n");
    EXPECT_EQ(subject->Parent(), target);
    ExpectNear(subject->Position(), {101, 2, 3});

    engine::Object* field = test.runtime.Find("Field");
    // Puts the subject back under "Field" at its starting place, so the second script again has a
    // real change of parent to make.
    subject->SetParent(field, false);
    subject->SetLocalPosition({1, 2, 3});
    Play("0 obj parent tgt false\n");
    EXPECT_EQ(subject->Parent(), target);
    EXPECT_EQ(subject->LocalPosition(), (engine::Vector3{1, 2, 3}));

    Play("0 obj parent nobody\n");
    EXPECT_EQ(subject->Parent(), target);
}

// The 24 lines are 0.125 seconds apart, one for each frame at 8 frames a second. Each shift is
// measured from the place before it, so the ranges hold for single steps and not for their sum.
TEST_F(ActionScriptPositionBodiesTest, RandPosShiftsWithinBothRanges) {
    std::string lines;
    for (int step = 0; step < 24; ++step) lines += std::to_string(step * 0.125) + " obj rand_pos -5 5 10 20\n";
    // Taken before Play(), because the first line has already shifted the subject when it returns.
    engine::Vector3 before = subject->LocalPosition();
    Play(lines);
    for (int step = 0; step < 24; ++step) {
        const engine::Vector3 shift = subject->LocalPosition() - before;
        EXPECT_GE(shift.x, -5);
        EXPECT_LE(shift.x, 5);
        EXPECT_GE(shift.y, 10);
        EXPECT_LE(shift.y, 20);
        EXPECT_EQ(shift.z, 0);
        before = subject->LocalPosition();
        test.Step();
    }
}

// Equal bounds take the chance out: 1 + 3 is 4 and 2 - 2 is 0, with the depth left at 3.
TEST_F(ActionScriptPositionBodiesTest, RandPosWithEqualBoundsShiftsByThem) {
    Play("0 obj rand_pos 3 3 -2 -2\n");
    EXPECT_EQ(subject->LocalPosition(), (engine::Vector3{4, 0, 3}));
}

}  // namespace
