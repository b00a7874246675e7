// The skill growth view on its sample template, opened through the port as the quest results and the
// enhancement sequence open it: the rank by the reached level, the words, voice, section and window
// of each mode, the OK actions in order before the leave through "OUT".

#include "roster/growth/CharaExtendForSkill.h"

#include "GrowthViewFixture.h"

#include "battle/hud/SkillExtendWindow.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/results/SkillGrowthView.h"
#include "script/GrowthPort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Each test opens the view through Open or the port itself, never by building it directly. The
// scripted sections give the two modes different voice keys, so what is heard also tells which
// section was played.
class CharaExtendForSkillTest : public roster_test::GrowthViewFixture {
protected:
    void SetUp() override {
        GrowthViewFixture::SetUp();
        // A skip raised in the base SetUp returns from that function only, so it has to be checked
        // again before the script is registered.
        if (IsSkipped()) return;
        Script("CharaExtend", std::string("[CHARA_SKILL_OK]\n0 self pc_voice ActiveSkill\n") + QuarterSection +
                                  "[CHARA_SKILL_RANK_OK]\n0 self pc_voice ActiveSkillRank\n" + QuarterSection +
                                  "[OUT]\n" + QuarterSection);
    }
    static std::shared_ptr<const MasterCharaActiveSkillGrowth> Growth(int32_t id, int32_t level, ActiveSkillType type) {
        return std::make_shared<const MasterCharaActiveSkillGrowth>(id, 4, level, 0, type);
    }
    /// Opens the view through the port under the popup root; it has started.
    CharaExtendForSkill& Open(CHARA_SKILL_EXTEND_MODE mode, int32_t reachedLevel, std::function<void()> onOk = [] {}) {
        SkillGrowthView::Request request;
        request.type = ActiveSkillType::ActiveSkill1;
        request.resourceId = ResourceId;
        // Only a rank-up has a row to compare with; for SKILL_GROWTH the before row stays unset,
        // and the view has to open without it.
        if (mode == CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP) request.before = Growth(1, 1, request.type);
        request.after = Growth(2, reachedLevel, request.type);
        request.mode = mode;
        GetSkillGrowthView().Open(*popupRoot, request, std::move(onOk));
        // Open on the port hands nothing back, so the view is looked up by type. This relies on
        // one such view existing at a time.
        view = test.runtime.FindObjectOfType<CharaExtendForSkill>();
        EXPECT_NE(view.Get(), nullptr);
        // One step lets the view start; the words, section and voice are checked after that.
        test.Step();
        return *view;
    }

    // Reads as false once the view is destroyed, which is how the tests see it go. The plain
    // reference that Open returns must not be used after that point.
    engine::Ref<CharaExtendForSkill> view;
};

struct SkillViewCase {
    const char* name;
    CHARA_SKILL_EXTEND_MODE mode;
    int32_t level;
    // Expected m_Rank, which the growth port has to report as well.
    int32_t rank;
    const char* section;
    // Start of the window object's name; the test compares the prefix, so a suffix on the instance
    // does not matter.
    const char* window;
    const char* words;
    const char* voice;
};

class CharaExtendForSkillMode : public CharaExtendForSkillTest, public testing::WithParamInterface<SkillViewCase> {};

TEST_P(CharaExtendForSkillMode, ShowsTheWindowWordsAndVoiceOfItsModeAndRank) {
    const SkillViewCase& row = GetParam();
    CharaExtendForSkill& shown = Open(row.mode, row.level);
    EXPECT_EQ(shown.GetObject().Parent(), popupRoot);
    EXPECT_EQ(shown.m_Rank, row.rank);
    EXPECT_TRUE(Playing(shown.GetObject(), "CharaExtend", row.section));
    EXPECT_EQ(TextAt(shown.GetObject(), "Chara_text/Text"), row.words);
    // The exact match also fails on a second voice: one opening plays one line, that of the mode's
    // own section.
    EXPECT_THAT(Heard(), ElementsAre(std::string(ResourceId) + " " + row.voice));
    engine::Object* holder = shown.GetObject().Find("AfterStatus");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->ActiveSelf()) << "the script shows it";
    // Exactly one window may hang under the holder, so the window of the other mode must not be
    // there too.
    ASSERT_EQ(holder->Children().size(), 1u);
    const engine::Object& window = *holder->Children().front();
    EXPECT_TRUE(window.Name().starts_with(row.window)) << window.Name();
    // The window has to sit at its holder's origin and at unit scale, whatever transform its own
    // template carried.
    EXPECT_EQ(window.LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(window.LocalScale(), (engine::Vector3{1, 1, 1}));
    const auto* skill = window.GetComponent<SkillExtendWindow>();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->m_Mode, row.mode);
    // The window must show the same rows the view was given, including a missing before row in
    // growth mode.
    EXPECT_EQ(skill->m_After, shown.m_After);
    EXPECT_EQ(skill->m_Before, shown.m_Before);
    const auto port = GetGrowthPort().CharaExtendForSkill();
    ASSERT_TRUE(port);
    EXPECT_EQ(port->resourceId, ResourceId);
    EXPECT_EQ(port->rank, row.rank);
}

