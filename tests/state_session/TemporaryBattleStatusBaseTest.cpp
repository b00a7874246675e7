// The combatant status record: hit points, the fixed hooks, and the statistics derived from its buffs.

#include "state/session/TemporaryBattleStatusBase.h"

#include "BattleRows.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using namespace battle_rows;

// Each row is one write: the maximum in force, the value written and the value that must be read
// back.
struct HpCase {
    const char* what;
    int32_t maxHp;
    int32_t written;
    int32_t stored;
};

class TemporaryBattleStatusBaseHp : public testing::TestWithParam<HpCase> {};

TEST_P(TemporaryBattleStatusBaseHp, StoresTheWrittenValueClampedToTheMaximumOfTheMoment) {
    TestCombatant combatant;
    // The maximum has to be in place before the write, because the clamp uses the maximum of that
    // moment.
    combatant.maxHp = GetParam().maxHp;
    combatant.SetHp(GetParam().written);
    EXPECT_EQ(combatant.Hp(), GetParam().stored);
}

// The zero floor wins over the maximum. With a maximum of -10, a write of 40 must end at 0:
// capping first gives -10 and the floor then lifts it to 0, whereas flooring first and capping
// last would leave -10.
INSTANTIATE_TEST_SUITE_P(Writes, TemporaryBattleStatusBaseHp,
                         testing::Values(HpCase{"Negative", 100, -5, 0}, HpCase{"AboveTheMaximum", 100, 150, 100},
                                         HpCase{"Inside", 100, 40, 40}, HpCase{"MaximumZero", 0, 40, 0},
                                         HpCase{"MaximumNegative", -10, 40, 0},
                                         HpCase{"MaximumNegativeAndNegative", -10, -40, 0}),
                         testing_support::NameFromWhat{});

TEST(TemporaryBattleStatusBase, AFreshRecordHasEmptyListsAndIsNotAliveUntilItHasHitPoints) {
    TestCombatant combatant;
    EXPECT_TRUE(combatant.BuffList().empty());
    EXPECT_TRUE(combatant.StaticStoneBuffList().empty());
    EXPECT_TRUE(combatant.StaticEquipmentBuffList().empty());
    EXPECT_TRUE(combatant.m_SingleSelectPanels.empty());
    EXPECT_EQ(combatant.Hp(), 0);
    EXPECT_FALSE(combatant.IsStun());
    EXPECT_FALSE(combatant.IsAlive());
    // One hit point is enough to be alive. The write is clamped like any other, so this step also
    // needs the test combatant's default maximum to be at least 1.
    combatant.SetHp(1);
    EXPECT_TRUE(combatant.IsAlive());
}

TEST(TemporaryBattleStatusBase, TheFixDamageHooksPassTheDamageThroughAndTheHitIsAThousand) {
    const TestCombatant combatant;
    // The negative value and the largest int32_t show that the hooks neither clamp nor do
    // arithmetic that could overflow; what goes in comes out.
    for (const int32_t damage : {0, 17, -3, std::numeric_limits<int32_t>::max()}) {
        EXPECT_EQ(combatant.AttackFixDamage(damage), damage);
        EXPECT_EQ(combatant.DefenseFixDamage(damage), damage);
    }
    EXPECT_EQ(combatant.Hit(), 1000);
}

using TemporaryBattleStatusBaseEffects = BattleRulesTest;

