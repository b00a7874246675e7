// The boss controller frame by frame on the hand-built field: the entry walk, the encounter with its
// lane objects and death prevention, the action loop's waits and choices, and the timed recoveries.

#include "BossControllerFixture.h"
#include "../battle/BossSkillRows.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/BossVoiceBehaviour.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "battle/rules/TimeAutoRecover.h"
#include "content/EffectType.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossParts.h"
#include "content/MasterData.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using battle_enemy_testing::BossControllerAction;

struct BossActionNormalTest : battle_enemy_testing::BossControllerFixture {
    // Adds one boss skill row with the given effects. The time matters for the timed recoveries,
    // where 12 comes back as ActiveTime; the death prevention cases leave it at 0.
    static void Skill(int32_t skillId, const std::vector<std::pair<EffectType, float>>& effects, float time = 0) {
        boss_rows::AddBossSkill(skillId, effects, time);
    }
};

// The first Step leaves the boss at its start position and the second makes the first move, 150 /
// 20 = 7.5 units to the left. Together the two position checks also pin StartOffset to 400, since
// 100 + 400 - 7.5 is the expected 492.5.
TEST_F(BossActionNormalTest, TheEntryWalkGoesLeftAtTheGroundSpeedWithBuffTimersStopped) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Boss();
    test.Step();
    EXPECT_FLOAT_EQ(boss->LocalPosition().x, 100 + BossActionNormal::StartOffset);
    EXPECT_TRUE(controller.IsExistsEnumerator("boss wait"));
    test.Step();
    // 150 units per animation second at 20 frames a second.
    EXPECT_FLOAT_EQ(boss->LocalPosition().x, 500 - 7.5f);
    // Both flags are still false during the walk; the next test finds both true once the encounter
    // is over.
    EXPECT_FALSE(CharacterBuffStatus::BuffUpdatable());
    EXPECT_FALSE(controller.IsStart);
    while (controller.IsExistsEnumerator("boss wait")) test.Step();
    // The 400 units are no multiple of 7.5: 53 moves reach 102.5 and one more would pass 100. The
    // walk has to end less than one move short of 100 and never beyond it, hence a range instead
    // of an exact position.
    EXPECT_GE(boss->LocalPosition().x, 100);
    EXPECT_LT(boss->LocalPosition().x, 100 + 7.5f);
}

TEST_F(BossActionNormalTest, TheEncounterBuildsThreeTransparentLaneObjectsAndOpensTheNoStunWindow) {
    if (IsSkipped()) return;
    // Only lane 1 gets a part. That lets the checks below tell a lane with a part of its own from
    // lanes 2 and 3, which have none and carry no partsData.
    Part("arm_l", 1);
    BossActionNormal& controller = Boss();
    EXPECT_LT(StepToStart(controller), 400);
    ASSERT_TRUE(controller.IsStart);
    EXPECT_TRUE(CharacterBuffStatus::BuffUpdatable());
    const auto& lanes = controller.PartsDamage();
    // Stops the test on a wrong count, because the loop and the checks after it index lanes 0 to 2
    // directly.
    ASSERT_EQ(lanes.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(lanes[i]);
        // Lane numbers start at 1 while the list starts at 0, so lanes[0] is lane 1 and the main
        // damage object, lanes[1], is the middle lane 2.
        EXPECT_EQ(static_cast<int>(lanes[i]->LineNo()), i + 1);
        EXPECT_EQ(lanes[i]->BossObject(), boss);
        // The lane objects hang under the group beside the boss, not under the boss itself;
        // BossObject is their way back to it.
        EXPECT_EQ(lanes[i]->GetObject().Parent(), bossGroup);
        EXPECT_TRUE(lanes[i]->GetComponent<EnemyData>()->IsAutoAttackTarget);
    }
    EXPECT_EQ(controller.MainDamage(), lanes[1].Get());
    EXPECT_TRUE(lanes[0]->GetComponent<BossData>()->partsData);
    EXPECT_EQ(lanes[0]->BossPartsLabel(), "arm_l");
    // Compares pointers: the lane must share the part's status held by its BossData. With a copy,
    // damage to the lane would not reach the part.
    EXPECT_EQ(lanes[0]->BossPartsStatus(), lanes[0]->GetComponent<BossData>()->partsData);
    EXPECT_FALSE(lanes[1]->GetComponent<BossData>()->partsData);
    EXPECT_FALSE(lanes[2]->GetComponent<BossData>()->partsData);
    EXPECT_EQ(registry->getCreatedEnemyList().size(), 3U);
    const auto* window = boss->GetComponent<DisableStunTimeCondition>();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->EndTime, 4.5f);
    const auto* buffs = boss->GetComponent<CharacterBuffStatus>();
    ASSERT_NE(buffs, nullptr);
    EXPECT_EQ(buffs->ReferenceDataObject(), status);
}

