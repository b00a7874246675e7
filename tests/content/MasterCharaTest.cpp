// Characters: their rows, resource ids, experience curve, awakening costs and items, skill growth.

#include "content/MasterChara.h"

#include "CharaMasterFixture.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterCharaAwakeningItem.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterItem.h"
#include "content/StatusCalculate.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Slot = ActiveSkillType;

// An id and the resource id expected from it.
struct ResourceIdCase {
    int32_t id;
    const char* resourceId;
};

class MasterCharaResourceId : public testing::TestWithParam<ResourceIdCase> {};

TEST_P(MasterCharaResourceId, IsZeroPaddedToFiveDigitsWithoutTruncation) {
    MasterChara::Columns columns;
    // The other columns keep their defaults, since the resource id depends on the id alone.
    columns.id = GetParam().id;
    EXPECT_EQ(MasterChara(columns).GetResourceId(), GetParam().resourceId);
}

// Five digits are a minimum: 7 is filled up to 00007, while 123456 keeps its six digits.
INSTANTIATE_TEST_SUITE_P(Ids, MasterCharaResourceId,
                         testing::Values(ResourceIdCase{7, "c00007"}, ResourceIdCase{10001, "c10001"},
                                         ResourceIdCase{123456, "c123456"}));

/// The sample constants with the ones named replaced or added.
std::string Constants(const std::vector<std::pair<std::string, std::string>>& values) {
    std::string text = "name,value\n";
    // The names given by the test are remembered, so that the sample's row for the same constant
    // can be left out below and the test's value stands alone.
    std::set<std::string> replaced;
    for (const auto& [name, value] : values) {
        text += name + "," + value + "\n";
        replaced.insert(name);
    }
    const std::string sample = MasterSetFixture::SampleText("game_constant.csv");
    // The search starts behind the first line feed, because the header was already written above.
    for (std::size_t begin = sample.find('\n') + 1; begin < sample.size();) {
        const std::size_t end = sample.find('\n', begin);
        // On a last line without a line feed, end is npos, and substr then takes everything up to
        // the end of the text.
        const std::string line = sample.substr(begin, end - begin);
        // A row is known by the text before its first comma, so the value plays no part in the
        // comparison.
        if (!replaced.contains(line.substr(0, line.find(',')))) text += line + "\n";
        // The end of the text needs its own case. npos + 1 wraps round to 0, which would send the
        // loop back to the start of the sample for ever.
        begin = end == std::string::npos ? sample.size() : end + 1;
    }
    return text;
}

using MasterCharaTable = CharaMasterFixture;

TEST_F(MasterCharaTable, TheSampleHoldsFifteenCharactersOfEveryRarityAndAttribute) {
    Load({});
    const auto& charas = MasterData::charaList();
    ASSERT_EQ(charas.size(), 15u);
    std::set<Rarity> rarities;
    std::set<Attribute> attributes;
    // The ids run without a gap, and at() throws for one that is missing. Each character has to
    // answer all the queries below from the sample tables alone.
    for (int32_t id = 10001; id <= 10015; ++id) {
        const MasterChara& chara = *charas.at(id);
        rarities.insert(chara.rarity());
        attributes.insert(chara.attribute());
        // The call looks the skill up in its table, so a prism_burst_id without a row would throw
        // here.
        EXPECT_EQ(chara.PrismBurstMasterCharaSkillActive().id(), chara.prism_burst_id()) << id;
        EXPECT_EQ(chara.GetActiveSkillLevel(Slot::ActiveSkill1), 1) << id;
        EXPECT_NE(chara.GetCurrentActiveSkill(Slot::ActiveSkill1, 1), nullptr) << id;
        EXPECT_GT(chara.GetMaxActiveSkillGrowthCount(Slot::ActiveSkill2), 0) << id;
        EXPECT_NE(chara.GetReplacementItem(), nullptr) << id;
        EXPECT_FALSE(chara.GetAwakeningItemIdAndCountPairs().empty()) << id;
        // The list has one entry for each level up to the character's cap.
        EXPECT_EQ(chara.GetRequireExpList().size(), static_cast<std::size_t>(chara.max_level())) << id;
    }
    // The sets keep each value once, so a size of four means that four different rarities occur
    // among the fifteen characters.
    EXPECT_EQ(rarities.size(), 4u);
    EXPECT_EQ(attributes, (std::set<Attribute>{Attribute::Fire, Attribute::Water, Attribute::Earth, Attribute::Wind}));
}

