// The tutorial's command words on the sample battle scene with a party of two: what each battle word
// lights, the panels freed of the pause one by one, and the end switching the panel trace off.
#include "BattleSceneFixture.h"

#include "battle/flow/PauseManager.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelTraceController.h"
#include "engine/Button.h"
#include "TutorialLinePlayer.h"
#include "settings/tutorial/TutorialActionScript.h"
#include "settings/tutorial/TutorialScriptWait.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives a TutorialActionScript inside a running battle by playing one command line at a time,
// then reads the outcome from the script's highlight list, the shared panel conditions, button
// states and the trace controller. The fixture enters the battle and waits for it to settle before
// it creates the script, so the words find a finished scene. Tests that need the pause play
// tutorial_pause before the object words and tutorial_pause_end after them. Pause state and the
// installed tutorial hooks outlive a single test, so teardown clears them.
constexpr int32_t TutorialBattleFirstChara = 10001;
constexpr int32_t TutorialBattlePartySize = 2;

/// The first battle's step is the one to play.
struct TutorialBattleStepPending final : TutorialSteps {
    // Every other type answers false, so code that asks about another step sees nothing left to
    // play.
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

class TutorialBattleWordsTest : public battle_flow_testing::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it touches the battle.
        if (IsSkipped()) return;
        PauseManager::ClearAll();
        AddMembers(TutorialBattleFirstChara, TutorialBattlePartySize);
        ASSERT_NE(EnterBattle(), nullptr);
        AddFarEnemy();
        // The battle state is reached before the HUD comes to rest, so both waits are needed, in
        // this order.
        ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }));
        ASSERT_TRUE(StepUntilHudAtRest());
        script = &test.Create("Tutorial_Battle").AddComponent<TutorialActionScript>();
        // Must come before the first Play: it replaces the script's event factory with one that
        // makes plain TimeEvents.
        tutorial_testing::InstallPlainEvents(*script);
    }
    void TearDown() override {
        // The hooks may point at locals of the test body, which are already destroyed here, so
        // they are cleared before anything else is torn down.
        SetTutorialWait(nullptr);
        SetTutorialSteps(nullptr);
        PauseManager::ClearAll();
        // Takes the same first id and count as AddMembers in SetUp. GoogleTest runs TearDown after
        // a skipped or failed SetUp too, so this can run without the members having been added.
        RemoveMembers(TutorialBattleFirstChara, TutorialBattlePartySize);
        BattleSceneTest::TearDown();
    }
    // An omitted param is still passed as one empty string, so tutorial_pause becomes the four
    // fields 0, self, tutorial_pause and an empty one. A failed ASSERT inside PlayLine leaves only
    // PlayLine, and the test goes on.
    void Play(int32_t code, const std::string& word, const std::string& param = {}) {
        tutorial_testing::PlayLine(*script, code, word, {param});
    }
    /// The objects the word adds to the highlight list.
    std::vector<engine::Object*> LitBy(const std::string& word) {
        // The list keeps what earlier words lit, so only entries past the old size belong to this
        // word: with 2 entries before and 3 after, just index 2 is returned.
        const std::size_t before = script->AdditiveObjList.size();
        Play(127, "tutorial_active_obj", word);
        std::vector<engine::Object*> lit;
        for (std::size_t i = before; i < script->AdditiveObjList.size(); ++i) lit.push_back(script->AdditiveObjList[i].Get());
        return lit;
    }
    static const FormationPanelCondition& Conditions() { return *FormationPanelCondition::Instance(); }
    static bool PausedPanel(int32_t panel) {
        // Panels count from 1 and Values from 0, so panel 9 reads index 8. Zero is not a valid
        // panel, since the cast would turn -1 into a huge index.
        return Conditions().Values[static_cast<std::size_t>(panel - 1)].count(FormationPanelCondition::ConditionType::Pause) > 0;
    }

    TutorialActionScript* script = nullptr;
};