// Expects the value each getter falls back to when nothing counts: 0 for the added probabilities
// and the resistance, 1 for the damage factor, and 100 for the prism drop and for the test
// combatant's base attack and defence.
TEST_F(TemporaryBattleStatusBaseEffects, AnEnemyWithoutBuffsHasTheNeutralValues) {
    TestCombatant enemy;
    // Both passive lists are filled on purpose. If an enemy's passives were counted, this stone
    // alone would lift the critical bonus from 0 to 50.
    enemy.staticStoneBuffList.push_back(TemporaryBattleBuff(Passive(EffectType::CRT_UP, 0.5f)));
    enemy.staticEquipmentBuffList.push_back(TemporaryBattleBuff(Passive(EffectType::EVA_UP, 0.5f)));
    EXPECT_EQ(enemy.CriticalUpProb(), 0) << "passives count for party members only";
    EXPECT_EQ(enemy.AtkStunUpProb(), 0);
    EXPECT_EQ(enemy.AttrAtkUpProb(), 0);
    EXPECT_EQ(enemy.DefStunUpProb(), 0);
    EXPECT_EQ(enemy.PrismDrop(), 100);
    EXPECT_FLOAT_EQ(enemy.GetAttrResist(Attribute::Fire), 0);
    EXPECT_FLOAT_EQ(enemy.GetAttrDamage(Attribute::Fire), 1);
    EXPECT_EQ(enemy.Attack(), 100);
    EXPECT_EQ(enemy.Defense(), 100);
    // A timed buff does count for an enemy in other statistics, so this one shows that avoidance
    // is fixed at 0 for enemies and not merely missing a source.
    enemy.buffList.push_back(Timed(EffectType::EVA_UP, 0.5f));
    EXPECT_EQ(enemy.Avoidance(), 0) << "whatever buffs it has";
}

// Timed buffs add to a factor of 1 that scales the base of 100: attack is 100 x (1 + 0.25 x 2) =
// 150 and defence is 100 x (1 - 0.25) = 75. The damage cut of 0.309 becomes 30, so its fraction is
// dropped and not rounded. One raising and one lowering buff are enough to set both state flags.
TEST_F(TemporaryBattleStatusBaseEffects, AnEnemysTimedBuffsCountWithTheirRates) {
    TestCombatant enemy;
    // The last argument is the rate that multiplies the buff's value, here 0.25 x 2 = 0.5.
    enemy.buffList.push_back(TemporaryBattleBuff(Active(EffectType::ATK_UP, 0.25f), 1, 0, 0, 0, 2));
    enemy.buffList.push_back(Timed(EffectType::DEF_DOWN, -0.25f));
    enemy.buffList.push_back(Timed(EffectType::DAMAGE_CUT, 0.309f));
    EXPECT_EQ(enemy.Attack(), 150);
    EXPECT_EQ(enemy.Defense(), 75);
    EXPECT_FLOAT_EQ(enemy.GetActiveBuffAttack(), 1.5f);
    EXPECT_EQ(enemy.GetDamageCutProb(), 30);
    EXPECT_TRUE(enemy.IsBuffState());
    EXPECT_TRUE(enemy.IsDebuffState());
}

// One row of the conversion table: a single timed buff of the code with this total, and the whole
// number its getter must return.
struct ConversionCase {
    const char* what;
    EffectType code;
    float total;
    // A std::function taking the base record lets a row hold a plain pointer to a const getter and
    // the test call it like a function.
    std::function<int32_t(const TemporaryBattleStatusBase&)> getter;
    int32_t expected;
};

class TemporaryBattleStatusBaseConversion : public BattleRulesTest,
                                            public testing::WithParamInterface<ConversionCase> {};

TEST_P(TemporaryBattleStatusBaseConversion, TurnsTheTotalIntoPercentPoints) {
    TestCombatant enemy;
    enemy.buffList.push_back(Timed(GetParam().code, GetParam().total));
    EXPECT_EQ(GetParam().getter(enemy), GetParam().expected);
}