TEST_F(MasterCharaTable, ReadsEveryColumnByNameAndConvertsOnlyTheDescription) {
    // Again the columns are reversed, and a column named "extra", which no accessor reads, must
    // not disturb the others. The eight status values count from 9 to 16 in the order hp to
    // max_avoidance_prob, so a swapped pair shows. Both names keep their <br>.
    Load({{"chara.csv", "standing_id,description,illustrator,voice_actor,chara_active_skill_growth_group_id,"
                        "prism_burst_id,max_avoidance_prob,avoidance_prob,max_defense,defense,max_attack,attack,"
                        "max_hp,hp,max_level,attack_range,attack_type,attribute,rarity,crown_name,name,id,extra\n"
                        "3,a<br>b,il,va,17,1002,16,15,14,13,12,11,10,9,8,4,3,2,4,cr<br>own,na<br>me,12,x\n"}});
    const MasterChara& chara = *MasterData::charaList().at(12);
    EXPECT_EQ(chara.name(), "na<br>me");
    EXPECT_EQ(chara.crown_name(), "cr<br>own");
    // The enums come from plain numbers in the file: rarity 4 is LE, attribute 2 is Water, attack
    // type 3 is Magic and attack range 4 is All.
    EXPECT_EQ(chara.rarity(), Rarity::LE);
    EXPECT_EQ(chara.attribute(), Attribute::Water);
    EXPECT_EQ(chara.attack_type(), AttackType::Magic);
    EXPECT_EQ(chara.attack_range(), AttackRange::All);
    EXPECT_EQ(chara.max_level(), 8);
    EXPECT_EQ((std::vector{chara.hp(), chara.max_hp(), chara.attack(), chara.max_attack(), chara.defense(),
                           chara.max_defense(), chara.avoidance_prob(), chara.max_avoidance_prob()}),
              (std::vector{9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(chara.prism_burst_id(), 1002);
    EXPECT_EQ(chara.chara_active_skill_growth_group_id(), 17);
    EXPECT_EQ(chara.voice_actor(), "va");
    EXPECT_EQ(chara.illustrator(), "il");
    EXPECT_EQ(chara.description(), "a\nb");
    EXPECT_EQ(chara.standing_id(), 3);
}

TEST(MasterChara, DropsCarriageReturnsOfTheDescriptionBeforeTurningBreaksIntoLineFeeds) {
    MasterChara::Columns columns;
    columns.description = "a\r<br>b";
    EXPECT_EQ(MasterChara(columns).description(), "a\nb");
}

TEST_F(MasterCharaTable, ARepeatedIdEndsTheLoad) {
    // The two lines share the id 5 and differ in rarity, so dropping either one would change the
    // data.
    InstallSampleSet({{"chara.csv", std::string(CharaHeader) + CharaLine(5, 1) + CharaLine(5, 2)}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(), "An item with the same key has already been added. Key: 5 : file = chara.csv, row = 2");
}

// The rate is a text because it goes into the constants file as it stands.
struct BaseExpCase {
    const char* rate;
    Rarity rarity;
    double baseExp;
};

class MasterCharaBaseExp : public CharaMasterFixture, public testing::WithParamInterface<BaseExpCase> {};

// The rate is rounded to a float before the sum is done in double. 33.3 becomes 33.29999923706055,
// and with a base of 100 the result shows exactly that rounding. Reading the rate as a double
// would give 33.3 and fail the case.
TEST_P(MasterCharaBaseExp, IsTheBaseTimesTheSinglePrecisionRateOverAHundred) {
    Load({{"game_constant.csv", Constants({{"ENHANCEMENT_CHARA_BASE_EXP", "100"},
                                           {"ENHANCEMENT_RARITY_RATE_SR", GetParam().rate},
                                           {"ENHANCEMENT_RARITY_RATE_LE", "x"}})}});
    EXPECT_DOUBLE_EQ(MasterChara::GetBaseExp(GetParam().rarity), GetParam().baseExp);
}

INSTANTIATE_TEST_SUITE_P(Rates, MasterCharaBaseExp,
                         testing::Values(BaseExpCase{"150", Rarity::SR, 150.0},
                                         BaseExpCase{"33.3", Rarity::SR, 33.29999923706055},
                                         BaseExpCase{"150", Rarity::LE, 0.0}));

TEST_F(MasterCharaTable, TheRequiredExperienceListFollowsTheCurveOfTheRarity) {
    // Four characters of one rarity and group differ only in the level cap: 80, 1, 0 and -3. The
    // constants make the base 1000 * 100 / 100 = 1000, which the numbers below rest on.
    Load({{"chara.csv", std::string(CharaHeader) + CharaLine(1, 2, 1, 80) + CharaLine(2, 2, 1, 1) +
                            CharaLine(3, 2, 1, 0) + CharaLine(4, 2, 1, -3)},
          {"game_constant.csv",
           Constants({{"ENHANCEMENT_CHARA_BASE_EXP", "1000"}, {"ENHANCEMENT_RARITY_RATE_SR", "100"}})}});
    const auto list = MasterData::charaList().at(1)->GetRequireExpList();
    ASSERT_EQ(list.size(), 80u);
    // The first level needs no experience.
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[10], 76);
    EXPECT_EQ(list[75], 1662);
    // The curve changes between positions 75 and 76: from there on the value is tripled, so 1701
    // becomes 5103. Checking both positions fixes where the step lies.
    EXPECT_EQ(list[76], 1701 * 3);
    EXPECT_EQ(MasterData::charaList().at(2)->GetRequireExpList(), std::vector<int32_t>{0});
    // A cap of 0 or below gives an empty list. It must not be turned into an unsigned size, where
    // -3 would become a huge number.
    EXPECT_TRUE(MasterData::charaList().at(3)->GetRequireExpList().empty());
    EXPECT_TRUE(MasterData::charaList().at(4)->GetRequireExpList().empty());
}

TEST_F(MasterCharaTable, ALevelCapBeyondTheCurveBuildsABoundedList) {
    // With one 4-byte entry for each level, this cap would ask for more than 8 GB. The list stops
    // at MaxRequireExpListLength instead.
    Load({{"chara.csv", std::string(CharaHeader) + CharaLine(1, 2, 1, 2147483647)},
          {"game_constant.csv",
           Constants({{"ENHANCEMENT_CHARA_BASE_EXP", "1000"}, {"ENHANCEMENT_RARITY_RATE_SR", "100"}})}});
    const MasterChara& chara = *MasterData::charaList().at(1);
    // The cap itself is stored as the file gives it. Only the list is bounded, so its size can be
    // smaller than max_level.
    EXPECT_EQ(chara.max_level(), 2147483647);
    EXPECT_EQ(chara.GetRequireExpList().size(), static_cast<std::size_t>(StatusCalculate::MaxRequireExpListLength));
}

TEST_F(MasterCharaTable, ConstantsAreReadAtEachCall) {
    Load({});
    const MasterChara& chara = *MasterData::charaList().at(10005);
    EXPECT_EQ(chara.GetAwakeningCost(), 3000);
    // The constant is removed after it has been used once. The second call throws, which shows
    // that the character keeps no copy of the cost and that a changed constant takes effect at
    // once.
    MasterData::gameConstant().erase("AWAKENING_COST_SR");
    EXPECT_THROW((void)chara.GetAwakeningCost(), std::out_of_range);
    MasterData::gameConstant().erase("ENHANCEMENT_CHARA_BASE_EXP");
    EXPECT_THROW((void)chara.GetRequireExpList(), std::out_of_range);
}

TEST_F(MasterCharaTable, AwakeningCostsFollowTheRarityAndFailOutsideIt) {
    Load({});
    EXPECT_EQ(MasterChara::GetAwakeningCost(Rarity::R), 1000);
    EXPECT_EQ(MasterChara::GetAwakeningCost(Rarity::SR), 3000);
    EXPECT_EQ(MasterChara::GetAwakeningCost(Rarity::UR), 10000);
    EXPECT_EQ(MasterChara::GetAwakeningCost(Rarity::LE), 30000);
    // The casts make rarities just outside the known values 1 to 4. Both static queries throw for
    // them instead of falling back to a neighbouring rarity.
    EXPECT_THROW((void)MasterChara::GetAwakeningCost(static_cast<Rarity>(5)), std::out_of_range);
    EXPECT_THROW((void)MasterChara::GetBaseExp(static_cast<Rarity>(0)), std::out_of_range);
}

// The pairs are item id and count, in the order in which they have to come out.
struct AwakeningCase {
    int32_t rarity;
    std::vector<std::pair<int32_t, int32_t>> pairs;
    int32_t replacementItem;  // 0: none
};

class MasterCharaAwakening : public CharaMasterFixture, public testing::WithParamInterface<AwakeningCase> {};

TEST_P(MasterCharaAwakening, UsesTheCommonItemsOfTheRarityWithoutAnOwnRow) {
    // The one row of the awakening table belongs to character 2, so character 1 has none and falls
    // back to the common items. The three counts 4, 5 and 6 differ, so each pair shows which
    // constant it came from.
    Load({{"chara.csv", std::string(CharaHeader) + CharaLine(1, GetParam().rarity)},
          {"chara_awakening_item.csv", "id,chara_id,item_id\n1,2,7\n"},
          {"game_constant.csv", Constants({{"AWAKENING_ITEM_REQUIRE_NUMBER_0", "4"},
                                           {"AWAKENING_ITEM_REQUIRE_NUMBER_1", "5"},
                                           {"AWAKENING_ITEM_REQUIRE_NUMBER_2", "6"}})}});
    const MasterChara& chara = *MasterData::charaList().at(1);
    const auto pairs = chara.GetAwakeningItemIdAndCountPairs();
    // The pairs are copied into a vector, so the test depends on their order and values but not on
    // the container that holds them.
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>(pairs.begin(), pairs.end())), GetParam().pairs);
    const auto item = chara.GetReplacementItem();
    // A missing replacement item comes back as null, which the case writes as 0.
    EXPECT_EQ(item ? item->item_id() : 0, GetParam().replacementItem);
}

// Items 8, 9 and 10 are added one by one from rarity 2 to 4. The counts run backwards: the highest
// item takes constant 0, the one below it constant 1, and so on. Rarity 4 therefore needs six of
// item 8, five of 9 and four of 10, and item 10 is its replacement. Rarity 1 and the unknown
// rarity 7 get nothing, without an error.
INSTANTIATE_TEST_SUITE_P(Rarities, MasterCharaAwakening,
                         testing::Values(AwakeningCase{4, {{8, 6}, {9, 5}, {10, 4}}, 10},
                                         AwakeningCase{3, {{8, 5}, {9, 4}}, 9}, AwakeningCase{2, {{8, 4}}, 8},
                                         AwakeningCase{1, {}, 0}, AwakeningCase{7, {}, 0}));

TEST_F(MasterCharaTable, AnOwnAwakeningRowGivesOneItemWhateverTheRarity) {
    // Character 1 has two rows, for items 101 and 7. Here a repeated character does not end the
    // load: the first row stays and the later one is ignored.
    Load({{"chara.csv", std::string(CharaHeader) + CharaLine(1, 4) + CharaLine(2, 1)},
          {"chara_awakening_item.csv", "chara_id,item_id,id\n1,101,1\n1,7,2\n2,9,3\n"}});
    const auto pairs = MasterData::charaList().at(1)->GetAwakeningItemIdAndCountPairs();
    // One piece of the own item replaces the whole common list, which would have three pairs at
    // rarity 4.
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>(pairs.begin(), pairs.end())),
              (std::vector<std::pair<int32_t, int32_t>>{{101, 1}}));
    EXPECT_EQ(MasterData::charaList().at(1)->GetReplacementItem()->item_id(), 101);
    // Rarity 1 has no common item, so the 9 can only come from the character's own row.
    EXPECT_EQ(MasterData::charaList().at(2)->GetReplacementItem()->item_id(), 9);
    // The table is keyed by the character and not by the row's own id: at(2) finds the row whose
    // id is 3.
    const auto& row = *MasterData::charaAwakeningItem().at(2);
    EXPECT_EQ(row.chara_awakening_item_id(), 3);
    EXPECT_EQ(row.MasterChara().id(), 2);
    EXPECT_EQ(row.MasterItem().item_id(), 9);
}

