/*
 * Follows the first tutorial battle from its first frame to the lifting of the prism gauge's lock.
 * While the tutorial step is current, the battle adds a tutorial component that hides and locks
 * the HUD, starts a script when the start effect ends, and keeps the gauge untouchable until the
 * boss is down to a quarter of its HP. The tests set the step before entering the battle, change
 * the boss's HP in the record and step one frame to see the reaction. The lock is also read
 * through the battle field port, which the fixture supplies.
 */
#include "BattleSceneFixture.h"

#include "battle/flow/BattleField.h"
#include "battle/flow/BattleTutorial.h"
#include "battle/flow/PauseManager.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "script/TvActionScript.h"
#include "shell/TutorialSteps.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryMonsterBase.h"

#include <gtest/gtest.h>

namespace {

using battle_flow_testing::BattleSceneTest;

/// The first tutorial battle is the step now played.
class BattleTutorialStep final : public TutorialSteps {
public:
    // Every other tutorial type is answered with false, so nothing else in the scene takes itself
    // for a tutorial.
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

/// Stands in for the tutorial command set, which the battle adds by its registered name.
class BattleTutorialCommands final : public engine::Component {};

class BattleTutorialScene : public BattleSceneTest {
protected:
    static constexpr int32_t BossId = 900;

    void SetUp() override {
        BattleSceneTest::SetUp();
        // A skip in the base set-up does not end this override, so it has to return by itself
        // before it uses the runtime.
        if (IsSkipped()) return;
        test.runtime.Registry().Add<BattleTutorialCommands>(TvActionScript::TutorialCommandSetName);
        SetBattleFieldPort(&field);
    }
    // The port and the steps point at members of this fixture, so both are cleared before it goes
    // away. Pauses are global as well and would otherwise carry over into the next test.
    void TearDown() override {
        SetBattleFieldPort(nullptr);
        SetTutorialSteps(nullptr);
        PauseManager::ClearAll();
        BattleSceneTest::TearDown();
    }
    /// The tutorial battle once its quest start effect has ended.
    Battle* TutorialFighting() {
        // Must come before entering the battle, because the component is added in the view's first
        // frame.
        SetTutorialSteps(&step);
        Battle* battle = EnterBattle();
        if (!battle || !StepUntil([&] { return battle->State() == Battle::Status::Battle; }, 600)) return nullptr;
        return battle;
    }
    // Null both without a battle and in a battle that has no tutorial.
    BattleTutorial* Tutorial() const {
        Battle* battle = Battle::Instance();
        return battle ? battle->GetObject().GetComponent<BattleTutorial>() : nullptr;
    }
    bool TouchInteractable() const {
        return Find("PrismGaugeTouchArea")->GetComponent<engine::Button>()->Interactable();
    }
    /// The prism gauge, which the HUD does not build yet.
    /// The record's only boss: base maximum HP 10 at the given HP.
    void AddBoss(int32_t hp) {
        TemporaryBattleData& record = TemporaryData::BattleData();
        TemporaryMonsterBase row;
        row.id = BossId;
        row.hp = 10;
        // The row goes into the record first, since Create is given nothing but the id. Assigning
        // the boss list replaces whatever it held.
        row.ai_label = "battle_tutorial_boss";
        record.monsterBaseList.push_back(row);
        auto boss = TemporaryBattleBoss::Create(BossId);
        ASSERT_NE(boss, nullptr);
        boss->SetHp(hp);
        record.BossList() = {boss};
    }
    void SetBossHp(int32_t hp) const { TemporaryData::BattleData().BossList().front()->SetHp(hp); }

