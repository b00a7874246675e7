// Owned equipment: level status with the combine bonus, sell price, previews and removal.

#include "state/SaveEquipment.h"

#include "PossessionRows.h"
#include "net/RosterRecords.h"
#include "state/possession/SaveParty.h"
#include "support/CaseNames.h"

namespace {

using namespace possession_rows;

struct SaveEquipmentTest : PossessionTest {
    void SetUp() override {
        PossessionTest::SetUp();
        AddEquipment();
    }
    // The returned pointer and the list share one object, so a test can go on examining a piece
    // after it has left the list. The id is set afterwards, as this constructor takes none.
    static std::shared_ptr<SaveEquipment> Own(int32_t id, int32_t level = 1) {
        auto piece = std::make_shared<SaveEquipment>(EquipmentId, level, 0, 1);
        piece->id = id;
        SaveData::EquipmentList().push_back(piece);
        return piece;
    }
    // Party slots refer to equipment by id alone, and 0 stands for an empty place.
    static std::shared_ptr<SaveParty> Slot(int32_t one, int32_t two, int32_t three) {
        auto slot = std::make_shared<SaveParty>();
        slot->user_equipment_id_1 = one;
        slot->user_equipment_id_2 = two;
        slot->user_equipment_id_3 = three;
        SaveData::PartyList().push_back(slot);
        return slot;
    }
};

struct CombineCase {
    const char* what;
    int32_t combineCnt;
    int32_t hp;
    int32_t sellGlint;
    const char* name;
};

struct SaveEquipmentCombine : SaveEquipmentTest, testing::WithParamInterface<CombineCase> {};

// The status bonus applies at a count of exactly one: hp is 100 x 120 / 100 = 120 after the first
// combine and 100 again at two. The price goes to 150 at the first and stays there, as does the
// plus sign. GetNotCombineHp leaves the bonus out at every count.
TEST_P(SaveEquipmentCombine, OnlyTheFirstCombineRaisesTheStatusButEveryOneRaisesThePrice) {
    const auto& c = GetParam();
    const SaveEquipment piece(EquipmentId, 1, c.combineCnt, 1);
    EXPECT_EQ(piece.hp, c.hp);
    EXPECT_EQ(piece.GetNotCombineHp(), 100);
    EXPECT_EQ(piece.GetSellGlint(), c.sellGlint);
    EXPECT_EQ(piece.GetNameWithPrefix(), c.name);
}

INSTANTIATE_TEST_SUITE_P(Counts, SaveEquipmentCombine,
                         testing::Values(CombineCase{"Never", 0, 100, 100, "Sword"},
                                         CombineCase{"Once", 1, 120, 150, "Sword+"},
                                         CombineCase{"Twice", 2, 100, 150, "Sword+"}),
                         testing_support::NameFromWhat{});

TEST_F(SaveEquipmentTest, TheCombineBonusTruncatesTowardZero) {
    // Level 2 of 100: (199 + 98 x 100) / 99 = 101, and 101 x 120 / 100 = 121.
    const SaveEquipment piece(EquipmentId, 2, 1, 1);
    EXPECT_EQ(piece.GetNotCombineHp(), 101);
    EXPECT_EQ(piece.hp, 121);
}

// Here 333 x 33 / 100 = 109.89, which tells truncation (109) from rounding (110).
TEST_F(SaveEquipmentTest, TheSellPriceIsComputedInSinglePrecisionAndTruncated) {
    AddEquipment(30002, 333, 33);
    EXPECT_EQ(SaveEquipment(30002, 1, 1, 1).GetSellGlint(), 109);
}

// Text that is not a number reads as 0 and does not stop the other fields from being copied. The
// status is worked out from the row's level, so defense is already the level 100 value.
TEST_F(SaveEquipmentTest, ARowIsCopiedLenientlyAndGetsItsStatus) {
    net::wire::UserEquipment row;
    row.id = "5";
    row.equipment_id = std::to_string(EquipmentId);
    row.level = "100";
    row.experience = "x";
    row.skill_passive_level = "5";
    row.stock_room = "2";
    row.locked = "1";
    const SaveEquipment piece(row);
    EXPECT_EQ(piece.id, 5);
    EXPECT_EQ(piece.experience, 0);
    EXPECT_EQ(piece.defense, 399);
    EXPECT_TRUE(piece.IsMaxLv());
    EXPECT_TRUE(piece.IsSkillMaxLv());
    EXPECT_EQ(piece.stock_room, 2);
    EXPECT_EQ(piece.locked, 1);
}

TEST_F(SaveEquipmentTest, APreviewPastTheCapEndsThereKeepingTheRest) {
    const SaveEquipment source(EquipmentId, 98, 0, 1);
    const auto list = source.MasterEquipment().GetRequireExpList();
    // From level 98 with no experience, list[98] and list[99] pay for the two levels up to the
    // cap, and the second list[99] is left over as experience.
    const auto preview = source.GetAfterEnhancemetStatus(list[98] + list[99] + list[99]);
    EXPECT_EQ(preview->level, 100);
    EXPECT_EQ(preview->experience, list[99]);
    EXPECT_EQ(preview->attack, 299);
    EXPECT_EQ(source.level, 98);
}

struct ClimbCase {
    const char* what;
    int32_t level;
    int32_t experience;
    int32_t gain;
};

struct SaveEquipmentClimb : SaveEquipmentTest, testing::WithParamInterface<ClimbCase> {};

// The preview's level and rest are those of the piece raised one level at a time by its own NextRequireExp.
TEST_P(SaveEquipmentClimb, APreviewEndsWhereTheLevelByLevelClimbEnds) {
    const ClimbCase& climb = GetParam();
    const SaveEquipment source(EquipmentId, climb.level, climb.experience, 1);
    SaveEquipment expected = source;
    expected.experience += climb.gain;
    // The cap is tested first, so the climb stops there and keeps whatever is left, however large.
    while (!expected.IsMaxLv() && expected.experience >= expected.NextRequireExp()) {
        // The cost must come off before the level rises, because NextRequireExp depends on the
        // current level and would then charge for the next one.
        expected.experience -= expected.NextRequireExp();
        ++expected.level;
    }
    const auto preview = source.GetAfterEnhancemetStatus(climb.gain);
    EXPECT_EQ(preview->level, expected.level);
    EXPECT_EQ(preview->experience, expected.experience);
}

// These cover both ends and the middle: no gain, a gain too small for a level, a start with 7
// experience already held, and a start at the cap, where 3 + 50 = 53 is simply kept.
INSTANTIATE_TEST_SUITE_P(Gains, SaveEquipmentClimb,
                         testing::Values(ClimbCase{"NoGain", 1, 0, 0}, ClimbCase{"BelowTheNextLevel", 5, 0, 1},
                                         ClimbCase{"SeveralLevels", 1, 0, 5000}, ClimbCase{"FromMidway", 40, 7, 20000},
                                         ClimbCase{"ToTheCap", 1, 0, 100000000}, ClimbCase{"AtTheCap", 100, 3, 50}),
                         testing_support::NameFromWhat{});

// Null is the normal answer for a piece without a skill, so callers have to check before using the
// buff.
TEST_F(SaveEquipmentTest, APieceWithoutASkillHasNoBuff) {
    EXPECT_EQ(SaveEquipment(EquipmentId, 1, 0, 1).MasterBuff(), nullptr);
}

// Piece 2 sits twice in one party and once in another, so the search must not stop at the first
// match. Piece 1 stays where it was. IsEquiped follows the party slots, which is why it turns
// false for the removed piece, still alive through the test's own pointer.
TEST_F(SaveEquipmentTest, DeleteClearsEverySlotHoldingThePieceAndRemovesIt) {
    const auto kept = Own(1);
    const auto sold = Own(2);
    const auto first = Slot(2, 1, 2);
    const auto second = Slot(0, 2, 0);
    EXPECT_TRUE(sold->IsEquiped());
    sold->Delete();
    EXPECT_EQ(first->user_equipment_id_1, 0);
    EXPECT_EQ(first->user_equipment_id_2, 1);
    EXPECT_EQ(first->user_equipment_id_3, 0);
    EXPECT_EQ(second->user_equipment_id_2, 0);
    ASSERT_EQ(SaveData::EquipmentList().size(), 1u);
    EXPECT_EQ(SaveData::EquipmentList().front(), kept);
    EXPECT_FALSE(sold->IsEquiped());
    EXPECT_TRUE(kept->IsEquiped());
}

// The pointer Own returns is dropped, which leaves the list as sole owner. Erasing the entry then
// releases the last listed reference to the very object whose Delete is running, a case the test
// above cannot reach because it holds its own pointer.
TEST_F(SaveEquipmentTest, DeleteOfTheListsOnlyReferenceIsSafe) {
    Own(3);
    SaveData::EquipmentList().front()->Delete();
    EXPECT_TRUE(SaveData::EquipmentList().empty());
}

}  // namespace