TEST_F(MasterCharaTable, AnOwnItemMissingFromTheItemTableFailsTheReplacement) {
    // The load does not check that item 999 exists. The missing item is noticed only when the
    // replacement is asked for, so the error belongs to that call.
    Load({{"chara.csv", std::string(CharaHeader) + CharaLine(1, 2)},
          {"chara_awakening_item.csv", "id,chara_id,item_id\n1,1,999\n"}});
    EXPECT_THROW((void)MasterData::charaList().at(1)->GetReplacementItem(), std::out_of_range);
}

/// Group 1: slot 1 at level 1 (skill 1001) and 30 (1002), slot 2 at 20 (1003); group 2 another
/// character's rows; group 3 two slot-1 rows at level 10 (1004 then 1005).
constexpr const char* GrowthRows = "id,group_id,chara_level,chara_skill_active_id,active_skill_type\n"
                                   "1,1,30,1002,1\n2,2,5,1001,1\n3,1,20,1003,2\n4,1,1,1001,1\n"
                                   "5,3,10,1004,1\n6,3,10,1005,1\n";

// Three characters share the growth rows above: 1 uses group 1, 2 uses group 3, and 3 uses group
// 9, which has no rows.
struct MasterCharaGrowth : CharaMasterFixture {
    void SetUp() override {
        CharaMasterFixture::SetUp();
        Load({{"chara.csv", std::string(CharaHeader) + CharaLine(1, 2, 1) + CharaLine(2, 2, 3) + CharaLine(3, 2, 9)},
              {"chara_active_skill_growth.csv", GrowthRows}});
    }
    static const MasterChara& Chara(int32_t id) { return *MasterData::charaList().at(id); }
    // A missing row becomes 0, so a failed check shows two skill ids instead of a null access.
    static int32_t SkillOf(const std::shared_ptr<const MasterCharaActiveSkillGrowth>& row) {
        return row ? row->chara_skill_active_id() : 0;
    }
};

