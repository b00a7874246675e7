/*
 * Applies an awakening answer to held save data and compares everything it may touch: item stacks,
 * the base record, the copy of the base from before, and the sizes of the lists. Each table row
 * fills the wire rows for one flow, calls Apply once and checks the returned counts against the
 * save data. Item rows and the base row are judged separately, so a refused base does not hold
 * back the items. A second suite passes a well-formed answer with flows that are not awakenings
 * and expects no change.
 */
#include "roster/growth/AwakeningAnswer.h"

#include "DetailPopupFixture.h"
#include "net/ResponseData.h"
#include "state/SaveItem.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using roster_testing::OwnCharacter;
using roster_testing::OwnStone;

// Each row carries the same record id "9", yet two rows in one answer end up in two stacks, so the
// expected results go by item id alone. The number is text, which lets a case pass one that is
// negative.
net::wire::UserItem AwakeningItemRow(const char* itemId, const char* number) {
    net::wire::UserItem row;
    row.id = "9";
    row.item_id = itemId;
    row.number = number;
    return row;
}

// A stack with a count of 0 is still listed, so the comparison tells an empty stack from a missing
// one.
std::map<int32_t, int32_t> HeldStacks() {
    std::map<int32_t, int32_t> stacks;
    for (const auto& item : SaveData::ItemList()) stacks[item->ItemId] = item->Number;
    return stacks;
}

// The answer on its own over a mirror of the test's own: character 1 (10001) never awakened, stone 1
// (20001) at grade 3, glint 10000 and two each of items 7 and 11. The base row names its record by
// `baseId` and its master by `masterId`; "" leaves the field out.
struct AwakeningAnswerCase {
    const char* name;
    // Also decides which base row the test fills in, the character's or the stone's.
    EnhancementTopItem flow;
    std::vector<net::wire::UserItem> items;
    const char* baseId;
    const char* masterId;
    // The full set of stacks afterwards, including those the answer does not mention.
    std::map<int32_t, int32_t> stacks;
    int32_t count;  ///< the base's awakening count or grade after
    // Item rows accepted, not units spent: going from 10000 to 9000 counts as 1.
    int32_t itemsTaken;
    bool baseTaken;
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const AwakeningAnswerCase& c, std::ostream* out) { *out << c.name; }

class AwakeningAnswerApply : public roster_testing::DetailPopupTest, public testing::WithParamInterface<AwakeningAnswerCase> {};