// The getters don't convert alike, so a shared helper would break some rows. 0.125 is 12.5 points
// and rounds to 13, while the critical bonus cuts 12.9 to 12. The lowered attribute defence gives
// -19 for -0.2, which is what adding a half and cutting towards zero yields: -20 + 0.5 = -19.5,
// then -19. The prism total is already in points: 100 + 7.9 is cut to 107.
INSTANTIATE_TEST_SUITE_P(
    Totals, TemporaryBattleStatusBaseConversion,
    testing::Values(ConversionCase{"StunRounds", EffectType::STUN_UP, 0.125f, &TemporaryBattleStatusBase::AtkStunUpProb, 13},
                    ConversionCase{"CriticalTruncates", EffectType::CRT_UP, 0.129f,
                                   &TemporaryBattleStatusBase::CriticalUpProb, 12},
                    ConversionCase{"AttributeAttackRounds", EffectType::ATTR_ATK_UP, 0.125f,
                                   &TemporaryBattleStatusBase::AttrAtkUpProb, 13},
                    ConversionCase{"StunResistanceRounds", EffectType::ANTI_STUN_UP, 0.204f,
                                   &TemporaryBattleStatusBase::DefStunUpProb, 20},
                    ConversionCase{"AttributeDefenceRounds", EffectType::ATTR_DEF_UP, 0.125f,
                                   &TemporaryBattleStatusBase::AttrDefUpProb, 13},
                    ConversionCase{"AttributeDefenceDownRounds", EffectType::DEF_DOWN_ATTR, -0.2f,
                                   &TemporaryBattleStatusBase::AttrDefDownProb, -19},
                    ConversionCase{"PrismAddsToAHundred", EffectType::PRISM_UP, 7.9f,
                                   &TemporaryBattleStatusBase::PrismDrop, 107}),
    testing_support::NameFromWhat{});

// The bless-up sits in the equipment list and the critical passive in the stone list, so the
// scaling crosses lists: 0.04 x (1 + 0.5) = 0.06, or 6 points.
TEST_F(TemporaryBattleStatusBaseEffects, ABlessUpScalesTheStoneValues) {
    AddChara(10001, Attribute::Fire);
    auto member = Member(10001);
    member->staticEquipmentBuffList.push_back(
        TemporaryBattleBuff(Passive(EffectType::EQUIPMENT_LAST_ELEMENT_BLESS_UP, 0.5f)));
    member->staticStoneBuffList.push_back(TemporaryBattleBuff(Passive(EffectType::CRT_UP, 0.04f)));
    EXPECT_EQ(member->CriticalUpProb(), 6);
}

// The bless-up code must not be scaled by itself. Counted once it is 0.5; fed back through its own
// factor it would be 0.5 x 1.5 = 0.75. Another stone code does take the factor: 0.1 x 1.5 = 0.15.
TEST_F(TemporaryBattleStatusBaseEffects, TheBlessUpTotalCountsAStonesBlessUpOnce) {
    AddChara(10001, Attribute::Fire);
    auto member = Member(10001);
    member->staticStoneBuffList.push_back(
        TemporaryBattleBuff(Passive(EffectType::EQUIPMENT_LAST_ELEMENT_BLESS_UP, 0.5f)));
    EXPECT_FLOAT_EQ(member->GetEffectValue(EffectType::EQUIPMENT_LAST_ELEMENT_BLESS_UP), 0.5f);
    member->staticStoneBuffList.push_back(TemporaryBattleBuff(Passive(EffectType::CRT_UP, 0.1f)));
    EXPECT_FLOAT_EQ(member->GetEffectValue(EffectType::CRT_UP), 0.15f) << "other codes take the bless-up";
}

// Both buffs carry the same value and a rate of 2, so only the code decides: the skill code stays
// at 0.2 while the attack code doubles to 0.4.
TEST_F(TemporaryBattleStatusBaseEffects, TheScalingCodesTakeNoRateAndTheOthersDo) {
    TestCombatant enemy;
    enemy.buffList.push_back(TemporaryBattleBuff(Active(EffectType::CHARA_SKILL_UP, 0.2f), 1, 0, 0, 0, 2));
    enemy.buffList.push_back(TemporaryBattleBuff(Active(EffectType::ATK_UP, 0.2f), 1, 0, 0, 0, 2));
    EXPECT_FLOAT_EQ(enemy.GetEffectValue(EffectType::CHARA_SKILL_UP), 0.2f);
    EXPECT_FLOAT_EQ(enemy.GetEffectValue(EffectType::ATK_UP), 0.4f);
}

