// The character growth views that the client's start-up registers for the quest screens, against the
// development server: after quest 4 the results' rank-up views of the two members whose level reaches
// a growth row, each waiting for its OK, then the quest map's full view of the character the quest's
// end limit-breaks, with the rises the server gave, before the map's after-battle sequence goes on.
#include "BattleRoadFixture.h"

#include "content/MasterCharaActiveSkillGrowth.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "quest/results/QuestResult.h"
#include "roster/growth/CharaExtend.h"
#include "roster/growth/CharaExtendForSkill.h"
#include "roster/growth/ResultAwakeningCharacter.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/Title.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

/// The quest whose end the server's fixture limit-breaks character 10001 in, and its rises.
constexpr const char* LimitBreakQuest = "4";
constexpr int32_t LimitBreakChara = 10001;

std::string GrowthViewText(const engine::Object& root, const std::string& path) {
    const engine::Object* node = root.Find(path);
    const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
}

class GrowthViewsInClientTest : public app_test::BattleRoadFixture {};

TEST_F(GrowthViewsInClientTest, AfterQuestFourTheResultsRankUpViewsAndTheMapsFullViewEachHoldTheirScreenUntilTheirOk) {
    Control("/control/player", {{"player", "fighter"}});
    // A fatal assertion inside a helper returns only from that helper, so the wrapper is what
    // stops the test here when the start fails.
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    // The quest is chosen for this search id before the battle is entered, so the order of these
    // calls matters.
    Control("/control/quest", {{"searchId", searchId}, {"questId", LimitBreakQuest}});
    ASSERT_NO_FATAL_FAILURE(EnterTheBattleInProgress());
    ASSERT_NO_FATAL_FAILURE(Automatic());
    ASSERT_TRUE(StepFramesUntil([] { return State() == Battle::Status::Clear; }, FightFrames));

    // Members 10001 and 10002 reach level 30, where their second skills rank up.
    std::vector<std::string> ranked;
    for (int shown = 0; shown < 2; ++shown) {
        CharaExtendForSkill* skill = nullptr;
        // Finding the view is not enough: the poll also waits for its input listener, as the OK is
        // tapped further down. The lambda captures by reference, so skill keeps the view found by
        // the last poll.
        ASSERT_TRUE(StepUntil([&] {
            skill = app->Runtime().FindObjectOfType<CharaExtendForSkill>();
            return skill && skill->GetInputListener();
        })) << "the results' skill view " << shown + 1;
        EXPECT_EQ(skill->m_Mode, CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP);
        ASSERT_TRUE(skill->m_After);
        EXPECT_EQ(skill->m_After->chara_level(), 30);
        ranked.push_back(skill->m_ResID);
        // The Ref turns false once the view is destroyed, which the raw pointer cannot show; the
        // wait at the end of the loop relies on it.
        const engine::Ref<CharaExtendForSkill> open(skill);
        // The condition never holds, so this simply runs 15 frames, time in which the results
        // could wrongly bring up their own OK button.
        StepFramesUntil([] { return false; }, 15);
        const QuestResult* results = QuestResult::Instance();
        ASSERT_NE(results, nullptr);
        EXPECT_FALSE(results->NodeGroup().OkButton->GetObject().ActiveInHierarchy()) << "the results wait for it";
        TapOn(open->NodeGroup().OkButton->GetObject());
        // Waiting until the first view is gone keeps the next pass from finding it again and
        // recording "c10001" twice.
        ASSERT_TRUE(StepUntil([&] { return !open; })) << "it leaves";
    }
    // The comparison covers order as well as content: 10001's view has to come before 10002's.
    EXPECT_EQ(ranked, (std::vector<std::string>{"c10001", "c10002"}));
    ASSERT_TRUE(AcceptQuestResults());
    ASSERT_TRUE(ReachScene(Scene::QuestMap));

    CharaExtend* view = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        view = app->Runtime().FindObjectOfType<CharaExtend>();
        return view != nullptr;
    })) << "the full view after the battle";
    const engine::Ref<CharaExtend> shown(view);
    // Two frames pass before the view is read. The Ref is then checked first, and no further frame
    // runs until the last use of the raw pointer.
    StepFramesUntil([] { return false; }, 2);
    ASSERT_TRUE(shown) << "it starts";
    EXPECT_EQ(view->charaId, LimitBreakChara);
    EXPECT_TRUE(view->cueIndex == 0 || view->cueIndex == 3);
    ASSERT_NE(view->GetObject().Parent(), nullptr);
    EXPECT_EQ(view->GetObject().Parent()->Name(), "AfterCanvasRoot");
    // The true argument includes inactive children, needed because the panel may not be showing
    // yet; the wait for AfterStatus comes later.
    const auto* panel = view->GetObject().GetComponentInChildren<ResultAwakeningCharacter>(true);
    ASSERT_NE(panel, nullptr) << "on the quest map it carries the limit break's panel";
    EXPECT_EQ(GrowthViewText(panel->GetObject(), "Ref_Hp/Ref_Rise/Ref_RiseText"), "30");
    EXPECT_EQ(GrowthViewText(panel->GetObject(), "Ref_Attack/Ref_Rise/Ref_RiseText"), "12");
    // ActiveSelf reads the node's own flag, so a parent that is still hidden cannot make this
    // check pass by itself.
    EXPECT_FALSE(panel->GetObject().Find("Ref_ActiveSkill2/Ref_Rise")->ActiveSelf()) << "no rise for the second skill";
    EXPECT_EQ(TemporaryData::BattleData().AfterProcess().ExtendCharaId(), LimitBreakChara);

    // Testing shown first means a view that closes early makes the wait fail rather than be
    // dereferenced.
    ASSERT_TRUE(StepUntil([&] { return shown && shown->GetObject().FindDescendant("AfterStatus")->ActiveSelf(); }))
        << "the script shows the panel";
    StepFramesUntil([] { return false; }, 30);
    EXPECT_TRUE(shown) << "it waits for its OK";
    // The id stays at 10001 while the view is open and drops to 0 only after the OK, which is how
    // the test sees whether the sequence is held.
    EXPECT_EQ(TemporaryData::BattleData().AfterProcess().ExtendCharaId(), LimitBreakChara) << "the map waits for it";
    TapOn(*shown->GetObject().FindDescendant("OK"));
    ASSERT_TRUE(StepUntil([&] { return !shown; })) << "it leaves through its out section";
    // The id is polled separately, as it need not be cleared in the same frame in which the view
    // disappears.
    ASSERT_TRUE(StepUntil([] { return TemporaryData::BattleData().AfterProcess().ExtendCharaId() == 0; }))
        << "then the after-battle sequence goes on";
    StopClient();
}

}  // namespace