TEST_F(BossActionNormalTest, TheEncounterEndsWhenTheScriptPlayerGoesDuringItsSection) {
    if (IsSkipped()) return;
    // The section waits 5.0 s, which is 5 x 20 = 100 frames, so a controller that merely waited
    // the time out could not come in under the limit of 40.
    BossActionNormal& controller = Boss(WithScript("[SETUP]\n[ENCOUNT]\n0 self wait time 5.0\n[WAIT]\n"));
    ASSERT_TRUE(StepToSection("ENCOUNT"));
    // Destroys the script component alone, and only after the section has begun. The boss object
    // stays, so its controller has to notice the lost player and finish the encounter by itself.
    test.runtime.Destroy(*boss->GetComponent<TvActionScript>());
    // The section alone would hold it 100 frames.
    EXPECT_LT(StepToStart(controller), 40);
    EXPECT_TRUE(controller.IsStart);
}

struct BossDeathPreventionCase {
    const char* label;
    bool hold;
    bool mode;
    bool armed;
    // The fraction is dropped, not rounded: 7.6 gives MODE_07. The number is padded to two digits
    // but not cut to them, so 3 gives MODE_03 and 123 gives MODE_123.
    float modeValue = 7.6f;
    const char* nextMode = "MODE_07";
};

TEST_F(BossActionNormalTest, DeathPreventionIsArmedOnlyWhenTheFirstActionHasBothRows) {
    if (IsSkipped()) return;
    for (const BossDeathPreventionCase& row : {BossDeathPreventionCase{"both", true, true, true},
                                               BossDeathPreventionCase{"mode_3", true, true, true, 3, "MODE_03"},
                                               BossDeathPreventionCase{"mode_123", true, true, true, 123, "MODE_123"},
                                               BossDeathPreventionCase{"hold_only", true, false, false},
                                               BossDeathPreventionCase{"mode_only", false, true, false}}) {
        SCOPED_TRACE(row.label);
        // Each round starts from empty master rows, as skill 31 and the action "open" are added
        // again with other effects.
        MasterData::Reset();
        std::vector<std::pair<EffectType, float>> effects;
        if (row.hold) effects.emplace_back(EffectType::DEATH_PREVENTION, 1.9f);
        if (row.mode) effects.emplace_back(EffectType::MODE_CHANGE, row.modeValue);
        Skill(31, effects);
        Action({"open", 10, 31});
        BossActionNormal& controller = Boss();
        StepToStart(controller);
        const auto* prevention = boss->GetComponent<DeathPrevention>();
        EXPECT_EQ(prevention != nullptr, row.armed);
        if (prevention) {
            EXPECT_EQ(prevention->NextMode(), row.nextMode);
            // Arming only stores the next mode; the change itself must not have been triggered
            // yet.
            EXPECT_FALSE(prevention->ModeChange());
        }
        // Removes this round's boss at once, so that its controller does not go on stepping beside
        // the one the next round builds.
        test.runtime.DestroyImmediate(*boss);
    }
}

TEST_F(BossActionNormalTest, DebugEndHoldsTheLoopAndNoActionIdlesFourSeconds) {
    if (IsSkipped()) return;
    // The flag is static and belongs to no single boss. It is set before the boss is built and
    // outlives it, so the second half has to clear it by hand.
    BossActionNormal::DebugEnd = true;
    BossActionNormal& held = Boss();
    StepToStart(held);
    test.Step();
    EXPECT_FALSE(held.IsExistsEnumerator("attack"));
    EXPECT_FALSE(held.IsExistsEnumerator("NoName"));
    test.runtime.DestroyImmediate(*boss);

    BossActionNormal::DebugEnd = false;
    BossActionNormal& idle = Boss();
    StepToStart(idle);
    test.Step();
    test.Step();
    // No action row was added, so the loop finds nothing to choose and leaves CurrentAction empty.
    EXPECT_FALSE(idle.CurrentAction);
    // 4 s at 20 frames a second, then it chooses again.
    for (int frame = 0; frame < 78; ++frame) test.Step();
    EXPECT_TRUE(idle.IsExistsEnumerator("NoName"));
}