// Condition checks differ between readers of the same timed list. Attack, the critical bonus and
// the buff state leave out a buff whose condition fails, but GetEffectValue still adds it and
// IsShockWave still sees it. A change that moves the check into a shared loop would alter the last
// two.
TEST_F(TemporaryBattleStatusBaseEffects, ATimedBuffWhoseConditionFailsCountsOnlyInTheEffectTotalAndTheShockWave) {
    AddChara(10001, Attribute::Fire);
    auto member = Member(10001);
    const Conditions water = Only(SpecialCondition::TargetAttribute, 2);
    member->buffList.push_back(Timed(EffectType::ATK_UP, 0.5f, water));
    member->buffList.push_back(Timed(EffectType::CRT_UP, 0.5f, water));
    EXPECT_EQ(member->Attack(), 100);
    EXPECT_EQ(member->CriticalUpProb(), 0);
    EXPECT_FALSE(member->IsBuffState());
    EXPECT_FLOAT_EQ(member->GetEffectValue(EffectType::ATK_UP), 0.5f);
    EXPECT_FALSE(member->IsShockWave());
    member->buffList.push_back(Timed(EffectType::SHOCK_WAVE, 1, water));
    EXPECT_TRUE(member->IsShockWave());
}

TEST_F(TemporaryBattleStatusBaseEffects, APassiveShockWaveCountsOnlyWhenItsConditionHolds) {
    AddChara(10001, Attribute::Fire);
    auto member = Member(10001);
    // Unlike a timed shock wave, a passive one is tested against its condition, so this entry has
    // no effect. The unconditional one added to the equipment list below is what turns the flag
    // on.
    member->staticStoneBuffList.push_back(
        TemporaryBattleBuff(Passive(EffectType::SHOCK_WAVE, 1, Only(SpecialCondition::TargetAttribute, 2))));
    EXPECT_FALSE(member->IsShockWave());
    member->staticEquipmentBuffList.push_back(TemporaryBattleBuff(Passive(EffectType::SHOCK_WAVE, 1)));
    EXPECT_TRUE(member->IsShockWave());
    EXPECT_FALSE(member->IsBuffState()) << "passives never show as a buff state";
}

TEST_F(TemporaryBattleStatusBaseEffects, EquipmentAndStonePassivesScaleTheBaseWithTheirLastTotals) {
    AddChara(10001, Attribute::Fire, AttackRange::Short, AttackType::Attack);
    AddEquipment(30001, AttackType::Attack);
    AddEquipment(30002, AttackType::Magic);
    auto member = Member(10001);
    // The two rows hold equal numbers, and their master entries are added with different attack
    // types. One of them matches the character's type, and one counts a little more than its
    // written values: 16 for 15 in attack and 11 for 10 in defence.
    member->m_Equipments.push_back({30001, 0, 15, 10, 1, 0, 0});
    member->m_Equipments.push_back({30002, 0, 15, 10, 1, 0, 0});
    member->staticEquipmentBuffList.push_back(TemporaryBattleBuff(Passive(EffectType::ATK_UP, 0.1f)));
    member->staticEquipmentBuffList.push_back(TemporaryBattleBuff(Passive(EffectType::EQUIPMENT_LAST_ATK_UP, 1)));
    member->staticEquipmentBuffList.push_back(TemporaryBattleBuff(Passive(EffectType::EQUIPMENT_LAST_DEF_UP, 1)));
    member->staticStoneBuffList.push_back(TemporaryBattleBuff(Passive(EffectType::DEF_UP, 0.5f)));
    // (100 + 16 + 15) x (1 + 2 x 0.1); (100 + 11 + 10) x (1 + 1 x 0.5).
    EXPECT_EQ(member->Attack(), 157);
    EXPECT_EQ(member->Defense(), 181);
}

// Here the passive and the timed buff both count, 0.05 + 0.1 = 0.15 or 15 points, while the hit
// value stays at its fixed number.
TEST_F(TemporaryBattleStatusBaseEffects, AMembersAvoidanceSumsItsPassivesAndBuffs) {
    AddChara(10001, Attribute::Fire);
    auto member = Member(10001);
    member->staticEquipmentBuffList.push_back(TemporaryBattleBuff(Passive(EffectType::EVA_UP, 0.05f)));
    member->buffList.push_back(Timed(EffectType::EVA_UP, 0.1f));
    EXPECT_EQ(member->Avoidance(), 15);
    EXPECT_EQ(member->Hit(), 1000);
}

