// The grown-skill panel on its sample template, in each of its modes.

#include "battle/hud/SkillExtendWindow.h"

#include "../battle_flow/HitEffectFixture.h"

#include "battle/BattleComponents.h"
#include "content/AssetBundleCache.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "engine/Object.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Lies inside the bundle that SetUp loads, which therefore has to come before any instantiation.
constexpr const char* SkillExtendTemplate =
    "Download/UiPopup/Pack_BattleCharacterMenu/SkillExtendWindow/SkillExtendWindow.prefab";
// The two skills differ in name, use count and flavor text, so every text shows which row it was
// taken from.
constexpr int32_t SkillExtendBeforeSkill = 9501;
constexpr int32_t SkillExtendAfterSkill = 9502;

struct SkillExtendWindowTest : battle_flow_testing::HitEffectFixture {
    void SetUp() override {
        HitEffectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterBattleComponents(test.runtime.Registry());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiPopup/Pack_BattleCharacterMenu"));
        const MasterOriginalSkillContents::Contents none{};
        // Replaces a row already under this id, where a plain insert would keep the old one.
        MasterData::charaSkillActive().insert_or_assign(
            SkillExtendBeforeSkill,
            std::make_shared<const MasterCharaSkillActive>(SkillExtendBeforeSkill, "氷の盾", 3, "味方を守る。", none));
        MasterData::charaSkillActive().insert_or_assign(
            SkillExtendAfterSkill,
            std::make_shared<const MasterCharaSkillActive>(SkillExtendAfterSkill, "氷の大盾", 5, "味方全員を守る。", none));
    }
    void TearDown() override {
        // The master table is static and would carry these rows into later tests. Erasing an id
        // that was never added does nothing, so this also holds after a SetUp that returned early.
        for (int32_t id : {SkillExtendBeforeSkill, SkillExtendAfterSkill}) MasterData::charaSkillActive().erase(id);
        HitEffectFixture::TearDown();
    }

    // A growth row carries just the skill's id; the panel has to look up name, count and text in
    // the master table under that id.
    static std::shared_ptr<const MasterCharaActiveSkillGrowth> Growth(int32_t id, int32_t skill) {
        return std::make_shared<const MasterCharaActiveSkillGrowth>(id, 1, 1, skill, ActiveSkillType::ActiveSkill2);
    }
    engine::Object& Open(CHARA_SKILL_EXTEND_MODE mode) {
        engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(SkillExtendTemplate);
        EXPECT_NE(made, nullptr);
        made->GetComponent<SkillExtendWindow>()->Setup(ActiveSkillType::ActiveSkill2, Growth(1, SkillExtendBeforeSkill),
                                                       Growth(2, SkillExtendAfterSkill), mode);
        // Texts and titles are read only after one frame has passed since Setup.
        test.Step();
        return *made;
    }
    static std::string TextAt(const engine::Object& window, const std::string& path) {
        const engine::Object* node = window.Find(path);
        // A wrong path yields a readable marker instead of a null access, and it cannot be
        // mistaken for the empty text that some tests expect.
        return node ? node->GetComponent<engine::Text>()->GetText() : "<missing " + path + ">";
    }
};

TEST_F(SkillExtendWindowTest, AGrowthFillsTheSinglePanelFromTheRowAfter) {
    engine::Object& window = Open(CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH);
    // The count comes from the skill after growth, 5 uses shown as full; the skill before has 3
    // and must not appear in this mode.
    EXPECT_EQ(TextAt(window, "Ref_element/Ref_UseCountText"), "回数 5/5");
    EXPECT_EQ(TextAt(window, "Ref_element/Ref_NameText"), "氷の大盾");
    EXPECT_EQ(TextAt(window, "Ref_element/Ref_FlavorText"), "味方全員を守る。");
    EXPECT_FALSE(window.Find("Ref_skill_title/Ref_title_01")->ActiveSelf());
    EXPECT_TRUE(window.Find("Ref_skill_title/Ref_title_02")->ActiveSelf());
    // The panels of the rank-up mode stay blank here, just as the single panel stays blank in a
    // rank-up.
    EXPECT_EQ(TextAt(window, "CharaSkillGrowthAfter/Ref_element/Ref_NameText"), "");
}

TEST_F(SkillExtendWindowTest, ARankUpFillsTheBeforeAndAfterPanels) {
    engine::Object& window = Open(CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP);
    EXPECT_EQ(TextAt(window, "CharaSkillGrowthBefore/Ref_element/Ref_UseCountText"), "回数 3/3");
    EXPECT_EQ(TextAt(window, "CharaSkillGrowthBefore/Ref_element/Ref_NameText"), "氷の盾");
    EXPECT_EQ(TextAt(window, "CharaSkillGrowthAfter/Ref_element/Ref_UseCountText"), "回数 5/5");
    EXPECT_EQ(TextAt(window, "CharaSkillGrowthAfter/Ref_element/Ref_NameText"), "氷の大盾");
    // Both titles follow the type given to Setup, so the first is off for ActiveSkill2 inside the
    // nested panel as well.
    EXPECT_FALSE(window.Find("CharaSkillGrowthAfter/Ref_skill_title/Ref_title_01")->ActiveSelf());
    EXPECT_EQ(TextAt(window, "Ref_element/Ref_NameText"), "");
}

TEST_F(SkillExtendWindowTest, NoModeLeavesTheTemplateAsItIs) {
    engine::Object& window = Open(CHARA_SKILL_EXTEND_MODE::NONE);
    EXPECT_EQ(TextAt(window, "Ref_element/Ref_NameText"), "");
    // The template itself comes with the first title on; a Setup that switched titles for
    // ActiveSkill2 would have hidden it.
    EXPECT_TRUE(window.Find("Ref_skill_title/Ref_title_01")->ActiveSelf());
    // Pins the number of the mode, which reordering the enum would change without any compile
    // error.
    EXPECT_EQ(static_cast<int32_t>(CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP), 2);
}

TEST_F(SkillExtendWindowTest, AGrowthRowNamingAnUnknownSkillShowsNoSkill) {
    engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(SkillExtendTemplate);
    ASSERT_NE(made, nullptr);
    // The row before may be null in this mode. Id 99999 is not among the rows added in SetUp, and
    // the result must be blank texts, with no count such as 0/0.
    made->GetComponent<SkillExtendWindow>()->Setup(ActiveSkillType::ActiveSkill1, nullptr, Growth(3, 99999),
                                                   CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH);
    test.Step();
    EXPECT_EQ(TextAt(*made, "Ref_element/Ref_UseCountText"), "");
    EXPECT_FALSE(made->Find("Ref_skill_title/Ref_title_02")->ActiveSelf());
}

}  // namespace
