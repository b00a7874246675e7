// A party member's skill hit: the rate of the skill's rows that hold for the target, the hit-point
// rules replacing it, the awakening and call rates, the stun rows, the critical mark and the member's
// attribute; and the special-condition test the rows go through.

#include "battle/rules/BattleCalc.h"

#include "BattleCalcFixture.h"
#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "support/CaseNames.h"

#include <utility>
#include <vector>

namespace {

using namespace battle_calc;

// SkillMember registers the master row under this id and gives the same id to the member, so the
// two sides must keep using one value.
constexpr int32_t SkillMemberChara = 10002;

/// The skill of the rows, put in the effect table under the ids 1, 2, ...
std::shared_ptr<const MasterCharaSkillActive> SkillOf(
    const std::vector<std::shared_ptr<const MasterOriginalSkillActive>>& rows) {
    // The skill holds only ids, and the rows themselves sit in the shared effect table. Ids must
    // therefore differ within one list, since insert_or_assign would let a later row replace an
    // earlier one. The list must not be longer than the slots of contents, because nothing here
    // checks the index; slots left over stay 0.
    MasterOriginalSkillContents::Contents contents{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        MasterData::originalSkillActive().insert_or_assign(rows[i]->id(), rows[i]);
        contents[i] = rows[i]->id();
    }
    return std::make_shared<const MasterCharaSkillActive>(500, "Skill", 3, "", contents);
}

/// A Water member of attack 100 and 1000 hit points, at the hit points given.
TemporaryBattleCharacter SkillMember(int32_t hp) {
    // The Water attribute is set on the master row and not on the member, which carries just the
    // id. Hit points are given against a maximum of 1000, so 500 stands for a ratio of one half.
    MasterChara::Columns columns;
    columns.id = SkillMemberChara;
    columns.attribute = Attribute::Water;
    MasterData::charaList().insert_or_assign(SkillMemberChara, std::make_shared<const MasterChara>(columns));
    TemporaryBattleCharacter member;
    member.m_MasterCharaId = SkillMemberChara;
    member.m_BaseAttack = 100;
    member.m_BaseMaxHp = 1000;
    member.SetHp(hp);
    return member;
}

struct SkillRow {
    EffectType code;
    float value;
};

// One skill hit with the draws it is expected to ask for. Low is half of attack × rate, and high
// is low plus five percent with the fraction cut: a rate of 2.5 gives a term of 250, low 125 and
// high 131 (from 131.25).
struct SkillCase {
    const char* what;
    std::vector<SkillRow> rows;
    int32_t memberHp;
    int32_t targetMaxHp;
    int32_t targetHp;
    /// The spread draw Random(low, high) taken, answering low; the attack term is 2 × low.
    int32_t low;
    int32_t high;
    // A percentage multiplied into the rate together with the call's own rate: a row of 2 at
    // awakening 150 and rate 0.5 gives 2 × 1.5 × 0.5 = 1.5, so low is 75.
    int32_t awakening = 100;
    float rate = 1;
};

// Through the fixture each case starts with emptied master, save and temporary data, so the row
// ids 1, 2, ... can be reused from case to case.
class BattleCalcSkill : public BattleCalcFixture, public testing::WithParamInterface<SkillCase> {};

TEST_P(BattleCalcSkill, ScalesTheAttackByTheRateTheRowsGive) {
    std::vector<std::shared_ptr<const MasterOriginalSkillActive>> rows;
    // The id is taken from the size before the push, so rows are numbered from 1 in the order of
    // the case.
    for (const SkillRow& row : GetParam().rows)
        rows.push_back(Row(row.code, row.value, static_cast<int32_t>(rows.size()) + 1));
    const auto skill = SkillOf(rows);
    TemporaryBattleCharacter member = SkillMember(GetParam().memberHp);
    member.SkillAwakeningRate = GetParam().awakening;
    // The expected draws assume an attack of exactly 100, so the case stops here if the member's
    // statistics come out differently.
    ASSERT_EQ(member.Attack(), 100);
    Fighter target;
    target.maxHp = GetParam().targetMaxHp;
    target.hp = GetParam().targetHp;
    // Draws are listed in the order the calculation takes them, the spread first. One left over
    // fails the test in TearDown.
    draws.Int(GetParam().low, GetParam().high, GetParam().low).Int(0, 100, 99);
    const auto damage = BattleCalc::PcToEnemyDamage(skill.get(), member, target, false, false, GetParam().rate);
    // With a defense of 0, no critical and a target without attribute, nothing alters the drawn
    // value, so the damage is the draw itself.
    EXPECT_EQ(damage.Damage, GetParam().low);
    EXPECT_TRUE(damage.AttackerIsPc);
    EXPECT_EQ(damage.PopupAttribute, Attribute::Water);
}

// A "high" rule gives 1 + (value − 1) × ratio: 4 at 500 of 1000 is 2.5. A "low" rule uses 1 −
// ratio instead: 4 at 25 of 100 is 1 + 3 × 0.75 = 3.25, a term of 325 and a low of 162 after
// cutting 162.5. A maximum of 0 counts as ratio 0, which leaves a "high" rule at rate 1.
INSTANTIATE_TEST_SUITE_P(
    Rates, BattleCalcSkill,
    testing::Values(
        SkillCase{"DamageRowsAddUp", {{EffectType::DAMAGE, 1.5f}, {EffectType::DAMAGE, 0.5f}}, 1000, 100, 100, 100, 105},
        SkillCase{"OwnHpHigh4AtFullHpIs4", {{EffectType::DAMAGE_UP_NOW_HP_HIGH, 4}}, 1000, 100, 100, 200, 210},
        SkillCase{"OwnHpHigh4AtHalfHpIs2AndAHalf", {{EffectType::DAMAGE_UP_NOW_HP_HIGH, 4}}, 500, 100, 100, 125, 131},
        SkillCase{"OwnHpHigh4AtNoHpIs1", {{EffectType::DAMAGE_UP_NOW_HP_HIGH, 4}}, 0, 100, 100, 50, 52},
        SkillCase{"AnHpRuleReplacesTheDamageSum",
                  {{EffectType::DAMAGE, 2}, {EffectType::DAMAGE_UP_NOW_HP_HIGH, 4}}, 1000, 100, 100, 200, 210},
        SkillCase{"OwnHpLow4AtFullHpIs1", {{EffectType::DAMAGE_UP_NOW_HP_LOW, 4}}, 1000, 100, 100, 50, 52},
        SkillCase{"EnemyHpHigh4AtItsFullHpIs4", {{EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH, 4}}, 1000, 100, 100, 200, 210},
        SkillCase{"EnemyHpLow4AtAQuarterIs3AndAQuarter",
                  {{EffectType::DAMAGE_UP_NOW_ENEMY_HP_LOW, 4}}, 1000, 100, 25, 162, 170},
        SkillCase{"ATargetMaximumOfZeroIsRatioZero",
                  {{EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH, 4}}, 1000, 0, 0, 50, 52},
        SkillCase{"TheLaterRuleWins",
                  {{EffectType::DAMAGE_UP_NOW_ENEMY_HP_LOW, 3}, {EffectType::DAMAGE_UP_NOW_HP_HIGH, 4}}, 1000, 100, 50,
                  75, 78},
        SkillCase{"AwakeningAndRateScale", {{EffectType::DAMAGE, 2}}, 1000, 100, 100, 75, 78, 150, 0.5f}),
    testing_support::NameFromWhat{});

TEST_F(BattleCalcFixture, ARowWhoseConditionFailsAddsNothing) {
    // The first row asks for attribute 2, which is Water. Against a target without attribute just
    // the second row counts, giving rate 1 and a draw from 50.
    const auto skill = SkillOf({Row(EffectType::DAMAGE, 2, 1, {{{SpecialCondition::TargetAttribute, 2}, {}, {}, {}}}),
                                Row(EffectType::DAMAGE, 1, 2)});
    const TemporaryBattleCharacter member = SkillMember(1000);
    Fighter target;
    draws.Int(50, 52, 50).Int(0, 100, 99);
    EXPECT_EQ(BattleCalc::PcToEnemyDamage(skill.get(), member, target, false, false, 1).Damage, 50);
    target.attribute = Attribute::Water;
    // The same skill now gives 2 + 1 = 3, hence 150 to 157: conditions are tested against the
    // target at each hit and not stored with the skill.
    draws.Int(150, 157, 150).Int(0, 100, 99);
    EXPECT_EQ(BattleCalc::PcToEnemyDamage(skill.get(), member, target, false, false, 1).Damage, 150);
}

TEST_F(BattleCalcFixture, ACriticalSkillHitIsCriticalWithoutADrawAndTheLastHitStunsByItsRows) {
    const auto skill = SkillOf({Row(EffectType::DAMAGE, 1, 1), Row(EffectType::STUN_ATTACK, 0.3f, 2)});
    const TemporaryBattleCharacter member = SkillMember(1000);
    Fighter target;
    target.attribute = Attribute::Fire;
    // Water on Fire: 120; stun 1 (the member's own) + 30 doubled by the critical.
    draws.Int(60, 63, 60).Int(0, 100, 61);
    // The stun chance is (1 + 30) × 2 = 62, and the listed 61 falls just under it. No draw is
    // listed for the critical, because the caller has already decided it.
    const auto damage = BattleCalc::PcToEnemyDamage(skill.get(), member, target, true, true, 1);
    EXPECT_TRUE(damage.IsCritical);
    EXPECT_TRUE(damage.IsPiyori);
    EXPECT_EQ(damage.IsAdvantageAttr, 1);
    // The critical raises the drawn 60 to 78, a factor of 1.3 applied after the spread.
    EXPECT_EQ(damage.Damage, 78);
    EXPECT_FALSE(damage.IsMiss);
}

TEST_F(BattleCalcFixture, NoSkillOrAMissingEffectRowCountsAsASkillWithoutRows) {
    const TemporaryBattleCharacter member = SkillMember(1000);
    const Fighter target;
    // Without rows the rate is 0 and so is the attack term. A base is then drawn from 20 to 40,
    // and the spread is drawn around that base, which makes three draws in place of two.
    draws.Int(20, 40, 20).Int(20, 21, 20).Int(0, 100, 99);
    EXPECT_EQ(BattleCalc::PcToEnemyDamage(nullptr, member, target, false, false, 1).Damage, 20);
    EXPECT_EQ(logged, "");

    MasterOriginalSkillContents::Contents contents{};
    // No effect row is registered under 77, so the lookup fails. The hit still goes through as one
    // without rows, and the log names the skill's id.
    contents[0] = 77;
    const MasterCharaSkillActive missing(501, "Missing", 1, "", contents);
    draws.Int(20, 40, 21).Int(21, 22, 21).Int(0, 100, 99);
    EXPECT_EQ(BattleCalc::PcToEnemyDamage(&missing, member, target, false, false, 1).Damage, 21);
    EXPECT_NE(logged.find("skill 501"), std::string::npos) << logged;
}

TEST_F(BattleCalcFixture, TheHpRuleQueriesSumTheirRowsThatHold) {
    const auto skill = SkillOf({Row(EffectType::DAMAGE_UP_NOW_HP_HIGH, 1, 1), Row(EffectType::DAMAGE_UP_NOW_HP_HIGH, 2, 2),
                                Row(EffectType::DAMAGE_UP_NOW_HP_LOW, 3, 3,
                                    {{{SpecialCondition::TargetAttribute, 1}, {}, {}, {}}}),
                                Row(EffectType::DAMAGE_UP_NOW_ENEMY_HP_LOW, 5, 4)});
    Fighter target;
    // The queries return the plain sum of the row values, here 1 + 2, before any hit-point ratio
    // is applied.
    EXPECT_FLOAT_EQ(BattleCalc::GetDamageUpHpHighProb(*skill, target), 3);
    EXPECT_FLOAT_EQ(BattleCalc::GetDamageUpHpLowProb(*skill, target), 0);
    // The "low" row asks for attribute 1, Fire, so its sum goes from 0 to 3 once the target
    // changes.
    target.attribute = Attribute::Fire;
    EXPECT_FLOAT_EQ(BattleCalc::GetDamageUpHpLowProb(*skill, target), 3);
    EXPECT_FLOAT_EQ(BattleCalc::GetDamageUpEnemyHpHighProb(*skill, target), 0);
    EXPECT_FLOAT_EQ(BattleCalc::GetDamageUpEnemyHpLowProb(*skill, target), 5);
}

TEST_F(BattleCalcFixture, TargetAttributeRoundsTheValueToTheNearestAttribute) {
    Fighter water;
    water.attribute = Attribute::Water;
    // 2.4 rounds to 2, Water, while 2.6 rounds to 3 and no longer matches; cutting the fraction
    // would accept both.
    EXPECT_TRUE(BattleCalc::CheckSpetialCondition(SpecialCondition::TargetAttribute, 2.4f, water));
    EXPECT_FALSE(BattleCalc::CheckSpetialCondition(SpecialCondition::TargetAttribute, 2.6f, water));
    EXPECT_TRUE(BattleCalc::CheckSpetialCondition(SpecialCondition::ElementStone, 9, water)) << "no party member";
    EXPECT_TRUE(BattleCalc::CheckSpetialCondition(SpecialCondition::None, 0, water));
    // The check also accepts a saved character, and must give the same answers there as for a
    // combatant.
    SaveCharacter saved;
    saved.attribute = Attribute::Water;
    EXPECT_TRUE(BattleCalc::CheckSpetialCondition(SpecialCondition::TargetAttribute, 2.4f, saved));
    EXPECT_FALSE(BattleCalc::CheckSpetialCondition(SpecialCondition::TargetAttribute, 2.6f, saved));
    EXPECT_TRUE(BattleCalc::CheckSpetialCondition(SpecialCondition::ElementStone, 9, saved));
}

}  // namespace