// The water resistance is 0.1 - 0.05 + 0.05 = 0.1, so the lowering code and the one for every
// attribute join in and the fire one does not. Asked for no attribute, only the 0.05 for every
// attribute is left. Damage is a separate factor, 1 + 0.15 for water.
TEST_F(TemporaryBattleStatusBaseEffects, ResistsCountAgainstTheirAttributeAndEveryAttributeResistAgainstAll) {
    TestCombatant enemy;
    enemy.buffList.push_back(Timed(EffectType::ANTI_WATER, 0.1f));
    enemy.buffList.push_back(Timed(EffectType::NERF_WATER, -0.05f));
    enemy.buffList.push_back(Timed(EffectType::ANTI_EACH_ATTR, 0.05f));
    enemy.buffList.push_back(Timed(EffectType::ANTI_FIRE, 0.2f));
    enemy.buffList.push_back(Timed(EffectType::DAMAGE_UP_TARGET_ATTR_WATER, 0.15f));
    enemy.buffList.push_back(Timed(EffectType::ATTR_ATK_UP, 0.5f));
    EXPECT_FLOAT_EQ(enemy.GetAttrResist(Attribute::Water), 0.1f);
    EXPECT_FLOAT_EQ(enemy.GetAttrResist(Attribute::None), 0.05f);
    EXPECT_FLOAT_EQ(enemy.GetAttrDamage(Attribute::Water), 1.15f);
    EXPECT_FLOAT_EQ(enemy.GetAttrDamage(Attribute::None), 1) << "the attribute attack up aims at no attribute";
}

// Two party members with different master element stones, so that buffs invoked by index 0 and by
// index 1 belong to different formation patterns. The buffs live in the shared battle data and not
// in the members, which is why either member can be asked for the result.
struct FormationBuffsTest : BattleRulesTest {
    void SetUp() override {
        BattleRulesTest::SetUp();
        AddChara(10001, Attribute::Fire);
        AddStone(20001, 1);
        AddStone(20002, 2);
        first = Member(10001, 0);
        first->m_MasterElementStoneId = 20001;
        second = Member(10001, 1);
        second->m_MasterElementStoneId = 20002;
    }
    // The invoker goes both into the list entry and into the buff itself, so the two agree. The
    // default rate of 1 leaves the value unscaled.
    static void Formation(int32_t invoker, EffectType code, float value, float rate = 1) {
        TemporaryData::BattleData().formationBuffInfoList.push_back(
            {invoker, TemporaryBattleBuff(Active(code, value), 1, invoker, 0, 0, rate)});
    }

    std::shared_ptr<TemporaryBattleCharacter> first;
    std::shared_ptr<TemporaryBattleCharacter> second;
};

// Within one pattern the larger of 0.2 and 0.3 counts, giving 1.3. From two patterns they are
// added, giving 1.5.
TEST_F(FormationBuffsTest, OnePatternGivesItsStrongestBuffAndPatternsAddUp) {
    Formation(0, EffectType::ATK_UP, 0.2f);
    Formation(0, EffectType::ATK_UP, 0.3f);
    EXPECT_FLOAT_EQ(first->GetFormationBuffAttack(), 1.3f);
    // Without this the earlier entries would still count: pattern one would keep its 0.3 and the
    // second expectation would come to 1.6.
    TemporaryData::BattleData().formationBuffInfoList.clear();
    Formation(0, EffectType::ATK_UP, 0.2f);
    Formation(1, EffectType::ATK_UP, 0.3f);
    EXPECT_FLOAT_EQ(second->GetFormationBuffAttack(), 1.5f);
}

TEST_F(FormationBuffsTest, TheFormationFactorScalesTheMembersAttack) {
    // The second member invokes and the first is measured, so the factor reaches members other
    // than the invoker.
    Formation(1, EffectType::ATK_UP, 0.5f);
    EXPECT_EQ(first->Attack(), 150);
    EXPECT_EQ(first->Defense(), 100);
}