    BattleTutorialStep step;
    BattleField field;
};

TEST_F(BattleTutorialScene, HidesAndLocksTheHudAndPlaysItsScriptOnceTheStartEffectHasEnded) {
    SetTutorialSteps(&step);
    Battle* battle = EnterBattle();
    ASSERT_NE(battle, nullptr);
    test.Step();
    ASSERT_NE(Tutorial(), nullptr) << "added in the view's first frame";
    engine::Object* front = Find("AllFrontButton");
    ASSERT_NE(front, nullptr);
    for (const auto* graphic : front->GetComponentsInChildren<engine::Graphic>(true))
        EXPECT_EQ(graphic->GetColor().a, 0) << graphic->GetObject().Name();
    for (const auto* button : front->GetComponentsInChildren<engine::Button>(true))
        EXPECT_FALSE(button->Interactable()) << button->GetObject().Name();
    // These three are hidden by the alpha of a canvas group, whereas the all-front button above
    // has every one of its graphics made transparent.
    for (const char* name : {"AutoButton", "SpeedButton", "PauseButton"}) {
        const engine::Object* object = battle->GetObject().FindDescendant(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_NE(object->GetComponent<engine::CanvasGroup>(), nullptr) << name;
        EXPECT_EQ(object->GetComponent<engine::CanvasGroup>()->Alpha(), 0) << name;
    }
    const auto* trace = test.runtime.FindObjectOfType<FormationPanelTraceController>();
    ASSERT_NE(trace, nullptr);
    EXPECT_FALSE(trace->Enabled());
    EXPECT_EQ(Find("ActionScriptPlayers/Tutorial_Battle"), nullptr) << "not before the start effect ends";

    ASSERT_TRUE(StepUntil([&] { return battle->State() == Battle::Status::Battle; }, 600));
    engine::Object* script = Find("ActionScriptPlayers/Tutorial_Battle");
    ASSERT_NE(script, nullptr);
    ASSERT_NE(script->GetComponent<TvActionScript>(), nullptr);
    EXPECT_EQ(script->GetComponent<TvActionScript>()->CurrentAction(), BattleTutorial::ScriptSection);
    EXPECT_NE(script->GetComponent<BattleTutorialCommands>(), nullptr);
    EXPECT_EQ(script->LocalPosition().x, 0);
    EXPECT_EQ(script->LocalPosition().y, 0);
}

// No steps are set here. The battle is still run up to the same state as in the tutorial, so the
// missing script is not a matter of looking too early.
TEST_F(BattleTutorialScene, IsNotAddedOutsideItsTutorialStep) {
    ASSERT_NE(EnterBattle(), nullptr);
    test.Step();
    EXPECT_EQ(Tutorial(), nullptr);
    ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }, 600));
    EXPECT_EQ(Find("ActionScriptPlayers/Tutorial_Battle"), nullptr);
}

TEST_F(BattleTutorialScene, LaysTheLockOnTheSampleGaugeAndLiftsItAtAQuarterOfTheBossesHp) {
    ASSERT_NE(TutorialFighting(), nullptr);
    // The boss joins the record only after the fight has begun, and the lock is read after one
    // more frame.
    AddBoss(10);
    test.Step();
    EXPECT_FALSE(TouchInteractable()) << "the start effect's end made it interactable; the lock holds it";
    engine::Object* lock = Tutorial()->Lock();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->Parent(), Find("PrismGauge"));
    EXPECT_EQ(lock->LocalPosition().x, 17);
    EXPECT_EQ(lock->LocalPosition().y, 2);
    EXPECT_EQ(lock->LocalPosition().z, 0);
    EXPECT_TRUE(field.HasBattleTutorialLock());

    // A quarter of the maximum of 10 is 2.5, so 3 HP keeps the lock and 2 HP lifts it.
    SetBossHp(3);
    test.Step();
    EXPECT_TRUE(field.HasBattleTutorialLock()) << "3 is above 10 / 4";
    EXPECT_FALSE(TouchInteractable());
    SetBossHp(2);
    test.Step();
    EXPECT_EQ(Tutorial()->Lock(), nullptr);
    EXPECT_FALSE(field.HasBattleTutorialLock()) << "the wait ends in the frame the lock goes";
    EXPECT_TRUE(TouchInteractable());

    // Switched off by hand to show that the tutorial does not go on setting the button each frame
    // after the lock has gone.
    Find("PrismGaugeTouchArea")->GetComponent<engine::Button>()->SetInteractable(false);
    test.Step();
    EXPECT_FALSE(TouchInteractable()) << "once lifted, the touch area is left alone";
}

TEST_F(BattleTutorialScene, WithoutABossTheLockIsNeverLifted) {
    ASSERT_NE(TutorialFighting(), nullptr);
    TemporaryData::BattleData().BossList().clear();
    // A missing boss must not be taken for one without HP, which would lift the lock. Ten frames
    // give that a chance to show.
    for (int frame = 0; frame < 10; ++frame) test.Step();
    EXPECT_NE(Tutorial()->Lock(), nullptr);
    EXPECT_FALSE(TouchInteractable());
}

}  // namespace
