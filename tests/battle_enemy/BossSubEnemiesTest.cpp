// The boss's sub-enemies: the reinforcement row picks the monster, the creation number, lane and flags
// shape the enemy, the boss counts it until its death (forced ones) or six seconds later, level-ups
// play the summoner's script under it, and the field-wide stops leave the lane objects alone.

#include "BossControllerFixture.h"

#include "../battle/BossSkillRows.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossCreateEnemy.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemySummon.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/EffectType.h"
#include "content/MasterData.h"
#include "engine/Asset.h"
#include "script/SetCanvasGroupAndPriority.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using battle_enemy_testing::BossControllerAction;

// The id links the skill rows to the action that Calling adds; both must use the same one.
constexpr int32_t BossSubSkill = 77;
// These are row ids, not the numbers in the labels: 2001 carries the label ending in 2, and 2002
// the one ending in m3. The tests can so tell a lookup by label number from a lookup by id.
constexpr int32_t BossSubTwo = 2001;
constexpr int32_t BossSubThree = 2002;

struct BossSubEnemiesTest : battle_enemy_testing::BossControllerFixture {
    void SetUp() override {
        BossControllerFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the battle data is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        auto& rows = TemporaryData::BattleData().monsterBaseList;
        for (auto [id, label] : std::vector<std::pair<int32_t, std::string>>{
                 {2000, "boss_reinforce_x"}, {BossSubTwo, "boss_reinforce_2"}, {BossSubThree, "boss_reinforce_m3"}}) {
            // The three rows differ just in id and label, so the label alone decides which of them
            // a reinforcement value finds. Row 2000 has a label with no number.
            TemporaryMonsterBase row = Row(id, "m00001", 100);
            row.label = label;
            rows.push_back(row);
        }
    }
    /// The boss performing an action of the effects.
    BossActionNormal& Calling(const std::vector<std::pair<EffectType, float>>& effects) {
        // The order matters: the skill and action rows are added before the boss is built, and the
        // action is then taken from the end of the master list, so nothing may be added behind it
        // in between.
        boss_rows::AddBossSkill(BossSubSkill, effects);
        Action(BossControllerAction{.label = "call", .skill = BossSubSkill, .prob = 1});
        BossActionNormal& controller = Boss();
        controller.CurrentAction = MasterData::battleBossAction().back();
        // The controller and the status each hold the current action, so both are set to the same
        // one.
        status->SetCullentAction(controller.CurrentAction);
        return controller;
    }
    // Gives 0 for a null enemy as well as for one without a marker, so a refused creation can be
    // compared with an expected id of 0.
    static int32_t StatusIdOf(const engine::Object* enemy) {
        const auto* marker = enemy ? enemy->GetComponent<BossCreateEnemy>() : nullptr;
        return marker ? marker->StatusId : 0;
    }
};

TEST_F(BossSubEnemiesTest, TheReinforcementValueRoundsToTheMonsterNumber) {
    if (IsSkipped()) return;
    const struct {
        // 2.5 rounds up to 3 and finds the m3 label, row 2002; 2.4 rounds down to 2 and finds row
        // 2001; 3.0 is already whole. 7.0 matches no label, so no enemy comes and the id is 0.
        float value;
        int32_t id;
    } cases[] = {{2.5f, BossSubThree}, {2.4f, BossSubTwo}, {3.0f, BossSubThree}, {7.0f, 0}};
    for (const auto& c : cases) {
        // Each pass adds the skill and action rows again under the same ids, so the rows of the
        // pass before are dropped first.
        MasterData::Reset();
        BossActionNormal& controller = Calling({{EffectType::REINFORCE_ENEMY_ID, c.value}});
        engine::Object* enemy = controller.OnCreateEnemy(2, 900, 1, "sub", false);
        EXPECT_EQ(StatusIdOf(enemy), c.id) << c.value;
        // The boss is destroyed and a frame stepped, so that the next pass starts without the old
        // one.
        test.runtime.Destroy(*boss);
        test.Step();
    }
    EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                           [](const std::string& line) { return line.find("boss_reinforce_x has no number") != std::string::npos; }),
              logged.end())
        << "a label without a number is no candidate";
}

