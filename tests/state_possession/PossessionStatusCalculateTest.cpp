// The display formulas over the saved records: passive sums, the party's passives, the stats a card
// shows, the force rating and equipment as worn, over the sample master set.

#include "state/possession/PossessionStatusCalculate.h"

#include "MasterRowIds.h"
#include "MasterSetFixture.h"
#include "SavedRecords.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "content/MasterOriginalSkillPassive.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace saved_records;
using Calculate = PossessionStatusCalculate;
using Conditions = MasterOriginalSkillEffect::Conditions;

// Shorthand for one passive row: code and value are enough for a row that reaches all friends
// without conditions.
struct Row {
    EffectType code;
    float value;
    RangeType range = RangeType::AllFriends;
    Conditions conditions{};
};

// The id matters only when the row is stored or listed; the tests that pass rows directly to the
// sums leave it at 1.
std::shared_ptr<const MasterOriginalSkillPassive> PassiveOf(const Row& row, int32_t id = 1) {
    return std::make_shared<const MasterOriginalSkillPassive>(id, row.code, row.range, row.value, row.conditions);
}

// Fills the first of the four condition places and leaves the others empty. The value is a float,
// which lets the tests check how it is rounded.
Conditions OfAttribute(float value) { return {{{SpecialCondition::TargetAttribute, value}, {}, {}, {}}}; }

// Sample rows: 10001 Fire R of the Defense type; 10002 Water R; 10005 Fire SR; 10008 Wind SR of the Attack
// type. The sword is R of the Attack type; the lantern stone (Fire, SR) has a change-main passive for Fire
// members only, the flame stone (Fire, R) one for everybody.
constexpr int32_t FireR = 10001;
constexpr int32_t WaterR = 10002;
constexpr int32_t FireSR = 10005;
constexpr int32_t WindSR = 10008;
constexpr int32_t Sword = 30001;
constexpr int32_t LanternStone = 20009;
constexpr int32_t FlameStone = 20001;

struct PossessionStatusCalculateTest : MasterSetFixture {
    void SetUp() override {
        MasterSetFixture::SetUp();
        InstallSampleSet();
        const auto loaded = MasterData::ReadMasterData();
        // A fatal failure in SetUp keeps the test body from running, so a set that does not load
        // is reported here with its reason and not as wrong numbers later.
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }

    // The stats are written over those of the record, so the expected numbers do not depend on the
    // sample character's own. By default they add up to 1800, the base of the force examples
    // below.
    static std::shared_ptr<SaveCharacter> Character(int32_t charaId, int32_t hp = 1000, int32_t attack = 500,
                                                    int32_t defense = 300) {
        auto character = saved_records::OwnCharacter(charaId);
        character->hp = hp;
        character->attack = attack;
        character->defense = defense;
        return character;
    }
    static std::shared_ptr<SaveEquipment> Piece(int32_t equipmentId, int32_t skillLevel = 1, int32_t hp = 0,
                                                int32_t attack = 0, int32_t defense = 0) {
        auto piece = saved_records::OwnPiece(equipmentId, skillLevel);
        piece->hp = hp;
        piece->attack = attack;
        piece->defense = defense;
        return piece;
    }
    /// A piece of the Attack type whose passive skill has the rows, placed by hand.
    static std::shared_ptr<SaveEquipment> PieceWith(const std::vector<Row>& rows, int32_t attack = 0) {
        // The number of held pieces is added to keep this id apart from the sample rows and from
        // earlier pieces. The passive rows use ten times the id plus their index, 390000 and
        // 390001 for piece 39000.
        const auto equipmentId = static_cast<int32_t>(39000 + SaveData::EquipmentList().size());
        // Starts zeroed, so places without a row stay 0. There may be no more rows than Contents
        // has places.
        MasterOriginalSkillContents::Contents contents{};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto rowId = static_cast<int32_t>(equipmentId * 10 + i);
            MasterData::originalSkillPassive().insert_or_assign(rowId, PassiveOf(rows[i], rowId));
            contents[i] = rowId;
        }
        // The skill is stored under the equipment's own id, and the equipment row below names that
        // id as its passive skill.
        MasterData::equipmentSkillPassive().insert_or_assign(
            equipmentId, std::make_shared<const MasterEquipmentSkillPassive>(equipmentId, "s", "", contents));
        MasterData::equipmentList().insert_or_assign(
            equipmentId,
            std::make_shared<const MasterEquipment>(equipmentId, 1, "Piece", EquipmentCategory::Weapon, Rarity::R,
                                                    AttackType::Attack, 0, 0, 0, 0, 0, 0, 10, 10, equipmentId, 0.0f, 0,
                                                    0, 0, 0, 0, "", 0));
        // The piece has no hp or defense, so it changes a card through its passives and the given
        // attack alone.
        return Piece(equipmentId, 1, 0, attack);
    }
};

