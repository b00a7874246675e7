// A stun and its no-stun window on hand-built combatants: no stacking, the member's panel marked and
// freed, the stun time, the early release, an enemy stunned again at once, a boss whose stun-target part
// is broken, and the wait while a skill of the party runs.
#include "../battle_party/PcMemberFixture.h"

#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/EnemyData.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/StunCondition.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossParts.h"
#include "engine/Asset.h"
#include "script/CharacterStatus.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryMonsterBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Turns seconds into expected frame counts, so it has to match the time one test.Step() advances:
// a 1 second stun is expected to last about 30 steps.
constexpr int StunFramesPerSecond = 30;

class StunConditionTest : public pc_member_testing::PcMemberFixture {
protected:
    // The clock and the session data are reset before any object is built, so nothing left by an
    // earlier test reaches the conditions.
    void SetUp() override {
        TimeUtil::Reset();
        TemporaryData::Reset();
        conditions = &test.Create("FormationPanelCondition").AddComponent<FormationPanelCondition>();
        member = &AddMember("Member", false);
        // Ties the member's status to the fixture's record, which is where the tests read the stun
        // flag and the stun time.
        member->AddComponent<CharacterStatus>().AttachReferenceDataObject(record);
        // Panel 5 is the member's last panel, so a stun without a pending move is expected to mark
        // panel 5.
        record->SetLastPanelMoveData(PcMoveData({}, 5));
    }
    // The boss tests push rows into the session's monster list; the reset keeps them from the next
    // test.
    void TearDown() override { TemporaryData::Reset(); }
    // WaitTime is set after the component is added but before the caller's next step, so the stun
    // starts with the given seconds and not with its default.
    StunCondition& Stun(engine::Object& object, float seconds = 1) {
        auto& stun = object.AddComponent<StunCondition>();
        stun.WaitTime = seconds;
        return stun;
    }
    bool Failed(int32_t panel) const { return conditions->IsFailure(panel); }
    // Tests the condition before stepping, so a condition that already holds gives 0. Reaching the
    // limit does not fail by itself: it returns the limit, 300 frames by default, and the caller's
    // check of the count has to catch it. The 6 second window, 180 frames, fits below that.
    template <typename Test> int StepUntil(Test done, int limit = 10 * StunFramesPerSecond) {
        int frames = 0;
        while (!done() && frames < limit) {
            test.Step();
            ++frames;
        }
        return frames;
    }

    FormationPanelCondition* conditions = nullptr;
    engine::Object* member = nullptr;
};

TEST_F(StunConditionTest, AStunMarksTheMemberRunsItsTimeAndLeavesTheWindow) {
    Stun(*member, 1);
    test.Step();
    EXPECT_TRUE(record->IsStun());
    // After the first step the stun is flagged but its time is still the full second; the panel is
    // checked one step later.
    EXPECT_FLOAT_EQ(record->StunTime(), 1);
    test.Step();
    EXPECT_TRUE(Failed(5));
    const int frames = StepUntil([&] { return !record->IsStun(); });
    EXPECT_NEAR(frames, StunFramesPerSecond, 2);
    EXPECT_LT(record->StunTime(), 0.05f);
    EXPECT_FALSE(Failed(5));
    // The window is already on the member in the frame in which the stun flag drops, leaving no
    // frame in which a new stun could slip in between.
    auto* window = member->GetComponent<DisableStunTimeCondition>();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->EndTime, 6);
    // The finished stun component is looked for only after one more step, since its removal is not
    // expected within the frame that ends the stun.
    test.Step();
    EXPECT_EQ(member->GetComponent<StunCondition>(), nullptr);
    const int windowFrames = StepUntil([&] { return !member->GetComponent<DisableStunTimeCondition>(); });
    EXPECT_NEAR(windowFrames, 6 * StunFramesPerSecond, 2);
    // The record keeps the elapsed window time, about 6 seconds, after the window component itself
    // has gone.
    EXPECT_NEAR(record->DisableStunTime(), 6, 0.05f);
}

TEST_F(StunConditionTest, AStunOnAStunnedStatusGoesAndDoesNotExtendTheTime) {
    Stun(*member, 1);
    test.Step(10);
    // About two thirds of a second remain here. Had the second stun replaced or extended the
    // first, the time read below would be near 5 and not smaller than this.
    const float left = record->StunTime();
    Stun(*member, 5);
    test.Step(2);
    EXPECT_EQ(member->GetComponents<StunCondition>().size(), 1u);
    EXPECT_LT(record->StunTime(), left);
}

