// The special-condition test of skill effect rows against a combatant's status record.

#include "state/session/BattleSpecialCondition.h"

#include "BattleRows.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using namespace battle_rows;

// Checks BattleSpecialCondition::CheckSpetialCondition first against an enemy of the Water
// attribute, through a table of cases, and then against party members, whose stone and attribute
// come from the ids they carry. The condition value is a float that stands for an id or an
// attribute code, so the cases also pin how it becomes a whole number.
struct ConditionCase {
    const char* what;
    SpecialCondition condition;
    float value;
    bool holds;
};

class BattleSpecialConditionOnAWaterEnemy : public testing::TestWithParam<ConditionCase> {};

TEST_P(BattleSpecialConditionOnAWaterEnemy, Holds) {
    TestCombatant water;
    water.attribute = Attribute::Water;
    const ConditionCase& c = GetParam();
    EXPECT_EQ(BattleSpecialCondition::CheckSpetialCondition(c.condition, c.value, water), c.holds);
}

// Attribute values are rounded to the nearest: 2.4 gives 2, which is Water, and 2.6 gives 3, which
// is not. A stone condition holds for a combatant that is no party member, and so does a code
// outside the known conditions, so neither blocks an effect.
INSTANTIATE_TEST_SUITE_P(
    Conditions, BattleSpecialConditionOnAWaterEnemy,
    testing::Values(ConditionCase{"AttributeRoundedDown", SpecialCondition::TargetAttribute, 2.4f, true},
                    ConditionCase{"AttributeRoundedUpToEarth", SpecialCondition::TargetAttribute, 2.6f, false},
                    ConditionCase{"AnotherAttribute", SpecialCondition::TargetAttribute, 1, false},
                    ConditionCase{"StoneOnANonMember", SpecialCondition::ElementStone, 20001, true},
                    ConditionCase{"None", SpecialCondition::None, 5, true},
                    ConditionCase{"AnUnknownCode", static_cast<SpecialCondition>(7), 5, true}),
    testing_support::NameFromWhat{});

TEST(BattleSpecialCondition, AStoneConditionOnAMemberComparesTheCarriedStoneTruncated) {
    TemporaryBattleCharacter member;
    EXPECT_TRUE(BattleSpecialCondition::CheckSpetialCondition(SpecialCondition::ElementStone, 20001, member))
        << "a member without a stone";
    member.m_MasterElementStoneId = 20009;
    // Stone ids are truncated, unlike attributes: 20009.7 becomes 20009 and matches, where
    // rounding would give 20010 and fail.
    EXPECT_TRUE(BattleSpecialCondition::CheckSpetialCondition(SpecialCondition::ElementStone, 20009.7f, member));
    EXPECT_FALSE(BattleSpecialCondition::CheckSpetialCondition(SpecialCondition::ElementStone, 20001, member));
}

TEST(BattleSpecialCondition, AnAttributeConditionOnAMemberReadsItsCharacterRow) {
    MasterData::Reset();
    AddChara(10001, Attribute::Wind);
    TemporaryBattleCharacter member;
    member.m_MasterCharaId = 10001;
    EXPECT_TRUE(BattleSpecialCondition::CheckSpetialCondition(SpecialCondition::TargetAttribute, 4, member));
    // An id without a master row must not fail the lookup; the member then compares as attribute
    // 0.
    member.m_MasterCharaId = 99999;
    EXPECT_TRUE(BattleSpecialCondition::CheckSpetialCondition(SpecialCondition::TargetAttribute, 0, member))
        << "without its row the member has no attribute";
    // The master lists are static and this test has no fixture, so the added row would otherwise
    // stay for later tests.
    MasterData::Reset();
}

}  // namespace