struct SumCase {
    const char* what;
    std::vector<Row> rows;
    // Both the expected sum and the number of times the card's attack is added on top of itself.
    int32_t attack;
};

class PossessionStatusCalculateSum : public PossessionStatusCalculateTest, public testing::WithParamInterface<SumCase> {};

TEST_P(PossessionStatusCalculateSum, AddsTheWholeNumbersOfTheRowsThatHoldForTheCharacter) {
    const auto fire = Character(FireR, 1000, 100);
    Calculate::PassiveRows rows;
    for (const Row& row : GetParam().rows) rows.push_back(PassiveOf(row));
    EXPECT_EQ(Calculate::GetSumAttack(*fire, rows), GetParam().attack);
    // As the party's passives of another member's piece, the sum scales the card's attack.
    const auto other = Character(WaterR);
    // The piece belongs to the other member and has no attack of its own, so its rows reach the
    // fire character only as party passives. A sum of 1 turns 100 into 200, a sum of 0 leaves 100.
    const Calculate::Slots slots{OwnSlot(fire), OwnSlot(other, nullptr, PieceWith(GetParam().rows))};
    EXPECT_EQ(Calculate::GetCharaAttackReflectionBasePassive(*fire, slots), 100 * (1 + GetParam().attack));
}

// Each value loses its fraction before it is added: 1.9 and 0.9 count as 1 and 0, where the plain
// sum of 2.8 would give 2. The attribute of a condition is rounded instead, so 1.4 means 1, which
// is Fire, and the row holds; 2 is Water and it does not.
INSTANTIATE_TEST_SUITE_P(
    Rows, PossessionStatusCalculateSum,
    testing::Values(SumCase{"AFifthChangesNothing", {{EffectType::ATK_UP, 0.2f}}, 0},
                    SumCase{"OneDoubles", {{EffectType::ATK_UP, 1}}, 1},
                    SumCase{"MinusOneCancelsOnePlusOne", {{EffectType::ATK_UP, 1}, {EffectType::ATK_DOWN, -1}}, 0},
                    SumCase{"EachRowIsTruncatedFirst", {{EffectType::ATK_UP, 1.9f}, {EffectType::ATK_UP, 0.9f}}, 1},
                    SumCase{"OtherStatsAreLeftOut", {{EffectType::DEF_UP, 1}, {EffectType::MAX_HP_UP, 2}}, 0},
                    SumCase{"AnotherAttributeIsLeftOut",
                            {{EffectType::ATK_UP, 1, RangeType::AllFriends, OfAttribute(2)}},
                            0},
                    SumCase{"TheOwnAttributeRoundedCounts",
                            {{EffectType::ATK_UP, 1, RangeType::AllFriends, OfAttribute(1.4f)}},
                            1}),
    testing_support::NameFromWhat{});

// The DOWN codes are added with the sign they carry and not subtracted. DEF_UP 1 and DEF_DOWN 2
// therefore make 3, and MAX_HP_DOWN -1 makes -1.
TEST_F(PossessionStatusCalculateTest, EachStatHasItsOwnSum) {
    const auto fire = Character(FireR);
    const Calculate::PassiveRows rows{PassiveOf({EffectType::DEF_UP, 1}), PassiveOf({EffectType::DEF_DOWN, 2}),
                                      PassiveOf({EffectType::MAX_HP_DOWN, -1}), PassiveOf({EffectType::ATK_UP, 5})};
    EXPECT_EQ(Calculate::GetSumDeffense(*fire, rows), 3);
    EXPECT_EQ(Calculate::GetSumHp(*fire, rows), -1);
    EXPECT_EQ(Calculate::GetSumAttack(*fire, rows), 5);
}