TEST_F(BossSubEnemiesTest, AnActionWithoutReinforcementRowCreatesNothing) {
    if (IsSkipped()) return;
    // The action does have a skill with an effect, but none that names a monster, so the creation
    // returns null.
    BossActionNormal& controller = Calling({{EffectType::ATK_DOWN, 1}});
    EXPECT_EQ(controller.OnCreateEnemy(2, 900, 1, "sub", false), nullptr);
    // The second half covers having no action at all. It is cleared in both places that Calling
    // filled, so neither can supply the old one.
    controller.CurrentAction = nullptr;
    status->SetCullentAction(nullptr);
    EXPECT_EQ(controller.OnCreateEnemy(2, 900, 1, "sub", false), nullptr);
    // A refused creation must also leave no entry in the boss's list.
    EXPECT_TRUE(controller.CreateEnemies().empty());
}

TEST_F(BossSubEnemiesTest, TheCreationShapesTheEnemy) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Calling({{EffectType::REINFORCE_ENEMY_ID, 2}});
    // With this flag on, the canvas priority component is expected on lane 1 and on no other lane,
    // which is what inFront records.
    controller.CreateEnemyLineABack = true;
    // The cases vary one input against another: number 18 makes the enemy force its attack on lane
    // 1 and on lane 2, while 17 and 1 do not, so the number decides and not the lane. Knock-back
    // simply follows the argument, as the mixed values show.
    const struct {
        int32_t line;
        int32_t crateNo;
        bool knockBack;
        bool forcing;
        bool inFront;
    } cases[] = {{1, 18, true, true, true}, {1, 17, false, false, true}, {2, 18, false, true, false}, {3, 1, true, false, false}};
    for (const auto& c : cases) {
        const std::string name = "sub" + std::to_string(c.line) + "_" + std::to_string(c.crateNo);
        engine::Object* enemy = controller.OnCreateEnemy(c.line, 900, c.crateNo, name, c.knockBack);
        ASSERT_NE(enemy, nullptr) << name;
        EXPECT_EQ(enemy->Name(), name);
        const auto* action = enemy->GetComponent<EnemyActionNormal>();
        ASSERT_NE(action, nullptr);
        // Holds for each case: a summoned enemy skips its first wait whatever its lane or number.
        EXPECT_FALSE(action->FirstWait);
        EXPECT_EQ(action->ForcingAttack, c.forcing) << name;
        const auto* data = enemy->GetComponent<EnemyData>();
        EXPECT_EQ(data->IsKnockBack, c.knockBack) << name;
        EXPECT_TRUE(data->IsAutoAttackTarget);
        EXPECT_EQ(enemy->GetComponent<SetCanvasGroupAndPriority>() != nullptr, c.inFront) << name;
        const auto* marker = enemy->GetComponent<BossCreateEnemy>();
        EXPECT_EQ(marker->BossObject.Get(), boss);
        // Not the same as ForcingAttack: this flag comes from an effect row of the skill, and the
        // skill here has none, so it stays false even for number 18.
        EXPECT_FALSE(marker->ForcedCreateEnemy);
    }
    EXPECT_EQ(controller.CreateEnemies().size(), 4u);
}

TEST_F(BossSubEnemiesTest, AForcedSubEnemyIsForgottenAtItsDeathAnOrdinaryOneSixSecondsLater) {
    if (IsSkipped()) return;
    // Both passes run the same steps and differ only in the extra force-flag effect row.
    for (const bool forced : {true, false}) {
        MasterData::Reset();
        std::vector<std::pair<EffectType, float>> effects{{EffectType::REINFORCE_ENEMY_ID, 2}};
        if (forced) effects.emplace_back(EffectType::REINFORCE_ENEMY_FORCE_FLAG, 1);
        BossActionNormal& controller = Calling(effects);
        engine::Object* enemy = controller.OnCreateEnemy(2, 900, 1, "sub", false);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->GetComponent<BossCreateEnemy>()->ForcedCreateEnemy, forced);
        // The enemy is counted on its first frame and not inside OnCreateEnemy, so a step is
        // needed before the count is read.
        test.Step();
        EXPECT_EQ(status->CreateEnemys(), std::vector<int32_t>{BossSubTwo}) << "counted from its first frame";
        // The death is reported straight to the marker, so the test does not depend on damage or a
        // death animation.
        enemy->GetComponent<BossCreateEnemy>()->OnDeath();
        test.Step();
        if (forced) {
            EXPECT_TRUE(status->CreateEnemys().empty());
        } else {
            EXPECT_EQ(status->CreateEnemys().size(), 1u) << "still counted right after the death";
            // The quotient is cut to a whole number of frames. One step has already passed since
            // the death, so the loop brings the total to frames - 1, still inside the wait; three
            // more bring it to frames + 2, past it. With steps of 1/60 second, six seconds would
            // be 360 frames: still counted after 359, forgotten by 362. The margin absorbs
            // rounding in the summed time.
            const int frames = static_cast<int>(BossWaitNextCreateEnemy::ForgetTime / TimeUtil::AnimationTimestep());
            for (int i = 0; i < frames - 2; ++i) test.Step();
            EXPECT_EQ(status->CreateEnemys().size(), 1u) << "still counted before six seconds";
            for (int i = 0; i < 3; ++i) test.Step();
            EXPECT_TRUE(status->CreateEnemys().empty());
            // The waiting component removes itself from the boss once it has done its work, so
            // waits do not pile up.
            EXPECT_EQ(boss->GetComponent<BossWaitNextCreateEnemy>(), nullptr);
        }
        test.runtime.Destroy(*boss);
        test.Step();
    }
}