TEST_P(AwakeningAnswerApply, TakesTheItemRowsThatReadAndTheBaseRowOfAHeldRecordAfterCopyingTheBase) {
    const AwakeningAnswerCase& c = GetParam();
    // These handles are taken before Apply and read after it, so the checks require the held
    // record to be updated in place rather than replaced.
    const auto character = OwnCharacter(1, roster_testing::Swordsman, 20);
    const auto stone = OwnStone(1, roster_testing::FlameStone, 3);
    thum_testing::HoldItem(3, 10000);
    thum_testing::HoldItem(7, 2);
    thum_testing::HoldItem(11, 2);
    net::wire::ResponseData answer;
    answer.UserItemList = c.items;
    // Reads the first character, so the table must use "" and never null for a field left out.
    const auto text = [](const char* value) { return *value ? net::wire::Text(value) : net::wire::Text(); };
    const bool characterFlow = c.flow == EnhancementTopItem::AwakeningCharacter;
    if (characterFlow) {
        answer.UserCharacter.id = text(c.baseId);
        answer.UserCharacter.chara_id = text(c.masterId);
        answer.UserCharacter.level = "20";
        answer.UserCharacter.awakening_cnt = "2";
    } else {
        answer.UserElementStone.id = text(c.baseId);
        answer.UserElementStone.element_stone_id = text(c.masterId);
        // The stone's new grade arrives in this field: "4" has to turn grade 3 into 4.
        answer.UserElementStone.awakening_cnt = "4";
        answer.UserElementStone.skill_active_level = "3";
        answer.UserElementStone.skill_passive_id_1 = "2104";
        answer.UserElementStone.skill_passive_id_2 = "2102";
        answer.UserElementStone.skill_passive_id_3 = "2103";
    }
    // The 1 fits both the held character and the held stone, so the flow alone settles which of
    // them is the base.
    const auto applied = AwakeningAnswer::Apply(c.flow, 1, answer);
    EXPECT_EQ(applied.items, c.itemsTaken);
    EXPECT_EQ(applied.base, c.baseTaken);
    EXPECT_EQ(HeldStacks(), c.stacks);
    if (characterFlow) {
        // Expected in every row, even when the base row is refused. The copy has to be made before
        // the row is written: it still reads 1 when the character has gone on to 2.
        ASSERT_NE(SaveData::BeforeEnhancemntCharacter(), nullptr);
        EXPECT_NE(SaveData::BeforeEnhancemntCharacter(), character) << "a copy";
        EXPECT_EQ(SaveData::BeforeEnhancemntCharacter()->awakening_cnt, 1);
        EXPECT_EQ(character->awakening_cnt, c.count);
        EXPECT_EQ(SaveData::BeforeElementStone(), nullptr);
    } else {
        ASSERT_NE(SaveData::BeforeElementStone(), nullptr);
        EXPECT_NE(SaveData::BeforeElementStone(), stone) << "a copy";
        EXPECT_EQ(SaveData::BeforeElementStone()->grade, 3);
        EXPECT_EQ(stone->grade, c.count);
        // A refused row is covered by the grade staying at 3; the passive from the answer is
        // looked for only when the row was taken.
        if (c.baseTaken) {
            EXPECT_EQ(stone->skill_passive1, 2104);
        }
        EXPECT_EQ(SaveData::BeforeEnhancemntCharacter(), nullptr);
    }
    // A base row naming a record that is not held, such as 77, must not add one to the list.
    EXPECT_EQ(SaveData::CharacterList().size(), 1u);
    EXPECT_EQ(SaveData::ElementStoneList().size(), 1u);
}

// The numbers are the totals left, not the amounts used: "9000" replaces 10000 and "1" replaces 2,
// while item 11 is not named and keeps its 2.
const std::vector<net::wire::UserItem> SpentRows = {AwakeningItemRow("7", "1"), AwakeningItemRow("3", "9000")};
const std::map<int32_t, int32_t> SpentStacks = {{3, 9000}, {7, 1}, {11, 2}};
const std::map<int32_t, int32_t> HeldBefore = {{3, 10000}, {7, 2}, {11, 2}};

