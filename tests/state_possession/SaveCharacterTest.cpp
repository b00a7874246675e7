// Owned characters: their status from the master row, level and awakening, and the previews.

#include "state/possession/SaveCharacter.h"

#include "PossessionRows.h"
#include "content/MasterItem.h"
#include "engine/Log.h"
#include "net/DateTime.h"
#include "net/RosterRecords.h"
#include "support/CaseNames.h"

namespace {

using namespace possession_rows;

// Experience and the extends are nonzero on purpose, so that a status or preview that loses them
// shows up in the numbers. The skill extension counts are left unset, and a test that needs them
// fills them in.
net::wire::UserCharacter UserCharacterRow(const char* level, const char* awakening) {
    net::wire::UserCharacter row;
    row.id = "7";
    row.chara_id = std::to_string(CharaId);
    row.level = level;
    row.experience = "3";
    row.awakening_cnt = awakening;
    row.extend_hp = "5";
    row.extend_attack = "6";
    row.extend_defense = "7";
    row.extend_avoidance_prob = "1";
    return row;
}

struct SaveCharacterTest : PossessionTest {
    // The base fixture has to run first. The character's master row is added here because every
    // SaveCharacter in these tests takes its status from it when it is built.
    void SetUp() override {
        PossessionTest::SetUp();
        AddChara();
    }
};

// Expected values already include the extends of UserCharacterRow: 5 hp, 6 attack, 7 defense and 1
// avoidance.
struct StatusCase {
    const char* what;
    const char* level;
    const char* awakening;
    int32_t hp, attack, defense;
    float avoidance;
};

struct SaveCharacterStatus : SaveCharacterTest, testing::WithParamInterface<StatusCase> {};

// The order of the steps matters. At level 1 and stage 2, hp is 100 x 1.1 + 5 = 115, whereas
// scaling after adding the extend would give 115.5. At the cap, attack is 545 x 1.1 = 599.5,
// rounded to 600, and the extend of 6 makes 606.
TEST_P(SaveCharacterStatus, ScalesTheLevelValueByTheStageThenAddsTheExtends) {
    const auto& c = GetParam();
    const SaveCharacter character(UserCharacterRow(c.level, c.awakening));
    EXPECT_EQ(character.hp, c.hp);
    EXPECT_EQ(character.attack, c.attack);
    EXPECT_EQ(character.defense, c.defense);
    EXPECT_FLOAT_EQ(character.avoidance_prob, c.avoidance);
    EXPECT_FLOAT_EQ(character.critical_prob, 100.0f);
    EXPECT_EQ(character.attribute, Attribute::Water);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, SaveCharacterStatus,
    testing::Values(StatusCase{"Level1Stage1", "1", "1", 105, 56, 27, 11},
                    StatusCase{"Level1Stage2", "1", "2", 115, 61, 29, 12},
                    StatusCase{"CapStage2", "100", "2", 1204, 606, 247, 121},
                    StatusCase{"Level1Stage4", "1", "4", 155, 81, 37, 16},
                    // Halves round away from zero: 545 x 1.5 = 817.5 gives 818, 109 x 1.5 = 163.5 gives 164.
                    StatusCase{"CapStage4", "100", "4", 1640, 824, 334, 165},
                    // Stages the server never sends read the nearest rate instead of failing.
                    StatusCase{"Stage0", "1", "0", 105, 56, 27, 11}, StatusCase{"Stage9", "1", "9", 155, 81, 37, 16}),
    testing_support::NameFromWhat{});

// A level of zero lies below the first real level, so PrevRequireExp has to answer 0 for it
// instead of looking up a level before the start.
TEST_F(SaveCharacterTest, ALevelThatIsNoNumberReadsAsZero) {
    const SaveCharacter character(UserCharacterRow("abc", "1"));
    EXPECT_EQ(character.lv, 0);
    EXPECT_EQ(character.PrevRequireExp(), 0);
}

TEST_F(SaveCharacterTest, TheCrownNameComesFirstOnlyAtTheLastStage) {
    EXPECT_EQ(SaveCharacter(UserCharacterRow("1", "3")).GetNameWithCrown(), "Aria");
    EXPECT_EQ(SaveCharacter(UserCharacterRow("1", "4")).GetNameWithCrown(), "[King]Aria");
}

// Level 29 is one short of the second growth row, so the slot keeps skill 900 and not 901. Its
// count is the skill's own 2 plus the 3 sent. An empty count text stores no entry in the map,
// which is not the same as storing a zero.
TEST_F(SaveCharacterTest, ExtensionCountsAddToTheSkillOfTheirSlotWhenSent) {
    AddSkill(900, 2);
    AddSkill(901, 4);
    AddGrowth(1, 900, ActiveSkillType::ActiveSkill1);
    AddGrowth(30, 901, ActiveSkillType::ActiveSkill1);
    auto row = UserCharacterRow("29", "1");
    row.extend_active_skill_1_cnt = "3";
    row.extend_active_skill_2_cnt = "";
    const SaveCharacter character(row);
    EXPECT_EQ(character.GetActiveSkillId(ActiveSkillType::ActiveSkill1), 900);
    EXPECT_EQ(character.GetMaxActiveSkillCount(ActiveSkillType::ActiveSkill1), 5);
    EXPECT_EQ(character.GetActiveSkillId(ActiveSkillType::ActiveSkill2), 0);
    EXPECT_EQ(character.GetMaxActiveSkillCount(ActiveSkillType::ActiveSkill2), 0);
    EXPECT_FALSE(character.extend_active_skill_cnts.contains(ActiveSkillType::ActiveSkill2));
}

// Skill 999 has no master row. The slot then reads 0, the same answer as a slot without any growth
// row.
TEST_F(SaveCharacterTest, AGrowthRowNamingAMissingSkillLeavesTheSlotEmpty) {
    AddGrowth(1, 999, ActiveSkillType::ActiveSkill2);
    const SaveCharacter character(UserCharacterRow("1", "1"));
    EXPECT_EQ(character.GetActiveSkillId(ActiveSkillType::ActiveSkill2), 0);
}

TEST_F(SaveCharacterTest, APreviewPastTheCapEndsThereKeepingTheRestAndLeavesTheSourceAlone) {
    AddSkill(900, 2);
    AddGrowth(100, 900, ActiveSkillType::ActiveSkill1);
    const SaveCharacter source(UserCharacterRow("98", "1"));
    // The list is indexed by the level being left: list[98] is the cost from 98 to 99. The row
    // already holds 3 experience, hence the minus 3, and the second list[99] is the surplus that
    // must survive at level 100.
    const auto list = source.MasterChara().GetRequireExpList();
    // Two levels to the cap and as much again as the second of them asked: more than a third needs.
    const int32_t threeLevels = list[98] - 3 + list[99] + list[99];
    const auto preview = source.GetAfterEnhancemetStatus(threeLevels);
    EXPECT_EQ(preview->lv, 100);
    EXPECT_EQ(preview->exp, list[99]);
    // Status and skills are worked out again for the new level: 1090 at level 100 plus the extend
    // of 5, and the skill that the growth row grants at level 100 now fills the slot.
    EXPECT_EQ(preview->hp, 1095);
    EXPECT_EQ(preview->GetActiveSkillId(ActiveSkillType::ActiveSkill1), 900);
    EXPECT_EQ(source.lv, 98);
    EXPECT_EQ(source.exp, 3);
    EXPECT_EQ(source.GetActiveSkillId(ActiveSkillType::ActiveSkill1), 0);
}

// GetRequireExp is what is still missing after the experience already held, not the full cost of
// the level. One less than that leaves the level alone and exactly 1 to go.
TEST_F(SaveCharacterTest, APreviewShortOfTheNextLevelOnlyGathersExperience) {
    const SaveCharacter source(UserCharacterRow("10", "1"));
    const auto preview = source.GetAfterEnhancemetStatus(source.GetRequireExp() - 1);
    EXPECT_EQ(preview->lv, 10);
    EXPECT_EQ(preview->GetRequireExp(), 1);
}

// No level follows the cap, so its cost reads 0. The gain is then simply added to what is held, 3
// + 500 = 503, and must not be spent on a level costing nothing.
TEST_F(SaveCharacterTest, AtTheCapThePreviewKeepsAllTheExperience) {
    const SaveCharacter source(UserCharacterRow("100", "1"));
    EXPECT_EQ(source.NextRequireExp(), 0);
    EXPECT_EQ(source.GetAfterEnhancemetStatus(500)->exp, 503);
}

TEST_F(SaveCharacterTest, TheAwakeningPreviewRaisesTheStageOfTheCopyOnly) {
    const SaveCharacter source(UserCharacterRow("1", "1"));
    const auto preview = source.GetAfterAwakeningStatus();
    EXPECT_EQ(preview->awakening_cnt, 2);
    EXPECT_EQ(preview->hp, 115);
    EXPECT_EQ(source.hp, 105);
}

// A single SR item is not enough. Adding one UR item is, although the SR count still falls short,
// so one sufficient kind will do. At stage 4 the answer is no even with the same items held,
// because no stage is left.
TEST_F(SaveCharacterTest, OneAwakeningItemHeldInItsNumberSuffices) {
    SetConstant("AWAKENING_ITEM_REQUIRE_NUMBER_0", "1");
    SetConstant("AWAKENING_ITEM_REQUIRE_NUMBER_1", "3");
    const SaveCharacter character(UserCharacterRow("1", "1"));
    HoldItem(MasterItem::ID_CHARA_AWAKE_SR, 1);
    EXPECT_FALSE(character.CanAwakening());
    HoldItem(MasterItem::ID_CHARA_AWAKE_UR, 1);
    EXPECT_TRUE(character.CanAwakening());
    EXPECT_FALSE(SaveCharacter(UserCharacterRow("1", "4")).CanAwakening());
}

// Without a server row there are no extends, so hp is the plain level value, 100 and then 1090.
// Critical probability is 0 here but 100 for an owned character. SetMaxLv must refresh the status
// along with the level.
TEST_F(SaveCharacterTest, AnUnownedCharacterStartsAtLevelOneNeverAwakened) {
    SaveCharacter character;
    character.ApplyNotPossessionCharaParam(CharaId);
    EXPECT_EQ(character.id, 0);
    EXPECT_EQ(character.lv, 1);
    EXPECT_EQ(character.hp, 100);
    EXPECT_FLOAT_EQ(character.critical_prob, 0.0f);
    character.SetMaxLv();
    EXPECT_EQ(character.hp, 1090);
    EXPECT_TRUE(character.IsMaxLv());
}

TEST_F(SaveCharacterTest, TheExpiryIsReadOnceForEachTextTheFieldHolds) {
    int warnings = 0;
    // The sink captures a local counter by reference, so it has to be taken out again before the
    // test returns.
    engine::SetLogSink([&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
    SaveCharacter character(UserCharacterRow("1", "1"));
    EXPECT_FALSE(character.ExpireDateTime()) << "no expiry field";
    character.expire_time = "\"2027-02-15 15:00:00\"";
    EXPECT_EQ(character.ExpireDateTime(), TryParseDateTime("2027-02-15 15:00:00")) << "the quotes dropped";
    character.expire_time = "2027-03-01 00:00:00";
    EXPECT_EQ(character.ExpireDateTime(), TryParseDateTime("2027-03-01 00:00:00")) << "a new text is read anew";
    character.expire_time = "soon";
    // Repeating the check shows that a failed reading is remembered too. Otherwise each call would
    // log another warning and the count would reach 3. The total of 1 also shows that the missing
    // field and the two valid dates logged nothing.
    for (int check = 0; check < 3; ++check) EXPECT_FALSE(character.ExpireDateTime());
    EXPECT_EQ(warnings, 1) << "a text that is no date and time is read, and logged, once";
    character.expire_time = "";
    EXPECT_FALSE(character.ExpireDateTime());
    engine::SetLogSink({});
}

}  // namespace