TEST_F(BossSubEnemiesTest, TheSameSummonCannotBeChosenUntilTheDeadSubEnemyIsForgotten) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Calling({{EffectType::REINFORCE_ENEMY_ID, 2}});
    // Keeps hold of the action, both to ask for it again as the next one and to compare the
    // result.
    const auto call = controller.CurrentAction;
    engine::Object* enemy = controller.OnCreateEnemy(2, 900, 1, "sub", false);
    ASSERT_NE(enemy, nullptr);
    // Without this step the enemy would not be counted yet, and the summon would not be blocked.
    test.Step();
    EXPECT_EQ(status->GetNextActionTag(call.get(), false), nullptr) << "its monster stands";
    enemy->GetComponent<BossCreateEnemy>()->OnDeath();
    // The boss is stepped to two frames short of the end of the wait; the three steps further down
    // carry it one frame past. The enemy is dead here, so it is the wait alone that still blocks
    // the summon.
    test.Step(static_cast<int>(BossWaitNextCreateEnemy::ForgetTime / TimeUtil::AnimationTimestep()) - 2);
    EXPECT_EQ(status->GetNextActionTag(call.get(), false), nullptr) << "within the six seconds";
    test.Step(3);
    // The very same action is offered again, so the block was temporary and did not use the action
    // up.
    EXPECT_EQ(status->GetNextActionTag(call.get(), false), call);
}

TEST_F(BossSubEnemiesTest, ADeathAfterTheBossIsGoneChangesNothing) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Calling({{EffectType::REINFORCE_ENEMY_ID, 2}});
    engine::Object* enemy = controller.OnCreateEnemy(2, 900, 1, "sub", false);
    // Lets the enemy be counted while the boss still stands, so there is an entry that the late
    // death could remove.
    test.Step();
    test.runtime.Destroy(*boss);
    test.Step();
    // The marker's reference to the boss no longer leads to a living object. The call must get by
    // without it and start no wait, so the entry stays in the status, which outlives the boss
    // object.
    enemy->GetComponent<BossCreateEnemy>()->OnDeath();
    EXPECT_EQ(status->CreateEnemys().size(), 1u);
}