TEST_F(BossActionNormalTest, AnActionWithoutOwnIntervalsWaitsTheMonsterRowsAndFollowsItsSequence) {
    if (IsSkipped()) return;
    // The two -1 values mean that the action has no intervals of its own, which hands the wait to
    // the monster row. The last text names the action that must follow.
    Action({"first", 10, 0, 0, -1, -1, "second"});
    Action({"second", 0, 0, 0, 0, 0});
    BossActionNormal& controller = Boss();
    StepToStart(controller);
    int frames = 0;
    while (CurrentLabel(controller) != "first" && frames++ < 10) test.Step();
    ASSERT_EQ(CurrentLabel(controller), "first");
    // Starts again from zero: up to here the counter only limited the wait for "first", from here
    // it measures how long "first" lasts. The limit of 200 ends the loop if the label never
    // changes.
    frames = 0;
    while (CurrentLabel(controller) == "first" && frames < 200) {
        test.Step();
        ++frames;
    }
    EXPECT_EQ(CurrentLabel(controller), "second");
    // An empty PrevAction becomes an empty text, so the comparison fails instead of following a
    // null pointer.
    EXPECT_EQ(controller.PrevAction ? controller.PrevAction->label() : "", "first");
    // The monster row waits 2.0 to 3.5 s: 40 to 70 frames, plus the frames of the section and the choice.
    EXPECT_GE(frames, 40);
    EXPECT_LE(frames, 75);
}

struct BossRecoverCase {
    int32_t targetCharacter;
    // The lanes expected to recover, in the order of the components on the boss: 9 means the
    // middle lane, 10 the two outer ones, 11 all three and 12 none.
    std::vector<int32_t> lanes;
};

TEST_F(BossActionNormalTest, TimedRecoveriesFollowTheTargetCharacter) {
    if (IsSkipped()) return;
    for (const BossRecoverCase& row : {BossRecoverCase{9, {2}}, BossRecoverCase{10, {1, 3}},
                                       BossRecoverCase{11, {1, 2, 3}}, BossRecoverCase{12, {}}}) {
        SCOPED_TRACE(row.targetCharacter);
        MasterData::Reset();
        Part("arm_l", 1);
        Skill(41, {{EffectType::REGENE, 0.057f}}, 12);
        Action({"heal", 10, 41, row.targetCharacter, 5, 5});
        BossActionNormal& controller = Boss();
        StepToStart(controller);
        // Gives the action loop a few frames to choose "heal" and attach its recoveries, which do
        // not exist yet when the encounter ends.
        for (int frame = 0; frame < 6; ++frame) test.Step();
        const auto recoveries = boss->GetComponents<TimeAutoRecover>();
        // The sizes must agree before the loop, which uses the index of a recovery to read
        // row.lanes.
        ASSERT_EQ(recoveries.size(), row.lanes.size());
        for (std::size_t i = 0; i < recoveries.size(); ++i) {
            const TimeAutoRecover& recover = *recoveries[i];
            const BossDamage* lane = controller.DamageInLine(row.lanes[i]);
            EXPECT_EQ(recover.BossDamage.Get(), lane);
            // The rate is a whole percentage with the fraction dropped: 0.057 x 100 = 5.7 becomes
            // 5.
            EXPECT_EQ(recover.Rate, 5);
            EXPECT_FLOAT_EQ(recover.StartTime, 8);
            EXPECT_FLOAT_EQ(recover.ActiveTime, 12);
            EXPECT_FLOAT_EQ(recover.Scale.x, 2.5f);
            EXPECT_FLOAT_EQ(recover.Offset.y, 100);
            EXPECT_NE(recover.Target(), nullptr) << "the first heal plays its effect at once";
            const bool part = row.lanes[i] == 1;
            // Lane 1 has a part, so its recovery heals that part's status. Lanes 2 and 3 have none
            // and heal the status of the body. The casts give both branches of the choice one
            // common type.
            EXPECT_EQ(recover.status.get(), part ? static_cast<TemporaryBattleStatusBase*>(
                                                       status->GetPartsInLine(1))
                                                 : static_cast<TemporaryBattleStatusBase*>(status.get()));
        }
        test.runtime.DestroyImmediate(*boss);
    }
}

