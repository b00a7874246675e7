// The pause reasons in the scenes of the client: the tutorial popup's tint and panel lock by scene, and
// the battle view forgetting every reason when it goes.

#include "BattleSceneFixture.h"

#include "battle/flow/PauseManager.h"
#include "battle/party/FormationPanelCondition.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using battle_flow_testing::BattleSceneTest;

// Runs the pause reasons against real scenes of the sample, where the current scene decides which
// tint is used and whether the formation panels are locked.
class PauseManagerScene : public BattleSceneTest {
protected:
    void TearDown() override {
        // The reasons are reached through static calls and outlast the scene, so they are
        // forgotten here, before the base class takes the scene down.
        PauseManager::ClearAll();
        BattleSceneTest::TearDown();
    }
    /// A root object whose material shows the grey-out.
    engine::Object& TintedRoot() {
        auto material = std::make_shared<engine::Material>("UI/Tint");
        // White is the colour of an object that is not greyed, so the tests can compare with it
        // again after the resume.
        material->SetColor(SceneObjectExtentions::InactiveColorProperty, engine::Color::White());
        engine::Object& object = test.Create("PauseTinted");
        object.AddComponent<engine::Image>().SetMaterial(material);
        return object;
    }
    bool ReachMyPage() {
        manager = &BuildStartScene(test.runtime);
        // The switch takes several frames. The result is false if it has not finished by the time
        // StepUntil gives up, and the test then stops.
        manager->NextScene(SceneList::Scene::MyPage);
        return StepUntil([&] { return !manager->Switching(); });
    }
    // Requires the Pause condition on every panel; a single panel without it makes the answer
    // false.
    static bool PanelsLocked(const FormationPanelCondition& conditions) {
        for (const auto& panel : conditions.Values)
            if (!panel.count(FormationPanelCondition::ConditionType::Pause)) return false;
        return true;
    }
};

TEST_F(PauseManagerScene, ATutorialPopupInTheBattleSweepsGreysDarkerAndLocksThePanels) {
    Battle* battle = EnterBattle();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(FormationPanelCondition::Instance(), nullptr) << "the battle scene holds the panel conditions";
    const FormationPanelCondition& conditions = *FormationPanelCondition::Instance();
    engine::Object& tinted = TintedRoot();
    test.Step();

    PauseManager::PauseForTutorialPopupStart();
    // The battle component is itself among the parts that the sweep switches off, and the resume
    // has to bring it back.
    EXPECT_FALSE(battle->Enabled()) << "the sweep";
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(tinted), SceneObjectExtentions::INACTIVE_COLOR_TUTORIAL);
    EXPECT_TRUE(PanelsLocked(conditions));

    PauseManager::ResumeForTutorialPopupEnd();
    EXPECT_TRUE(battle->Enabled());
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(tinted), engine::Color::White());
    for (const auto& panel : conditions.Values) EXPECT_TRUE(panel.empty());
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

TEST_F(PauseManagerScene, ATutorialPopupAtHomeGreysWithTheNormalTintAndLocksNoPanel) {
    ASSERT_TRUE(ReachMyPage());
    // This scene is given panel conditions by the test, so that a lock would show if the popup set
    // one outside the battle.
    auto& conditions = test.Create("PanelConditions").AddComponent<FormationPanelCondition>();
    engine::Object& tinted = TintedRoot();
    test.Step();
    PauseManager::PauseForTutorialPopupStart();
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(tinted), SceneObjectExtentions::INACTIVE_COLOR);
    EXPECT_FALSE(PanelsLocked(conditions));
    PauseManager::ResumeForTutorialPopupEnd();
    EXPECT_EQ(SceneObjectExtentions::GetInactiveColor(tinted), engine::Color::White());
}

TEST_F(PauseManagerScene, TheBattleViewsDestructionForgetsEveryReasonAndRestartsNothing) {
    Battle* battle = EnterBattle();
    ASSERT_NE(battle, nullptr);
    test.Step();
    PauseManager::PauseForPauseMenuStart();
    ASSERT_TRUE(PauseManager::IsPausingAnyone());
    // Destroyed on the spot and not at the end of a frame, so the reasons must be gone by the next
    // line without another step.
    test.runtime.DestroyImmediate(battle->GetObject());
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

}  // namespace