TEST_F(BossSubEnemiesTest, ALevelUpPlaysTheSummonerScriptOfTheNewLevelUnderTheEnemy) {
    if (IsSkipped()) return;
    engine::TextAsset text;
    // The setup heading alone is enough: the test checks that a script player is made, not what
    // the script does.
    text.bytes = "[SETUP]\n";
    test.runtime.FindObjectOfType<TvActionScriptResource>()->Load("sub_lvup", &text);
    BossActionNormal& controller = Calling({{EffectType::REINFORCE_ENEMY_ID, 2}});
    engine::Object* withScript = controller.OnCreateEnemy(2, 900, 1, "caller", false);
    engine::Object* without = controller.OnCreateEnemy(3, 900, 1, "plain", false);
    // The summoner sits on a child of the enemy. Its level is the one the enemy is about to reach,
    // and its script is the one played then; the second enemy gets no summoner.
    auto& summon = test.Create("summon", withScript).AddComponent<EnemySummon>();
    summon.SetSummonLevel(2);
    summon.SetLevelupActionScript("sub_lvup");
    test.Step();

    controller.SubEnemiesLvUp();
    EXPECT_EQ(withScript->GetComponent<EnemyData>()->Data->SummonLevel, 2);
    EXPECT_EQ(without->GetComponent<EnemyData>()->Data->SummonLevel, 2) << "raised without a summoner too";
    // The player is named after the enemy with "Lvup" added, so "caller" gives "callerLvup".
    engine::Object* player = withScript->Find("callerLvup");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Parent(), withScript) << "right under the enemy";
    EXPECT_EQ(player->LocalScale(), (engine::Vector3{1, 1, 1}));
    const auto* script = player->GetComponent<TvActionScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->ResourceName(), "sub_lvup");
    EXPECT_EQ(script->SelfObject(), nullptr) << "played without owner";
    EXPECT_EQ(without->Find("plainLvup"), nullptr);

    // The enemy goes from level 2 to 3, but its summoner is for level 2, so no further player is
    // made. The count of one is the player from the first level-up; a summoner matched without
    // regard to level would make it two.
    controller.SubEnemiesLvUp();
    EXPECT_EQ(withScript->GetComponent<EnemyData>()->Data->SummonLevel, 3);
    const auto players = withScript->Children();
    EXPECT_EQ(std::count_if(players.begin(), players.end(),
                            [](const engine::Object* child) { return child->Name() == "callerLvup"; }),
              1)
        << "no summoner of level 3";
}

TEST_F(BossSubEnemiesTest, TheFieldWideStopsLeaveTheLaneObjectsAlone) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Calling({{EffectType::REINFORCE_ENEMY_ID, 2}});
    // The collision setup runs before the stops, because the check at the end goes over the lane
    // objects in PartsDamage.
    controller.SetupDamageCollision();
    engine::Object* sub = controller.OnCreateEnemy(2, 900, 1, "sub", false);
    // This enemy comes from the registry and not from the boss, so it has no tie to the summons.
    // The field-wide stops must reach it all the same.
    engine::Object* other = registry->CreateEnemyAtLine(BossSubTwo, 1, 100, 0, true);
    ASSERT_NE(other, nullptr);
    controller.AllEnemiesIgnoreAttack();
    EXPECT_TRUE(sub->GetComponent<EnemyActionNormal>()->IsIgnoreAttackDamage);
    EXPECT_TRUE(other->GetComponent<EnemyActionNormal>()->IsIgnoreAttackDamage);
    controller.AllEnemiesDeath();
    // The death behaviour is expected as soon as the call returns, with no step in between.
    EXPECT_NE(sub->GetComponent<EnemyActionDeathBehaviour>(), nullptr);
    EXPECT_NE(other->GetComponent<EnemyActionDeathBehaviour>(), nullptr);
    for (const auto& lane : controller.PartsDamage())
        EXPECT_EQ(lane->GetComponent<EnemyActionDeathBehaviour>(), nullptr);
}

TEST_F(BossSubEnemiesTest, TheSubEnemyStopsReachOnlyTheBossSummons) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Calling({{EffectType::REINFORCE_ENEMY_ID, 2}});
    engine::Object* sub = controller.OnCreateEnemy(2, 900, 1, "sub", false);
    // Uses the same monster row as the summoned one, so the only thing that tells the two apart is
    // that the boss did not create it.
    engine::Object* other = registry->CreateEnemyAtLine(BossSubTwo, 1, 100, 0, true);
    ASSERT_NE(other, nullptr);
    controller.SubEnemiesIgnoreAttack();
    controller.SubEnemiesDeath();
    EXPECT_TRUE(sub->GetComponent<EnemyActionNormal>()->IsIgnoreAttackDamage);
    EXPECT_NE(sub->GetComponent<EnemyActionDeathBehaviour>(), nullptr);
    // The outsider keeps taking part in the fight: neither the ignore flag nor the death behaviour
    // may reach it.
    EXPECT_FALSE(other->GetComponent<EnemyActionNormal>()->IsIgnoreAttackDamage);
    EXPECT_EQ(other->GetComponent<EnemyActionDeathBehaviour>(), nullptr);
}

}  // namespace