TEST_F(MasterCharaGrowth, KeepsTheRowsOfTheCharactersGroupInFileOrder) {
    std::vector<int32_t> ids;
    for (const auto& row : Chara(1).MasterCharaActiveSkillGrowths()) ids.push_back(row->id());
    // Row 2 belongs to another group and is left out. The rest stay in file order, although their
    // levels run 30, 20, 1.
    EXPECT_EQ(ids, (std::vector{1, 3, 4}));
    // A group without rows gives an empty list and no error.
    EXPECT_TRUE(Chara(3).MasterCharaActiveSkillGrowths().empty());
}

TEST_F(MasterCharaGrowth, AnswersTheSlotsAtALevel) {
    const MasterChara& chara = Chara(1);
    // The row for level 30 stands before the one for level 1 in the file, so the answer has to go
    // by level. At 29 the level 1 row is current and the level 30 row is next.
    EXPECT_EQ(SkillOf(chara.GetCurrentActiveSkill(Slot::ActiveSkill1, 29)), 1001);
    EXPECT_EQ(SkillOf(chara.GetNextActiveSkill(Slot::ActiveSkill1, 29)), 1002);
    EXPECT_EQ(chara.GetCurrentActiveSkill(Slot::ActiveSkill2, 19), nullptr);
    EXPECT_EQ(SkillOf(chara.GetNextActiveSkill(Slot::ActiveSkill2, 19)), 1003);
    // A row counts from its own level on: at exactly 30 it is already current, and nothing is left
    // to come.
    EXPECT_EQ(SkillOf(chara.GetCurrentActiveSkill(Slot::ActiveSkill1, 30)), 1002);
    EXPECT_EQ(chara.GetNextActiveSkill(Slot::ActiveSkill1, 30), nullptr);
    // Counts the rows of the slot reached by this level: one at 29 and none at 0.
    EXPECT_EQ(chara.GetCurrentActiveSkillGrowthCount(Slot::ActiveSkill1, 29), 1);
    EXPECT_EQ(chara.GetCurrentActiveSkillGrowthCount(Slot::ActiveSkill1, 0), 0);
    EXPECT_EQ(chara.GetMaxActiveSkillGrowthCount(Slot::ActiveSkill1), 2);
    EXPECT_EQ(chara.GetActiveSkillLevel(Slot::ActiveSkill2), 20);
    // The previous level lies strictly below the given one: 30 leads back to 1, and only 31 leads
    // to 30. At level 1 there is nothing below, and the slot's own level 1 is the answer.
    EXPECT_EQ(chara.GetActivePrevSkillLevel(Slot::ActiveSkill1, 30), 1);
    EXPECT_EQ(chara.GetActivePrevSkillLevel(Slot::ActiveSkill1, 31), 30);
    EXPECT_EQ(chara.GetActivePrevSkillLevel(Slot::ActiveSkill1, 1), 1);
}