TEST_F(BossActionNormalTest, ARecoveryRateBeyondTheIntRangeStaysAtItsEnd) {
    if (IsSkipped()) return;
    // As a percentage, 1e12 becomes 1e14, far beyond int32_t. Converting such a float directly is
    // undefined in C++, so the rate has to be held at the nearest limit first.
    for (const auto& [value, rate] : {std::pair{1e12f, INT32_MAX}, std::pair{-1e12f, INT32_MIN}}) {
        SCOPED_TRACE(value);
        MasterData::Reset();
        Skill(41, {{EffectType::REGENE, value}}, 12);
        Action({"heal", 10, 41, 9, 5, 5});
        BossActionNormal& controller = Boss();
        StepToStart(controller);
        for (int frame = 0; frame < 6; ++frame) test.Step();
        const auto recoveries = boss->GetComponents<TimeAutoRecover>();
        ASSERT_EQ(recoveries.size(), 1u);
        EXPECT_EQ(recoveries[0]->Rate, rate);
        test.runtime.DestroyImmediate(*boss);
    }
}

TEST_F(BossActionNormalTest, AMissingBossSkillGivesNoTimedRecoveryAndALogLine) {
    if (IsSkipped()) return;
    // No row exists for skill 77. Target 11 would otherwise give three recoveries, so an empty
    // list shows that the missing skill stopped them all.
    Action({"heal", 10, 77, 11, 5, 5});
    BossActionNormal& controller = Boss();
    StepToStart(controller);
    for (int frame = 0; frame < 6; ++frame) test.Step();
    EXPECT_TRUE(boss->GetComponents<TimeAutoRecover>().empty());
    bool logged77 = false;
    for (const std::string& line : logged) logged77 = logged77 || line.find("boss skill 77") != std::string::npos;
    EXPECT_TRUE(logged77);
}

TEST_F(BossActionNormalTest, CreateBossPutsTheBattlesOnlyBossOnTheHolderAndOnlyTheWaveFormClearsDebugEnd) {
    if (IsSkipped()) return;
    auto& creator = enemiesObject->AddComponent<EnemyWaveCreator>();
    BossActionNormal::DebugEnd = true;
    EXPECT_EQ(creator.CreateBoss(12345), nullptr);
    EXPECT_TRUE(BossActionNormal::DebugEnd);
    // A wave without a boss returns null too, yet it clears DebugEnd, while the call by id above
    // left the flag alone. The clearing therefore does not depend on a boss being created.
    EXPECT_EQ(creator.CreateBoss(EnemyWaveCreator::MonsterWave{}), nullptr);
    EXPECT_FALSE(BossActionNormal::DebugEnd);

    BossActionNormal::DebugEnd = true;
    // Leaves a stale null entry in the list. CreateBoss must replace the contents, not append to
    // them: the list ends with one entry, and that entry is the new boss.
    TemporaryData::BattleData().BossList().push_back(nullptr);
    engine::Object* body = creator.CreateBoss(BossControllerId);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(BossActionNormal::DebugEnd);
    const auto& bosses = TemporaryData::BattleData().BossList();
    ASSERT_EQ(bosses.size(), 1U);
    ASSERT_TRUE(bosses.front());
    EXPECT_EQ(bosses.front()->Data().id, BossControllerId);
    EXPECT_EQ(body->Parent(), bossHolder);
    EXPECT_FLOAT_EQ(body->LocalPosition().x, 0);
    EXPECT_NE(body->GetComponent<PauseBehaviour>(), nullptr);
    EXPECT_NE(body->GetComponent<BossVoiceBehaviour>(), nullptr);
    const auto* controller = body->GetComponent<BossActionNormal>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Status(), bosses.front());
    const auto* data = body->GetComponent<BossData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->mainData, bosses.front());
    const engine::Object* bodyPart = body->Find("Body");
    for (const char* name : {"Buff", "Debuff"}) {
        SCOPED_TRACE(name);
        const engine::Object* holder = body->Find(name);
        ASSERT_NE(holder, nullptr);
        EXPECT_FALSE(holder->ActiveSelf());
        EXPECT_FLOAT_EQ(holder->LocalScale().x, 2);
        ASSERT_NE(bodyPart, nullptr);
        // Both sides are bools: "Buff" must come before "Body" among the siblings and "Debuff"
        // must not.
        EXPECT_EQ(holder->SiblingIndex() < bodyPart->SiblingIndex(), std::string(name) == "Buff");
    }
}

}  // namespace
