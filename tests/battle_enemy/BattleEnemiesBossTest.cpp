// The script engine's enemies port on a boss: a boss is known by its controller, the first boss's HP,
// the main boss, the controller's start, buff and effect state and aim, the status's cancel and mode
// queries, the parts by label with their HP and damage-colour slots, and the status a hit on the body
// or a lane is reckoned against; other objects answer the defaults.

#include "BossBodyFixture.h"

#include "battle/enemies/BattleEnemies.h"
#include "battle/enemies/BossDamage.h"
#include "battle/rules/TemporaryBattleBossParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using battle_enemy_testing::BossBodyFixture;

// The port is made without arguments and is told nothing about the boss the fixture builds; what
// it answers it has to find from the objects handed in or from the battle.
struct BattleEnemiesBossTest : BossBodyFixture {
    BattleEnemies port;
};

// Queries about a plain object answer false, null, empty or no value. The three calls that return
// nothing, for the mode change, the colour slot and the buff effect, are made to show that they
// can be sent to any object without first asking IsBoss.
TEST_F(BattleEnemiesBossTest, WithoutABossThePortAnswersTheDefaults) {
    if (IsSkipped()) return;
    engine::Object& plain = test.Create("plain");
    EXPECT_FALSE(port.IsBoss(plain));
    EXPECT_EQ(port.FirstBossHp(), std::nullopt);
    EXPECT_EQ(port.GetBossMain(), nullptr);
    EXPECT_FALSE(port.IsStart(plain));
    EXPECT_FALSE(port.IsBuffEffectActive(plain));
    EXPECT_EQ(port.CreateEffects(plain), nullptr);
    EXPECT_EQ(port.MainHitWorldPos(plain), std::nullopt);
    EXPECT_FALSE(port.IsActionCancel(plain));
    EXPECT_FALSE(port.IsNextMode(plain));
    port.ModeChangeInValid(plain);
    EXPECT_TRUE(port.BossParts(plain).empty());
    port.AddDamageColorSlot(plain, 0, "arm");
    port.PlayBossBuffEffect(plain);
    EXPECT_EQ(port.TargetStatus(plain), nullptr);
}

// The part rows come before the body, since the status takes its parts from the table when it is
// built. Their order gives the indices used below: "arm_r" is 0 and "tail" is 1, although the
// tail's lane is 3.
TEST_F(BattleEnemiesBossTest, TheBossAnswersThroughItsControllerAndItsStatus) {
    if (IsSkipped()) return;
    BossBodyPart("arm_r", 1);
    BossBodyPart("tail", 3);
    BossActionNormal& controller = BossBody(2000);
    EXPECT_TRUE(port.IsBoss(*bossBody));
    EXPECT_EQ(port.GetBossMain(), bossBody);
    EXPECT_EQ(port.FirstBossHp(), std::optional<int32_t>(bossStatus->Hp()));
    // SetHp changes the body alone, so the boss's HP lies above 1234 by what its carved parts
    // hold. The port has to report that sum and not the body's number.
    bossStatus->SetHp(1234);
    EXPECT_EQ(port.FirstBossHp(), std::optional<int32_t>(bossStatus->Hp())) << "the boss's own HP";
    EXPECT_GT(bossStatus->Hp(), 1234) << "its carved parts count";

    EXPECT_FALSE(port.IsStart(*bossBody));
    // Written on the controller directly; the port keeps no copy and reads the flag anew on the
    // next query.
    controller.IsStart = true;
    EXPECT_TRUE(port.IsStart(*bossBody));
    EXPECT_FALSE(port.IsBuffEffectActive(*bossBody));
    port.PlayBossBuffEffect(*bossBody);
    // The address is compared, so callers get the controller's own list and what they add to it is
    // seen by the controller.
    EXPECT_EQ(port.CreateEffects(*bossBody), &controller.CreateEffects);
    logged.clear();
    EXPECT_EQ(port.MainHitWorldPos(*bossBody), std::optional<engine::Vector3>(bossBody->Position()))
        << "without a shown hit slot it aims at the boss";

    std::vector<std::pair<std::string, int32_t>> parts;
    for (const auto& part : port.BossParts(*bossBody)) parts.emplace_back(part.label, part.hp);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].first, "arm_r");
    EXPECT_EQ(parts[1].first, "tail");
    EXPECT_EQ(parts[0].second, bossStatus->GetPartsList()[0]->Hp());
    // The part list handed out is a snapshot with the HP of that moment. A new call is needed to
    // see the part at zero.
    bossStatus->GetPartsList()[1]->SetHp(0);
    EXPECT_EQ(port.BossParts(*bossBody)[1].hp, 0);
    // The number is the part's place in the list and not its lane: 1 reaches the tail in lane 3.
    // With two parts, index 2 lies past the end and the slot is dropped without touching either
    // part.
    port.AddDamageColorSlot(*bossBody, 1, "tail_tip");
    port.AddDamageColorSlot(*bossBody, 2, "nowhere");
    EXPECT_EQ(bossStatus->GetPartsList()[1]->DamageColorSlotList, (std::vector<std::string>{"tail_tip"}));
    EXPECT_TRUE(bossStatus->GetPartsList()[0]->DamageColorSlotList.empty());
}