// One move state and the panel it should mark. A move of -1 stands for no panel, and a marked
// value of 0 means that none is marked.
struct StunPanelCase {
    int32_t pending;
    int32_t last;
    int32_t marked;
};

class StunConditionPanel : public StunConditionTest, public testing::WithParamInterface<StunPanelCase> {};

TEST_P(StunConditionPanel, TheMovingMembersPendingPanelIsMarkedElseItsLastAndWithNeitherNone) {
    const StunPanelCase& row = GetParam();
    status->SetNextPanelMoveData(PcMoveData({}, row.pending));
    record->SetLastPanelMoveData(PcMoveData({}, row.last));
    auto& stun = Stun(*member, 1);
    test.Step(2);
    EXPECT_EQ(stun.Target(), row.marked);
    // Checks the whole range, so a stray mark on another panel fails too. With marked at 0 no
    // panel from 1 to 9 matches, and the loop then demands that none is marked.
    for (int32_t panel = 1; panel <= 9; ++panel) EXPECT_EQ(Failed(panel), panel == row.marked) << panel;
    StepUntil([&] { return !record->IsStun(); });
    for (int32_t panel = 1; panel <= 9; ++panel) EXPECT_FALSE(Failed(panel)) << panel;
}

// The rows cover a pending 6 winning over a last 5, a last 5 used when nothing is pending, and
// neither being set.
INSTANTIATE_TEST_SUITE_P(Moves, StunConditionPanel,
                         testing::Values(StunPanelCase{6, 5, 6}, StunPanelCase{-1, 5, 5}, StunPanelCase{-1, -1, 0}));

TEST_F(StunConditionTest, AnEarlyReleaseFreesThePanelAtOnceAndGivesTheFullWindow) {
    auto& stun = Stun(*member, 5);
    test.Step(10);
    ASSERT_TRUE(Failed(5));
    // Called directly, about ten frames into a 5 second stun. The flag, the panel and the window
    // are checked before any further step, so the release must do its work inside this call.
    stun.PcStunRecover();
    EXPECT_FALSE(record->IsStun());
    EXPECT_FALSE(Failed(5));
    ASSERT_NE(member->GetComponent<DisableStunTimeCondition>(), nullptr);
    // The window is the full 6 seconds however little of the stun had run.
    EXPECT_FLOAT_EQ(member->GetComponent<DisableStunTimeCondition>()->EndTime, 6);
    test.Step();
    EXPECT_EQ(member->GetComponent<StunCondition>(), nullptr);
}

TEST_F(StunConditionTest, AMemberDestroyedWhileStunnedFreesItsPanel) {
    Stun(*member, 5);
    test.Step(2);
    ASSERT_TRUE(Failed(5));
    // Some 5 seconds of stun are left, so a panel freed one step later can come only from the
    // destruction and not from the time running out.
    test.runtime.Destroy(*member);
    test.Step();
    EXPECT_FALSE(Failed(5));
}

TEST_F(StunConditionTest, AnEnemyGetsNoWindowAndCanBeStunnedAgainAtOnce) {
    engine::Object& enemy = test.Create("Enemy");
    auto& data = enemy.AddComponent<EnemyData>();
    TemporaryMonsterBase row;
    row.hp = 100;
    data.Data = std::make_shared<TemporaryBattleMonster>(row);
    data.Data->SetHp(100);
    Stun(enemy, 0.5f);
    test.Step();
    EXPECT_TRUE(data.Data->IsStun());
    StepUntil([&] { return !data.Data->IsStun(); });
    // Gives the ended stun a frame to leave the enemy, so that the next one is not taken for a
    // second stun on a stunned status.
    test.Step();
    EXPECT_EQ(enemy.GetComponent<DisableStunTimeCondition>(), nullptr);
    EXPECT_EQ(enemy.GetComponent<StunCondition>(), nullptr);
    Stun(enemy, 0.5f);
    test.Step();
    EXPECT_TRUE(data.Data->IsStun());
    // Formation panels belong to the party: a stunned enemy must not mark any.
    for (int32_t panel = 1; panel <= 9; ++panel) EXPECT_FALSE(Failed(panel)) << panel;
}