TEST_F(PossessionStatusCalculateTest, OnlyTheAttributeConditionAsksTheSavedCharacter) {
    const auto water = Character(WaterR);
    // 2.4 rounds to 2, the water character's attribute, and 2.6 rounds to 3. The other kinds of
    // condition hold here whatever their value.
    EXPECT_TRUE(Calculate::CheckSpetialCondition(SpecialCondition::TargetAttribute, 2.4f, *water));
    EXPECT_FALSE(Calculate::CheckSpetialCondition(SpecialCondition::TargetAttribute, 2.6f, *water));
    EXPECT_TRUE(Calculate::CheckSpetialCondition(SpecialCondition::ElementStone, 12345, *water));
    EXPECT_TRUE(Calculate::CheckSpetialCondition(SpecialCondition::None, 3, *water));
    Conditions laterFails{};
    // The third place of four is used to show that the check goes past the empty places before it,
    // and that one failing condition is enough to rule the row out.
    laterFails[2] = {SpecialCondition::TargetAttribute, 1};
    EXPECT_FALSE(Calculate::CheckPassiveSpecialCondition(*PassiveOf({EffectType::ATK_UP, 1, RangeType::Own, laterFails}),
                                                         *water));
}

// The own row doubles 115 to 230. The other member's row has the range Own as well and must not
// count, or the result would be 345. The null slot and the slot without a character have to be
// passed over.
TEST_F(PossessionStatusCalculateTest, TheCardAddsTheOwnEquipmentAndItsOwnPassives) {
    const auto fire = Character(FireR, 1000, 100);
    const auto other = Character(WaterR);
    const auto own = PieceWith({{EffectType::ATK_UP, 1, RangeType::Own}}, 15);
    const auto othersOwn = PieceWith({{EffectType::ATK_UP, 1, RangeType::Own}});
    const Calculate::Slots slots{OwnSlot(fire, nullptr, own), OwnSlot(other, nullptr, othersOwn), nullptr, OwnSlot(nullptr)};
    // The piece is of the Attack type, the character of the Defense type: 15 stays 15.
    EXPECT_EQ(Calculate::GetCharaAttackReflectionBasePassive(*fire, slots), (100 + 15) * 2);
    // This is a new record of the same master character, so the slot is matched by the saved
    // record and not by the character's master id. No row here is wide, which leaves the bare 100.
    EXPECT_EQ(Calculate::GetCharaAttackReflectionBasePassive(*Character(FireR, 1000, 100), slots), 100)
        << "a character outside the slots has the party's passives only";
}

// The raised stats lose their fractions: 95 becomes 104.5 and counts 104, 15 becomes 16.5 and
// counts 16, 7 becomes 7.7 and counts 7.
TEST_F(PossessionStatusCalculateTest, TheCardCountsEquipmentOfTheCharactersAttackTypeAtOneHundredTenPercent) {
    const auto wind = Character(WindSR, 1000, 100, 50);
    const Calculate::Slots slots{OwnSlot(wind, nullptr, Piece(Sword, 1, 95, 15, 7))};
    EXPECT_EQ(Calculate::GetCharaHpReflectionBasePassive(*wind, slots), 1000 + 104);
    EXPECT_EQ(Calculate::GetCharaAttackReflectionBasePassive(*wind, slots), 100 + 16);
    EXPECT_EQ(Calculate::GetCharaDeffenseReflectionBasePassive(*wind, slots), 50 + 7);
}

// The wind character shares the sword's Attack type and gets 110 percent, 10 becoming exactly 11.
// The fire character is of the Defense type and gets the plain numbers.
TEST_F(PossessionStatusCalculateTest, EquipmentAtACharacterIsRaisedOnItsAttackTypeOnly) {
    const auto piece = Piece(Sword, 1, 95, 15, 10);
    const auto wind = Character(WindSR);
    const auto fire = Character(FireR);
    EXPECT_EQ(Calculate::GetEquipmentAttackAtChara(*wind, *piece), 16);
    EXPECT_EQ(Calculate::GetEquipmentHpAtChara(*wind, *piece), 104);
    EXPECT_EQ(Calculate::GetEquipmentDefenseAtChara(*wind, *piece), 11);
    EXPECT_EQ(Calculate::GetEquipmentAttackAtChara(*fire, *piece), 15);
    EXPECT_EQ(Calculate::GetEquipmentHpAtChara(*fire, *piece), 95);
}