TEST_F(TutorialBattleWordsTest, EachBattleWordLightsItsObjectAndMissingOnesLightNothing) {
    Play(125, "tutorial_pause");
    const auto* party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
    ASSERT_NE(party, nullptr);
    const auto members = party->GetAliveMainAndActiveList();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(LitBy("pc1"), (std::vector<engine::Object*>{members[0]}));
    EXPECT_EQ(LitBy("pc2"), (std::vector<engine::Object*>{members[1]}));
    EXPECT_TRUE(LitBy("pc3").empty()) << "past the end of the alive list";
    EXPECT_FALSE(SceneObjectExtentions::IsInactiveVisible(*members[0], true));

    EnemiesBehaviour* enemies = EnemiesBehaviour::Instance();
    ASSERT_NE(enemies, nullptr);
    int emptyLanes = 0;
    for (int32_t lane = 1; lane <= 3; ++lane) {
        // The expected enemy is asked of the battle itself, so the test does not depend on which
        // lane the added enemy stands in.
        engine::Object* nearest = enemies->GetNearestEnemyInSameLine(lane, false);
        const std::string word = "enemy_line" + std::to_string(lane);
        if (!nearest) ++emptyLanes;
        EXPECT_EQ(LitBy(word), nearest ? std::vector<engine::Object*>{nearest} : std::vector<engine::Object*>{}) << word;
    }
    // Without this count the loop could pass with all three lanes occupied, never having tried a
    // word that finds no enemy.
    EXPECT_GT(emptyLanes, 0) << "an empty lane lights nothing";
    // An enemy already lit by its lane word is expected here again, so the word must append the
    // whole list without dropping duplicates.
    EXPECT_EQ(LitBy("enemy_all"), enemies->getAllEnemyList());

    const engine::Object& header = BattleHeaderUI::Instance()->GetObject();
    // Runs to slot 3 although the party has two members: the header's icons are lit by slot, while
    // pc3 above lights nothing.
    for (int32_t slot = 1; slot <= 3; ++slot) {
        const std::string index = std::to_string(slot);
        EXPECT_EQ(LitBy("face_icon" + index), (std::vector<engine::Object*>{header.FindDescendant("Face" + index)}));
        EXPECT_EQ(LitBy("formation_icon" + index),
                  (std::vector<engine::Object*>{header.FindDescendant("FormationIcon" + index)}));
    }
    engine::Object* member = test.runtime.Find("Member1");
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(member->GetComponent<engine::Button>()->Enabled()) << "the face's tap area works through the pause";

    engine::Object* gauge = test.runtime.Find("PrismGauge");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(LitBy("prism"), (std::vector<engine::Object*>{gauge}));
    EXPECT_TRUE(test.runtime.Find("PrismGaugeTouchArea")->GetComponent<engine::Button>()->Enabled());
    // The last word starts like the valid enemy_line2, so matching by prefix alone would fail
    // here.
    for (const char* none : {"skill_window", "skill_button", "damage_popup", "boss_ui", "enemy_line2_gauge"})
        EXPECT_TRUE(LitBy(none).empty()) << none;
    Play(126, "tutorial_pause_end");
    EXPECT_FALSE(SceneObjectExtentions::GetAddiveColor(*gauge) == SceneObjectExtentions::ADDTIVE_COLOR_TUTORIAL);
}

TEST_F(TutorialBattleWordsTest, APanelWordLightsItsPanelAndFreesItAloneOfThePause) {
    Play(125, "tutorial_pause");
    for (int32_t panel = 1; panel <= 9; ++panel) EXPECT_TRUE(PausedPanel(panel)) << panel;
    const engine::Object* board = test.runtime.Find(TutorialActionScript::PanelBoardName);
    ASSERT_NE(board, nullptr);
    // The loop below indexes children 0 to 8, so a board with fewer panels has to stop the test
    // here.
    ASSERT_EQ(board->ChildCount(), 9u);
    for (int32_t panel = 1; panel <= 9; ++panel) {
        EXPECT_EQ(LitBy("panel" + std::to_string(panel)),
                  (std::vector<engine::Object*>{board->Children()[static_cast<std::size_t>(panel - 1)]}));
        // Freed panels stay free while later words play: after panel3, panels 1 to 3 are free and
        // 4 to 9 still paused.
        for (int32_t other = 1; other <= 9; ++other) EXPECT_EQ(PausedPanel(other), other > panel) << panel << " " << other;
    }
    Play(126, "tutorial_pause_end");
    for (int32_t panel = 1; panel <= 9; ++panel) EXPECT_FALSE(PausedPanel(panel)) << panel;
}

TEST_F(TutorialBattleWordsTest, TheEndSwitchesThePanelTraceOffInTheBattle) {
    auto* trace = test.runtime.FindObjectOfType<FormationPanelTraceController>();
    ASSERT_NE(trace, nullptr);
    // Switched on first so that the disabled state at the end can only come from a change made by
    // the later lines.
    Play(128, "tutorial_panel_trace_on");
    EXPECT_TRUE(trace->Enabled());
    Play(130, "tutorial_start");
    EXPECT_TRUE(script->TutorialWait);
    Play(131, "tutorial_end");
    EXPECT_FALSE(script->TutorialWait);
    // No word for switching the trace off was played, so tutorial_end has to do it.
    EXPECT_FALSE(trace->Enabled());
}

TEST_F(TutorialBattleWordsTest, TheCharacterMenuOpeningForAMemberReleasesTheScriptsWait) {
    TutorialBattleStepPending steps;
    TutorialScriptWait wait;
    SetTutorialSteps(&steps);
    SetTutorialWait(&wait);
    Play(130, "tutorial_start");
    engine::Object* area = Find("FormationTapDetectionAreas/Member1");
    ASSERT_NE(area, nullptr);
    // Raises the click event directly, without going through pointer input or hit testing.
    area->GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_NE(CharacterMenu::Find(test.runtime), nullptr);
    // No tutorial_end line has been played, so the release comes from the menu opening.
    EXPECT_FALSE(script->TutorialWait);
    CharacterMenu::Close(test.runtime);
    // Closing may take several steps, and the menu should be gone before TearDown removes the
    // members it was opened for.
    EXPECT_TRUE(StepUntil([&] { return !CharacterMenu::IsOpen(test.runtime); }, 60));
}

}  // namespace