TEST_F(StunConditionTest, TheStunTimeWaitsWhileAPartySkillRuns) {
    auto& party = test.Create("BattleParty").AddComponent<BattlePartyBehaviour>();
    bool skillEnds = false;
    // The coroutine takes the flag as a parameter because a lambda's captures would die with the
    // temporary closure, while its parameters live on in the coroutine frame. The flag itself
    // outlives the routine's use of it in this test.
    party.StartRootEnumerator(
        [](bool& ends) -> engine::Routine {
            while (!ends) co_await engine::NextFrame{};
        }(skillEnds),
        BattlePartyBehaviour::SkillTag);
    test.Step();
    Stun(*member, 0.5f);
    // Sixty frames are four times the stun's fifteen, so a stun time that ran during the skill
    // would have ended by now.
    test.Step(2 * StunFramesPerSecond);
    EXPECT_TRUE(record->IsStun());
    EXPECT_FLOAT_EQ(record->StunTime(), 0.5f) << "not running";
    EXPECT_FALSE(Failed(5));
    skillEnds = true;
    const int frames = StepUntil([&] { return !record->IsStun(); });
    // Fifteen frames of stun plus about three until the end of the skill is noticed: 16 to 20 are
    // accepted.
    EXPECT_NEAR(frames, StunFramesPerSecond / 2 + 3, 2) << "the skill's end is seen a few frames later";
}

// A part with hit points left takes the stun itself; at 0 it counts as broken and the body takes
// it.
struct StunBossCase {
    const char* name;
    int32_t partHp;
    bool partTakesIt;
};

class StunConditionBoss : public StunConditionTest, public testing::WithParamInterface<StunBossCase> {};

TEST_P(StunConditionBoss, ALivingStunTargetPartTakesStunAndWindowABrokenOnePassesThemToTheBody) {
    const StunBossCase& row = GetParam();
    TemporaryMonsterBase base;
    base.hp = 1000;
    // The row has to be in the session's list before the boss is created, because Create is given
    // just its id, 700.
    TemporaryData::BattleData().monsterBaseList.push_back(
        TemporaryMonsterBase(700, 1, "boss", 1, "b1", 1, "stun_boss", 1000, 300, 40, 80, 30, 1, 2, 10, 25, 15, 1, 0));
    auto boss = TemporaryBattleBoss::Create(700);
    ASSERT_TRUE(boss);
    auto part = std::make_shared<TemporaryBattleBossParts>(
        base, std::make_shared<MasterBossParts>(1, "", "p1", 0, "", "", "", "", 1, 10, 0, 1, 100, 0, 0, 0.0f, 0));
    part->SetMaxHp(100);
    part->SetHp(row.partHp);
    engine::Object& body = test.Create("Boss");
    engine::Object& lane = test.Create("Lane1");
    auto& data = lane.AddComponent<BossData>();
    data.mainData = boss;
    data.partsData = part;
    // Links the lane to the body object, which is the way the stun of a broken part gets from the
    // lane to the body.
    lane.AddComponent<BossDamage>().SetBossObject(&body);
    Stun(lane, 0.5f);
    test.Step();
    // Picks the two roles through the common base class, so the same checks serve both cases. The
    // cast gives the conditional operator one type for its two branches.
    TemporaryBattleStatusBase& stunned = row.partTakesIt ? static_cast<TemporaryBattleStatusBase&>(*part) : *boss;
    TemporaryBattleStatusBase& spared = row.partTakesIt ? static_cast<TemporaryBattleStatusBase&>(*boss) : *part;
    EXPECT_TRUE(stunned.IsStun());
    EXPECT_FALSE(spared.IsStun());
    StepUntil([&] { return !stunned.IsStun(); });
    // The window follows the stun: it sits on the lane when the part was stunned, on the body when
    // the boss was.
    EXPECT_EQ(lane.GetComponent<DisableStunTimeCondition>() != nullptr, row.partTakesIt);
    EXPECT_EQ(body.GetComponent<DisableStunTimeCondition>() != nullptr, !row.partTakesIt);
}

INSTANTIATE_TEST_SUITE_P(Parts, StunConditionBoss,
                         testing::Values(StunBossCase{"living", 50, true}, StunBossCase{"broken", 0, false}),
                         [](const testing::TestParamInfo<StunBossCase>& info) { return std::string(info.param.name); });