TEST_F(MasterCharaGrowth, RowsOfOneLevelKeepFileOrder) {
    const MasterChara& chara = Chara(2);
    // Both rows need level 10. The current skill is the last row reached, 1005, while the next
    // skill seen from level 9 is the first row ahead, 1004. An unstable sort by level could swap
    // the two.
    EXPECT_EQ(SkillOf(chara.GetCurrentActiveSkill(Slot::ActiveSkill1, 10)), 1005);
    EXPECT_EQ(SkillOf(chara.GetNextActiveSkill(Slot::ActiveSkill1, 9)), 1004);
}

TEST_F(MasterCharaGrowth, LevelQueriesFailWithoutARow) {
    // The queries for a level have no value to stand for "no row", so they throw where a count
    // returns 0. Character 1 fails at level 19 as well, because its second slot has its first row
    // at 20.
    EXPECT_THROW((void)Chara(3).GetActiveSkillLevel(Slot::ActiveSkill1), std::runtime_error);
    EXPECT_THROW((void)Chara(1).GetActivePrevSkillLevel(Slot::ActiveSkill2, 19), std::runtime_error);
    EXPECT_EQ(Chara(3).GetMaxActiveSkillGrowthCount(Slot::ActiveSkill1), 0);
}

TEST_F(MasterCharaGrowth, ARowNamesItsSkill) {
    EXPECT_EQ(Chara(1).GetCurrentActiveSkill(Slot::ActiveSkill2, 20)->MasterCharaSkillActive().id(), 1003);
    // The row is built without trouble although no skill has the id 999. Only following the
    // reference fails, so a caller has to be ready for the exception there.
    const MasterCharaActiveSkillGrowth missing(1, 1, 1, 999, Slot::ActiveSkill1);
    EXPECT_THROW((void)missing.MasterCharaSkillActive(), std::out_of_range);
}

}  // namespace