// The rate multiplies before the factor is built: 1 + 0.2 x 1.5 = 1.3. The same entry also marks a
// party member as buffed, while a combatant outside the party stays unmarked.
TEST_F(FormationBuffsTest, TheRateScalesAFormationBuff) {
    Formation(1, EffectType::DEF_UP, 0.2f, 1.5f);
    EXPECT_FLOAT_EQ(first->GetFormationBuffDefense(), 1.3f);
    EXPECT_TRUE(first->IsBuffState());
    EXPECT_FALSE(TestCombatant().IsBuffState()) << "formation buffs are the party's";
}

// The invoker is looked up by party index and must match exactly one record. No match and a double
// match are both skipped, leaving the factor at 1, and the log line names the index.
TEST_F(FormationBuffsTest, ABuffWhoseInvokerNamesNoSinglePartyRecordIsSkippedWithALogLine) {
    Formation(5, EffectType::ATK_UP, 0.3f);
    EXPECT_FLOAT_EQ(first->GetFormationBuffAttack(), 1);
    EXPECT_NE(logged.find("party index 5"), std::string::npos) << logged;
    // Both records now claim index 0, so the lookup is ambiguous although the invoker exists.
    second->m_partyIndex = 0;
    Formation(0, EffectType::ATK_UP, 0.3f);
    EXPECT_FLOAT_EQ(first->GetFormationBuffAttack(), 1) << "two records of one index";
    EXPECT_NE(logged.find("party index 0"), std::string::npos) << logged;
}

// A failing condition keeps the entry out of the factor and out of the buff state alike, in
// contrast to the timed buffs that GetEffectValue adds unchecked.
TEST_F(FormationBuffsTest, FormationBuffsOfFailingConditionsAreLeftOut) {
    TemporaryData::BattleData().formationBuffInfoList.push_back(
        {0, TemporaryBattleBuff(Active(EffectType::ATK_UP, 0.3f, 10, Only(SpecialCondition::TargetAttribute, 2)), 1, 0,
                                0, 0, 1)});
    EXPECT_FLOAT_EQ(first->GetFormationBuffAttack(), 1);
    EXPECT_FALSE(first->IsBuffState());
}

// One standing position: the character's range, the panel stood on, with -1 for none, and the
// attack and defence expected from a base of 100.
struct PositionCase {
    const char* what;
    AttackRange range;
    int32_t panel;
    int32_t attack;
    int32_t defense;
};

class TemporaryBattleStatusBasePosition : public BattleRulesTest, public testing::WithParamInterface<PositionCase> {};

// Long, Mid and Short gain only on a fitting panel, while All gains its smaller 2 points
// everywhere, even with no panel.
TEST_P(TemporaryBattleStatusBasePosition, RaisesAttackAndDefenceOnThePanelsOfTheRange) {
    AddChara(10001, Attribute::Fire, GetParam().range);
    auto member = Member(10001);
    // The position is read from the last move, so the panel is given as a move with an empty first
    // argument.
    member->SetLastPanelMoveData(PcMoveData({}, GetParam().panel));
    EXPECT_EQ(member->Attack(), GetParam().attack);
    EXPECT_EQ(member->Defense(), GetParam().defense);
}

// 100 x 1.05f falls just short of 105; 100 x 105 / 100 does not.
INSTANTIATE_TEST_SUITE_P(Panels, TemporaryBattleStatusBasePosition,
                         testing::Values(PositionCase{"LongOnFour", AttackRange::Long, 4, 104, 105},
                                         PositionCase{"LongOnSix", AttackRange::Long, 6, 100, 100},
                                         PositionCase{"MidOnEight", AttackRange::Mid, 8, 104, 105},
                                         PositionCase{"MidOnThree", AttackRange::Mid, 3, 100, 100},
                                         PositionCase{"ShortOnNine", AttackRange::Short, 9, 104, 105},
                                         PositionCase{"ShortOnSeven", AttackRange::Short, 7, 100, 100},
                                         PositionCase{"AllOnFive", AttackRange::All, 5, 102, 102},
                                         PositionCase{"AllOnNoPanel", AttackRange::All, -1, 102, 102},
                                         PositionCase{"LongOnNoPanel", AttackRange::Long, -1, 100, 100}),
                         testing_support::NameFromWhat{});

}  // namespace