// One kind of combatant with the section that holds its stun back and the section that lets the
// time run.
struct StunWaitCase {
    const char* name;
    bool boss;
    /// The section the stunned one plays when the stun comes, then the one it goes on to.
    const char* busy;
    const char* free;
};

class StunConditionWait : public StunConditionTest, public testing::WithParamInterface<StunWaitCase> {};

// A boss finishes its action (until "WAIT"), an attacking enemy its attack ("ATK"), before the stun
// time runs.
TEST_P(StunConditionWait, HoldsTheStunTimeUntilTheSectionEnds) {
    const StunWaitCase& row = GetParam();
    // Hides the fixture's status inside this test; here it is the stunned boss or monster.
    std::shared_ptr<TemporaryBattleStatusBase> status;
    engine::Object& stunned = test.Create("Stunned");
    TvActionScript* script = nullptr;
    if (row.boss) {
        TemporaryData::BattleData().monsterBaseList.push_back(
            TemporaryMonsterBase(701, 1, "boss", 1, "b1", 1, "stun_wait", 1000, 300, 40, 80, 30, 1, 2, 10, 25, 15, 1, 0));
        auto boss = TemporaryBattleBoss::Create(701);
        ASSERT_TRUE(boss);
        engine::Object& body = test.Create("Boss");
        // A boss plays its actions on the body object, whereas the enemy below carries the script
        // on the stunned object itself.
        script = &body.AddComponent<TvActionScript>();
        stunned.AddComponent<BossData>().mainData = boss;
        stunned.AddComponent<BossDamage>().SetBossObject(&body);
        status = boss;
    } else {
        // Hides the test's parameter of the same name up to the end of this block.
        TemporaryMonsterBase row;
        row.hp = 100;
        auto monster = std::make_shared<TemporaryBattleMonster>(row);
        monster->SetHp(100);
        stunned.AddComponent<EnemyData>().Data = monster;
        script = &stunned.AddComponent<TvActionScript>();
        status = monster;
    }
    // Sections that last ten seconds, so that each holds until the next is played.
    engine::TextAsset text;
    text.bytes = "[ATK]\n10 self play_se a\n[ATK01]\n10 self play_se a\n[WAIT]\n10 self play_se a\n"
                 "[MOVE]\n10 self play_se a\n";
    // The sections are loaded under this name before Setup asks for them by the same name.
    test.Create("TvActionScriptResource").AddComponent<TvActionScriptResource>().Load("stun_sections", &text);
    script->Setup("stun_sections", nullptr);
    test.Step();
    script->LoadAction(row.busy);
    ASSERT_EQ(script->CurrentAction(), row.busy);
    Stun(stunned, 0.5f);
    // Thirty frames are twice the stun time yet well inside the ten second section, so an
    // unchanged stun time shows that it waits.
    test.Step(StunFramesPerSecond);
    EXPECT_TRUE(status->IsStun());
    EXPECT_FLOAT_EQ(status->StunTime(), 0.5f) << "waiting for " << row.busy << " to end";
    script->LoadAction(row.free);
    const int frames = StepUntil([&] { return !status->IsStun(); });
    EXPECT_NEAR(frames, StunFramesPerSecond / 2 + 3, 3) << "then the stun time runs, seen a few frames later";
}

INSTANTIATE_TEST_SUITE_P(Cases, StunConditionWait,
                         testing::Values(StunWaitCase{"ABossFinishesItsAction", true, "ATK01", "WAIT"},
                                         StunWaitCase{"AnAttackingEnemyFinishesItsAttack", false, "ATK", "MOVE"}),
                         [](const testing::TestParamInfo<StunWaitCase>& info) { return std::string(info.param.name); });

TEST_F(StunConditionTest, TheWindowRestoredWithItsTimeEndsEarlier) {
    auto& window = member->AddComponent<DisableStunTimeCondition>();
    // Four of the six seconds are already spent, which leaves 2 seconds, or about 60 frames.
    window.time = 4;
    const int frames = StepUntil([&] { return !member->GetComponent<DisableStunTimeCondition>(); });
    EXPECT_NEAR(frames, 2 * StunFramesPerSecond, 2);
}

}  // namespace