// Levels 69 and 70 stand on both sides of the rank's threshold: 69 gives rank 1 and 70 gives rank
// 2. In rank-up mode the words and voice follow the rank, "vo7_g1" then "vo7_g2". In growth mode
// the rank still changes but the words and voice stay the same.
INSTANTIATE_TEST_SUITE_P(
    Modes, CharaExtendForSkillMode,
    testing::Values(SkillViewCase{"RankUpAt69", CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP, 69, 1, "CHARA_SKILL_RANK_OK",
                                  "CharaActiveSkillGrowthRankUp", "first growth", "vo7_g1"},
                    SkillViewCase{"RankUpAt70", CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP, 70, 2, "CHARA_SKILL_RANK_OK",
                                  "CharaActiveSkillGrowthRankUp", "second growth", "vo7_g2"},
                    SkillViewCase{"GrowthAt69", CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH, 69, 1, "CHARA_SKILL_OK",
                                  "CharaActiveSkillGrowthExtend", "skill two unlocked", "vo7_skill2"},
                    SkillViewCase{"GrowthAt70", CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH, 70, 2, "CHARA_SKILL_OK",
                                  "CharaActiveSkillGrowthExtend", "skill two unlocked", "vo7_skill2"}),
    [](const testing::TestParamInfo<SkillViewCase>& info) { return std::string(info.param.name); });

TEST_F(CharaExtendForSkillTest, RunsItsOkActionsInOrderThenLeavesThroughOut) {
    std::vector<std::string> ran;
    // The callback given to Open counts as the first OK action; actions added later run after it.
    CharaExtendForSkill& shown = Open(CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP, 30, [&] { ran.push_back("caller"); });
    shown.AddOkButtonClickAction([&](CharaExtendForSkill& pressed) {
        EXPECT_EQ(&pressed, view.Get());
        EXPECT_FALSE(pressed.IsRunningDisappearEnumeartor()) << "before the view goes";
        ran.push_back("second");
    });
    // Drops the opening voice, so the check after the press sees the OK sound alone.
    Heard();
    PressOk(shown.GetObject());
    EXPECT_THAT(ran, ElementsAre("caller", "second"));
    EXPECT_THAT(Heard(), ElementsAre("common se_cmn_ok"));
    // Pressed again before any step, so the view must already refuse input in the frame of the
    // first press.
    PressOk(shown.GetObject());
    EXPECT_EQ(ran.size(), 2u) << "a second press while it goes runs nothing";
    test.Step();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsRunningDisappearEnumeartor());
    EXPECT_TRUE(LeavingWith(view->GetObject(), "OUT"));
    // The bound makes a view that never goes fail the test instead of hanging it; the loop ends
    // early once the view is destroyed.
    for (int frame = 0; frame < 16 && view; ++frame) test.Step();
    EXPECT_FALSE(view) << "destroyed at the end of \"OUT\"";
}

TEST_F(CharaExtendForSkillTest, WithoutItsTemplateTheCallerGoesOnAtOnce) {
    AssetBundleCache::Reset();
    // Points the built-in resources at a folder that does not exist, so the template cannot be
    // loaded. This has to follow the reset, which would otherwise undo it.
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder.Path() / "missing"));
    int continued = 0;
    SkillGrowthView::Request request;
    request.resourceId = ResourceId;
    request.after = Growth(2, 10, request.type);
    request.mode = CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH;
    GetSkillGrowthView().Open(*popupRoot, request, [&] { ++continued; });
    // Checked without a step: the callback has to run inside Open, exactly once, or a results
    // sequence waiting for it would stop there.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(test.runtime.FindObjectOfType<CharaExtendForSkill>(), nullptr);
}

}  // namespace