TEST_F(PossessionStatusCalculateTest, ThePartysPassivesAreTheWideRowsOfEachFilledSlotInOrder) {
    // The necklace's rows (13, 16) and the ring's party row (26) reach everybody; the lantern stone's
    // first passive (15, 16) too; the sword's row stays with its owner.
    const Calculate::Slots slots{OwnSlot(Character(FireR), OwnStone(LanternStone, 1, 1), Piece(30008), Piece(30007)),
                                 OwnSlot(nullptr, nullptr, Piece(30008)), nullptr,
                                 OwnSlot(Character(WaterR), nullptr, Piece(Sword))};
    // Within a slot the pieces come before the stone, although the stone is passed first. Row 16
    // appears twice because the necklace and the stone both bring it and repeats are kept. The
    // second slot has a necklace but no character, so it adds nothing.
    EXPECT_EQ(IdsOf(Calculate::GetAllPartyPassive(slots)), (std::vector<int32_t>{13, 16, 26, 15, 16}));
}

TEST_F(PossessionStatusCalculateTest, TheForceOfTheExampleIsSixHundredTwentyFive) {
    const auto wind = Character(WindSR, 1000, 500, 300);
    const Calculate::Slots slots{OwnSlot(wind, nullptr, Piece(Sword, 3, 100, 200, 50))};
    // 115 x 1800 / 100 = 2070; (110 + 220 + 55) x (110 + 2) / 100 = 431; 2501 / 4.
    EXPECT_EQ(Calculate::GetCharaForce(*wind, slots), 625);
}

struct ForceCase {
    const char* what;
    int32_t stone;
    int32_t owner;
    // Master ids of the further members, who have no stone or equipment and matter only by whether
    // the passive reaches them.
    std::vector<int32_t> others;
    int32_t force;
};

class PossessionStatusCalculateStoneForce : public PossessionStatusCalculateTest,
                                            public testing::WithParamInterface<ForceCase> {};

TEST_P(PossessionStatusCalculateStoneForce, CountsTheMembersTheChangeMainPassiveReaches) {
    const auto owner = Character(GetParam().owner, 1000, 500, 300);
    Calculate::Slots slots{OwnSlot(owner, OwnStone(GetParam().stone, 2, 3))};
    for (const int32_t charaId : GetParam().others) slots.push_back(OwnSlot(Character(charaId)));
    // An empty slot at the end, which must not be counted as a member even by a passive without
    // conditions.
    slots.push_back(OwnSlot(nullptr));
    // In the first case the owner counts twice and the other Fire member once: 3 x 2196 / 5 gives
    // 1317, and (1980 + 1317) / 4 gives 824. A Water owner of the same stone is not reached and
    // leaves a count of 1, so 439 is added and the force is 604.
    EXPECT_EQ(Calculate::GetCharaForce(*owner, slots), GetParam().force);
}

// An R owner of 1800 gives 1980. The lantern stone (SR, level 3, one awakening) rates 115 + 2 + 5 and
// adds count x 2196 / 5; the flame stone (R) rates 110 + 2 + 5 and adds count x 2106 / 5.
INSTANTIATE_TEST_SUITE_P(
    Parties, PossessionStatusCalculateStoneForce,
    testing::Values(ForceCase{"ConditionedCountsTheFireMembersAndTheFireOwnerTwice", LanternStone, FireR,
                              {WaterR, FireSR}, (1980 + 3 * 2196 / 5) / 4},
                    ForceCase{"ConditionedWithoutOtherFireMembers", LanternStone, FireR, {WaterR, WaterR},
                              (1980 + 2 * 2196 / 5) / 4},
                    ForceCase{"ConditionedWithAnOwnerOfAnotherAttribute", LanternStone, WaterR, {FireR, WaterR},
                              (1980 + 1 * 2196 / 5) / 4},
                    ForceCase{"UnconditionedCountsEveryMemberAndTheOwnerTwice", FlameStone, WaterR,
                              {WaterR, FireSR}, (1980 + 4 * 2106 / 5) / 4}),
    testing_support::NameFromWhat{});

}  // namespace