// One action with the damage it has gathered and the three answers expected. The value is the
// damage needed as text, and an empty next stands for an action that leads to no other mode.
struct BossPortModeCase {
    const char* label;
    const char* next;
    int32_t condition;
    const char* value;
    int32_t damage;
    bool invalidate;
    bool cancel;
    bool nextMode;
};

// Cancel compares the gathered damage with the action's value, and the limit itself is enough: 99
// of 100 fails, 100 passes. A mode change needs more than the damage. With 150 of 100 it is still
// refused after ModeChangeInValid, and 60 of 50 cancels an action without a next mode but changes
// nothing.
TEST_F(BattleEnemiesBossTest, TheCancelAndModeQueriesReadTheCurrentAction) {
    if (IsSkipped()) return;
    for (const BossPortModeCase& row : {BossPortModeCase{"no_action", "", 0, "", 0, false, false, false},
                                        BossPortModeCase{"short_of_damage", "MODE_02", 2, "100", 99, false, false, false},
                                        BossPortModeCase{"enough_damage", "MODE_02", 2, "100", 100, false, true, true},
                                        BossPortModeCase{"made_invalid", "MODE_02", 2, "100", 150, true, true, false},
                                        BossPortModeCase{"no_next_mode", "", 0, "50", 60, false, true, false}}) {
        SCOPED_TRACE(row.label);
        // Each pass builds a boss anew; a row left from the pass before would give the id two
        // rows, and then no status is built.
        TemporaryData::BattleData().monsterBaseList.clear();
        BossActionNormal& controller = BossBody();
        if (std::string(row.label) != "no_action") {
            controller.CurrentAction = BossBodyAction(row.next, row.condition, row.value);
            // Controller and status each hold a current action, so both are given the same object.
            bossStatus->SetCullentAction(controller.CurrentAction);
        }
        bossStatus->ModeAddDamage(row.damage);
        if (row.invalidate) port.ModeChangeInValid(*bossBody);
        EXPECT_EQ(port.IsActionCancel(*bossBody), row.cancel);
        EXPECT_EQ(port.IsNextMode(*bossBody), row.nextMode);
        // Removed at once and not at the next frame, so that the following pass does not find two
        // bosses.
        test.runtime.DestroyImmediate(*bossBody);
    }
}

// The status is chosen from what the object's BossData holds: the part if one is set, else the
// boss itself. The boss's body gives the boss too, and an ordinary enemy without BossData answers
// with its own status.
TEST_F(BattleEnemiesBossTest, AHitIsReckonedAgainstTheLanesPartElseTheBoss) {
    if (IsSkipped()) return;
    BossBodyPart("arm_r", 1);
    BossBody();
    engine::Object& part = HitArea("part", 900, 1);
    auto& partData = part.AddComponent<BossData>();
    // Both pointers are filled in on this object, which shows that the part takes precedence over
    // the boss.
    partData.mainData = bossStatus;
    partData.partsData = bossStatus->GetPartsList()[0];
    engine::Object& main = HitArea("main", 900, 2);
    main.AddComponent<BossData>().mainData = bossStatus;
    EXPECT_EQ(port.TargetStatus(part), bossStatus->GetPartsList()[0]);
    EXPECT_EQ(port.TargetStatus(main), bossStatus);
    EXPECT_EQ(port.TargetStatus(*bossBody), bossStatus);
    engine::Object& enemy = Enemy("m1", 500, 1);
    EXPECT_EQ(port.TargetStatus(enemy), enemy.GetComponent<EnemyData>()->Data);
}

}  // namespace
