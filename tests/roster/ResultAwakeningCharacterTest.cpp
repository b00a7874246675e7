// The limit break's form of the character result panel: the skill counts and the rises of the
// extension values against the battle's record, a skill without uses and a rise of 0 or less, and
// the template's texts without exactly one owned character of the id.

#include "roster/growth/ResultAwakeningCharacter.h"

#include "GrowthViewFixture.h"

#include "engine/Object.h"
#include "state/possession/SaveCharacter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds the limit break form of the panel from two global sources and reads the texts and
// visibility of its nodes back by path. SetUp stores the values from before the limit break in the
// battle's after-process parameters. Each test then fills the owned character list, and it has to
// do so before CreateForExtend, because the checks run on the panel straight after that call.
class ResultAwakeningCharacterTest : public roster_test::GrowthViewFixture {
protected:
    void SetUp() override {
        GrowthViewFixture::SetUp();
        // A skip raised in the base SetUp does not end this override, so it has to leave by
        // itself.
        if (IsSkipped()) return;
        TemporaryBattleAfterProcess::Params& params = TemporaryData::BattleData().AfterProcess().m_Params;
        params.ExtendCharaId = CharaId;
        // The rise is the owned extension value less this one: 25 - 10 = 15 for hit points, 4 - 4
        // = 0 for attack and 3 - 6 = -3 for defense, so one line rises and two do not.
        params.BeforeExtendCharaHp = 10;
        params.BeforeExtendCharaAttack = 4;
        params.BeforeExtendCharaDefense = 6;
        params.BeforeExtendCharaActiveSkill1Count = 0;
        params.BeforeExtendCharaActiveSkill2Count = 0;
    }
    static std::shared_ptr<SaveCharacter> Owned(int32_t id) {
        auto chara = std::make_shared<SaveCharacter>();
        chara->id = id;
        chara->chara_id = CharaId;
        chara->hp = 420;
        chara->attack = 210;
        chara->defense = 130;
        chara->extend_hp = 25;
        chara->extend_attack = 4;
        chara->extend_defense = 3;
        SaveData::CharacterList().push_back(chara);
        return chara;
    }
};

TEST_F(ResultAwakeningCharacterTest, TheLimitBreakFormShowsTheValuesAndOnlyRisesOfAtLeastOne) {
    Owned(70);
    ResultAwakeningCharacter* panel = ResultAwakeningCharacter::CreateForExtend();
    ASSERT_NE(panel, nullptr);
    const engine::Object& root = panel->GetObject();
    EXPECT_EQ(root.Parent(), mainCanvas);
    for (const char* hidden : {"Ref_LevelLabel", "Ref_AwakeningLabel", "Ref_LevelText", "Ref_AwakeningIcons"})
        EXPECT_FALSE(ShownAt(root, hidden)) << hidden;
    struct Line {
        const char* path;
        const char* now;
        bool rise;
        const char* riseText;
    };
    // The number shown is the plain value, 420, and not 420 + 25; the extension value only feeds
    // the rise.
    for (const Line& line : {Line{"Ref_Hp", "420", true, "15"}, Line{"Ref_Attack", "210", false, nullptr},
                             Line{"Ref_Defense", "130", false, nullptr},
                             // No skills: the maximum counts are 0, the template's texts stay.
                             Line{"Ref_ActiveSkill1", "-", false, nullptr}, Line{"Ref_ActiveSkill2", "-", false, nullptr}}) {
        SCOPED_TRACE(line.path);
        EXPECT_EQ(TextAt(root, std::string(line.path) + "/Ref_NowText"), line.now);
        EXPECT_EQ(ShownAt(root, std::string(line.path) + "/Ref_Rise"), line.rise);
        if (line.riseText) {
            // A search instead of a full comparison leaves room for a sign or other decoration
            // around the number.
            EXPECT_NE(TextAt(root, std::string(line.path) + "/Ref_Rise/Ref_RiseText").find(line.riseText), std::string::npos);
        }
    }
}

TEST_F(ResultAwakeningCharacterTest, WithoutExactlyOneOwnedCharacterTheTemplatesTextsStay) {
    // Both sides of "exactly one" are covered: no row at all, and rows 70 and 71 that share one
    // character id.
    for (const int owned : {0, 2}) {
        SCOPED_TRACE(owned);
        SaveData::CharacterList().clear();
        for (int i = 0; i < owned; ++i) Owned(70 + i);
        ResultAwakeningCharacter* panel = ResultAwakeningCharacter::CreateForExtend();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextAt(panel->GetObject(), "Ref_Hp/Ref_NowText"), "-");
        EXPECT_FALSE(ShownAt(panel->GetObject(), "Ref_LevelText"));
        // The panel is destroyed and a step run so that the second round does not start beside the
        // first round's panel.
        test.runtime.Destroy(panel->GetObject());
        test.Step();
    }
}

}  // namespace
