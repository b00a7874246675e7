// Character active skills: their effect lists and the kinds that choose their icons.

#include "content/MasterCharaSkillActive.h"

#include "CharaMasterFixture.h"
#include "content/MasterChara.h"
#include "content/MasterCharaActiveSkillGrowth.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Twelve columns, closed by a line feed so that rows can be appended.
constexpr const char* SkillHeader = "id,name,active_skill_cnt,description,content_00,content_01,content_02,"
                                    "content_03,content_04,content_05,content_06,content_07\n";

// Reduces a list to its ids, so that order and repeats can be compared at once. It serves both the
// plain and the random list, which share this type.
std::vector<int32_t> Ids(const MasterCharaSkillActive::EffectList& effects) {
    std::vector<int32_t> ids;
    for (const auto& effect : effects) ids.push_back(effect->id());
    return ids;
}

// A skill where only the slots matter. It is in no table, but its effects are still looked up in
// the shared one, so SetEffects has to run first when a slot is filled.
MasterCharaSkillActive Skill(const MasterCharaSkillActive::Contents& contents) {
    return MasterCharaSkillActive(1, "s", 1, "", contents);
}

using MasterCharaSkillActiveTable = CharaMasterFixture;

TEST_F(MasterCharaSkillActiveTable, ReadsEveryColumnByNameAndConvertsTheDescription) {
    // The columns are reversed, so reading by position would mix up the slots and the id. The name
    // holds a <br> as well, which shows that the description alone is converted.
    Load({{"chara_skill_active.csv", "content_07,content_06,content_05,content_04,content_03,content_02,content_01,"
                                     "content_00,description,active_skill_cnt,name,id\n"
                                     "8,7,6,5,4,3,2,1,a<br>b,3,na<br>me,1001\n"}});
    const MasterCharaSkillActive& skill = *MasterData::charaSkillActive().at(1001);
    EXPECT_EQ(skill.name(), "na<br>me");
    EXPECT_EQ(skill.active_skill_cnt(), 3);
    EXPECT_EQ(skill.description(), "a\nb");
    EXPECT_EQ((std::vector{skill.content_00(), skill.content_01(), skill.content_02(), skill.content_03(),
                           skill.content_04(), skill.content_05(), skill.content_06(), skill.content_07()}),
              (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(MasterCharaSkillActive, DropsCarriageReturnsOfTheDescriptionBeforeTurningBreaksIntoLineFeeds) {
    // Building the object by hand shows that the conversion does not depend on the file reader.
    // The carriage return at the end vanishes without leaving a line break.
    EXPECT_EQ(MasterCharaSkillActive(1, "", 1, "a\r<br>b\r", {}).description(), "a\nb");
}

TEST_F(MasterCharaSkillActiveTable, ARepeatedIdEndsTheLoad) {
    // The ids are equal and the names differ, so a reader that kept the last row would lose "a"
    // without a word.
    InstallSampleSet({{"chara_skill_active.csv", std::string(SkillHeader) + "7,a,1,,1,0,0,0,0,0,0,0\n"
                                                                            "7,b,1,,1,0,0,0,0,0,0,0\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(),
              "An item with the same key has already been added. Key: 7 : file = chara_skill_active.csv, row = 2");
}

TEST_F(MasterCharaSkillActiveTable, TheSampleSkillsAreThoseTheCharactersName) {
    Load({});
    // This goes from each character through its growth rows to the skills. A growth row that names
    // a skill the table lacks throws, and the message gives the character's id.
    for (const auto& [id, chara] : MasterData::charaList())
        for (const auto& row : chara->MasterCharaActiveSkillGrowths())
            EXPECT_NO_THROW((void)row->MasterCharaSkillActive()) << id;
    EXPECT_EQ(MasterData::charaSkillActive().begin()->first, 1001);
    EXPECT_EQ(MasterData::charaSkillActive().size(), 17u);
}

struct MasterCharaSkillEffects : CharaMasterFixture {
    // The base set-up comes first, and the effects are then set on top of it. Each pair is an
    // effect id and its type, so slot value 5 means the row whose type is 64.
    void SetUp() override {
        CharaMasterFixture::SetUp();
        // 5 random debuff, 6 damage, 7 attack up, 8 recover.
        SetEffects({{5, 64}, {6, 1}, {7, 6}, {8, 2}});
    }
};

TEST_F(MasterCharaSkillEffects, ListsTheFilledSlotsInOrder) {
    // The plain list leaves out 0 and -1 and keeps the repeated 6. The random list is the same
    // walk without the first slot, so it starts at 7.
    EXPECT_EQ(Ids(Skill({6, 0, 7, -1, 0, 0, 0, 6}).MasterOriginalSkillActiveList()), (std::vector{6, 7, 6}));
    EXPECT_EQ(Ids(Skill({6, 0, 7, -1, 0, 0, 0, 6}).MasterOriginalRandomSkillActiveList()), (std::vector{7, 6}));
}

// When the first slot holds an effect of type 64, the plain list ends after it. The rows behind it
// are still reachable, but only through the random list.
TEST_F(MasterCharaSkillEffects, ARandomDebuffAppliesOnlyItsFirstRow) {
    const auto skill = Skill({5, 0, 7, -1, 0, 0, 0, 0});
    EXPECT_EQ(Ids(skill.MasterOriginalSkillActiveList()), (std::vector{5}));
    EXPECT_EQ(Ids(skill.MasterOriginalRandomSkillActiveList()), (std::vector{7}));
}

TEST_F(MasterCharaSkillEffects, AnEffectMissingFromTheTableFails) {
    // Effect 6 exists, yet this fails: the first slot is looked up even when it holds 0, and no
    // effect has the id 0. In the later slots a 0 is skipped.
    EXPECT_THROW((void)Skill({0, 6, 0, 0, 0, 0, 0, 0}).MasterOriginalSkillActiveList(), std::out_of_range);
    EXPECT_THROW((void)Skill({6, 99, 0, 0, 0, 0, 0, 0}).MasterOriginalSkillActiveList(), std::out_of_range);
    // Effect 6 is no healing effect, so the search goes on to slot 1 and meets the missing 99. The
    // kind queries fail on a missing row instead of passing over it.
    EXPECT_THROW((void)Skill({6, 99, 0, 0, 0, 0, 0, 0}).IsHeal(), std::out_of_range);
}

// The effects of one skill and the answers expected from the three kind queries. Slots not named
// stay empty.
struct KindCase {
    std::vector<std::pair<int32_t, int32_t>> effects;  // slot index and effect type
    bool attack;
    bool heal;
    bool support;
};

class MasterCharaSkillKinds : public CharaMasterFixture, public testing::WithParamInterface<KindCase> {};

TEST_P(MasterCharaSkillKinds, AnswerForEveryFilledSlot) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    // The braces set each slot to 0, so the slots a case does not name count as empty.
    MasterCharaSkillActive::Contents contents{};
    for (const auto& [slot, type] : GetParam().effects) {
        // The id is the type plus 100, so an answer taken from the id by mistake is noticed. Type
        // 6 gets the id 106, and 106 as a type would be an attack, while type 6 is support.
        rows.emplace_back(100 + type, type);
        contents[static_cast<std::size_t>(slot)] = 100 + type;
    }
    SetEffects(rows);
    const auto skill = Skill(contents);
    // Unlike the plain effect list, these queries accept an empty first slot: the case with only
    // slot 3 filled has to answer and not throw.
    EXPECT_EQ(skill.IsAttack(), GetParam().attack);
    EXPECT_EQ(skill.IsHeal(), GetParam().heal);
    EXPECT_EQ(skill.IsSupport(), GetParam().support);
}

// Types 106 and 110 are attacks while their neighbours 105 and 111 are support, which pins both
// ends of that range. A skill with damage and healing is both attack and heal but not support, and
// a skill without effects is none of the three.
INSTANTIATE_TEST_SUITE_P(
    Effects, MasterCharaSkillKinds,
    testing::Values(KindCase{{}, false, false, false}, KindCase{{{0, 1}}, true, false, false},
                    KindCase{{{3, 106}}, true, false, false}, KindCase{{{0, 110}}, true, false, false},
                    KindCase{{{0, 105}}, false, false, true}, KindCase{{{0, 111}}, false, false, true},
                    KindCase{{{7, 3}}, false, true, false}, KindCase{{{0, 1}, {5, 2}}, true, true, false},
                    KindCase{{{0, 64}, {1, 6}}, false, false, true}));

}  // namespace