// The item rows mark where reading stops: "0" is accepted and creates a stack of 0 for item 8,
// while "-1" and "seven" are skipped and the row after them still applies. For the base, both the
// record id and the master id must match what is held; 77, "one", "" and 19999 each leave it
// unchanged, with both spent rows still taken.
INSTANTIATE_TEST_SUITE_P(
    Table, AwakeningAnswerApply,
    testing::Values(
        AwakeningAnswerCase{"ACharactersItemGlintAndRow", EnhancementTopItem::AwakeningCharacter, SpentRows, "1", "10001",
                            SpentStacks, 2, 2, true},
        AwakeningAnswerCase{"AStonesItemGlintAndRow", EnhancementTopItem::AwakeningElementStone,
                            {AwakeningItemRow("11", "1"), AwakeningItemRow("3", "9000")}, "1", "20001",
                            {{3, 9000}, {7, 2}, {11, 1}}, 4, 2, true},
        AwakeningAnswerCase{"AnItemTheUserLackedBecomesAStack", EnhancementTopItem::AwakeningCharacter,
                            {AwakeningItemRow("8", "0")}, "1", "10001", {{3, 10000}, {7, 2}, {8, 0}, {11, 2}}, 2, 1, true},
        AwakeningAnswerCase{"ItemsMissingFromTheAnswerKeepTheirCounts", EnhancementTopItem::AwakeningCharacter, {}, "1", "10001",
                            HeldBefore, 2, 0, true},
        AwakeningAnswerCase{"AnItemRowThatDoesNotReadIsSkipped", EnhancementTopItem::AwakeningCharacter,
                            {AwakeningItemRow("seven", "1"), AwakeningItemRow("3", "9000")}, "1", "10001",
                            {{3, 9000}, {7, 2}, {11, 2}}, 2, 1, true},
        AwakeningAnswerCase{"ANegativeCountIsSkipped", EnhancementTopItem::AwakeningElementStone,
                            {AwakeningItemRow("11", "-1"), AwakeningItemRow("3", "9000")}, "1", "20001",
                            {{3, 9000}, {7, 2}, {11, 2}}, 4, 1, true},
        AwakeningAnswerCase{"ABaseRowOfNoHeldRecordChangesNoBaseAndTheItemsStillApply", EnhancementTopItem::AwakeningCharacter,
                            SpentRows, "77", "10001", SpentStacks, 1, 2, false},
        AwakeningAnswerCase{"AStoneRowOfNoHeldRecordChangesNoStone", EnhancementTopItem::AwakeningElementStone,
                            {AwakeningItemRow("11", "1")}, "2", "20001", {{3, 10000}, {7, 2}, {11, 1}}, 3, 1, false},
        AwakeningAnswerCase{"ABaseIdThatIsNoNumberChangesNoBase", EnhancementTopItem::AwakeningCharacter, SpentRows, "one",
                            "10001", SpentStacks, 1, 2, false},
        AwakeningAnswerCase{"ABaseRowWithoutIdChangesNoBase", EnhancementTopItem::AwakeningCharacter, SpentRows, "", "10001",
                            SpentStacks, 1, 2, false},
        AwakeningAnswerCase{"ABaseOfAnUnknownMasterStays", EnhancementTopItem::AwakeningCharacter, SpentRows, "1", "19999",
                            SpentStacks, 1, 2, false},
        AwakeningAnswerCase{"AStoneOfNoMasterIdStays", EnhancementTopItem::AwakeningElementStone, SpentRows, "1", "",
                            SpentStacks, 3, 2, false}),
    [](const testing::TestParamInfo<AwakeningAnswerCase>& info) { return std::string(info.param.name); });

class AwakeningAnswerOtherFlows : public roster_testing::DetailPopupTest, public testing::WithParamInterface<EnhancementTopItem> {};

// The answer would be accepted in the character's awakening flow, so only the flow can keep it
// out. No copy of the base may be made either.
TEST_P(AwakeningAnswerOtherFlows, ChangeNothing) {
    const auto character = OwnCharacter(1, roster_testing::Swordsman, 20);
    thum_testing::HoldItem(3, 10000);
    net::wire::ResponseData answer;
    answer.UserItemList = SpentRows;
    answer.UserCharacter.id = "1";
    answer.UserCharacter.chara_id = "10001";
    answer.UserCharacter.awakening_cnt = "2";
    const auto applied = AwakeningAnswer::Apply(GetParam(), 1, answer);
    EXPECT_EQ(applied.items, 0);
    EXPECT_FALSE(applied.base);
    // Only item 3 is held here, so a row applied by mistake would show either as 9000 or as a new
    // stack of item 7.
    EXPECT_EQ(HeldStacks(), (std::map<int32_t, int32_t>{{3, 10000}}));
    EXPECT_EQ(character->awakening_cnt, 1);
    EXPECT_EQ(SaveData::BeforeEnhancemntCharacter(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, AwakeningAnswerOtherFlows,
                         testing::Values(EnhancementTopItem::None, EnhancementTopItem::EnhancementCharacter,
                                         EnhancementTopItem::EnhancementElementStone));

}  // namespace
