/*
 * Plays the pause menu inside a stepped battle scene and checks when the battle, its speed and the
 * pause records stop and come back. The fixture stores speed 2 before a battle is entered, so a
 * time scale of 1 tells that the menu holds the battle and 2 that it has resumed. Most tests enter
 * the battle, open the menu by the pause button or by PauseAndOpen, and wait for its listener
 * before they close it. The ways out differ in timing: a second tap resumes at once, while the
 * menu's own buttons resume after it has gone. The last suite starts from a battle loaded from a
 * backup.
 */
#include "BattleSceneFixture.h"

#include "battle/flow/PauseButton.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/PauseMenu.h"
#include "battle/flow/PauseMenuInputListener.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Button.h"
#include "engine/ComponentQueries.h"
#include "engine/KeyCode.h"
#include "shell/PopupBase.h"
#include "shell/TutorialSteps.h"
#include "state/PlayerCaches.h"
#include "state/session/TemporaryBattleData.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using battle_flow_testing::BattleSceneTest;

/// The first tutorial battle is the step now played.
class PauseMenuTutorialBattle final : public TutorialSteps {
public:
    // Every other step type answers false, so code asking about a different tutorial step sees
    // none in play.
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

class PauseMenuScene : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // A skip inside the base SetUp returns from that function alone, so it has to be asked for
        // again here.
        if (IsSkipped()) return;
        pointer = std::make_unique<testing_support::PointerScript>(test);
        // Stored before any test enters the battle, since Fighting() expects the scale to be 2
        // after the first step.
        PlayerCaches::SetInt("BattleSystemSpeed", 2);
    }
    void TearDown() override {
        // Tests install the address of a local object, which is already destroyed when this runs,
        // so the pointer is dropped before the base class tears the scene down.
        SetTutorialSteps(nullptr);
        PauseManager::ClearAll();
        BattleSceneTest::TearDown();
        SoundManager::UseAudio(nullptr);
    }
    /// The battle's first frame, with the stored speed applied.
    bool Fighting() {
        if (!EnterBattle()) return false;
        test.Step();
        return TimeUtil::AnimationTimeScale() == 2;
    }
    PauseButton* Button() const {
        const auto buttons = engine::FindComponents<PauseButton>(test.runtime);
        return buttons.empty() ? nullptr : buttons.front();
    }
    /// The first pause menu under the popup root.
    static PauseMenu* Menu() {
        // Null when there is no popup root as well as when the root holds no menu, which lets the
        // waits below poll it from any frame.
        engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<PauseMenu>() : nullptr;
    }
    /// Steps until the menu's listener is attached.
    bool Shown() {
        // The menu object can be found before its listener is attached, so finding Menu() alone is
        // too early a sign.
        return StepUntil([] { return Menu() && Menu()->GetComponent<PauseMenuInputListener>(); }, 120);
    }
    bool Gone() {
        // Also true when no menu was ever opened, so it proves a closing only after Shown() has
        // passed.
        return StepUntil([] { return !Menu(); }, 120);
    }
    static void Click(const char* path) {
        // The path is relative to the menu's own object, and a menu must be open because Menu() is
        // not tested for null. A failed assertion here leaves this helper but not the calling
        // test.
        engine::Object* node = Menu()->GetObject().Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<engine::Button>()->OnClick().Raise();
    }
    void PressBack() {
        // The key press is handed to the scripted source first; the step then runs the frame that
        // can read it.
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    static bool MenuReasonHolds() {
        const PauseManager* record = PauseManager::GetManagerDictionary(PauseManager::PauseMenuKey);
        // A missing record counts as no reason to pause, the same as a record without paused
        // objects.
        return record && record->hasPausedObjects();
    }

    std::unique_ptr<testing_support::PointerScript> pointer;
};

TEST_F(PauseMenuScene, ATapOpensTheMenuAtSpeedOneAndASecondTapClosesAndResumesAtOnce) {
    engine::Object& service = test.runtime.CreateObject("SoundManager");
    // The sound object is made before the battle is entered and has to outlive scene loading,
    // because the test keeps a reference to its player throughout.
    test.runtime.DontDestroyOnLoad(service);
    const SoundPlayer& se = service.AddComponent<SoundManager>().SceneSePlayer();
    ASSERT_TRUE(Fighting());
    EXPECT_EQ(se.FrequencyRatio(), 2);
    PauseButton* button = Button();
    ASSERT_NE(button, nullptr);
    button->OnClick().Raise();
    // No step lies between the tap and these checks, so the menu, the speed and the battle's stop
    // must all be in place when the handler returns.
    ASSERT_NE(Menu(), nullptr);
    EXPECT_FALSE(Menu()->BackCoverVisible());
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 1);
    EXPECT_EQ(se.FrequencyRatio(), 1);
    EXPECT_FALSE(Battle::Instance()->Enabled());
    ASSERT_TRUE(Shown());

    button->OnClick().Raise();
    // Again without a step: speed and battle are back while the menu is still there, playing its
    // disappearance.
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2);
    EXPECT_EQ(se.FrequencyRatio(), 2);
    EXPECT_TRUE(Battle::Instance()->Enabled());
    EXPECT_FALSE(MenuReasonHolds());
    EXPECT_TRUE(Menu()->IsRunningDisappearEnumeartor());
    EXPECT_TRUE(Gone());
}

class PauseMenuWayOut : public PauseMenuScene, public testing::WithParamInterface<const char*> {};

TEST_P(PauseMenuWayOut, ResumesOnlyOnceTheMenuHasGone) {
    ASSERT_TRUE(Fighting());
    PauseMenu::PauseAndOpen();
    ASSERT_TRUE(Shown());
    Click(GetParam());
    test.Step();
    // One step after the click the menu is still leaving, and the battle must stay stopped at
    // speed 1 until Gone() holds.
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 1);
    EXPECT_FALSE(Battle::Instance()->Enabled());
    ASSERT_TRUE(Gone());
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2);
    EXPECT_TRUE(Battle::Instance()->Enabled());
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PauseMenuWayOut,
                         testing::Values(PauseMenu::CloseButtonPath, PauseMenu::ResumeButtonPath));

TEST_F(PauseMenuScene, TheBackKeyAnswersOnlyWhileTheMenuIsTopmost) {
    ASSERT_TRUE(Fighting());
    ASSERT_TRUE(StepUntil([] { return InputListener::m_AndroidBackButtonEndLoading; }, 120));
    PauseMenu::PauseAndOpen();
    ASSERT_TRUE(Shown());
    // Kept before the second menu is made, because Menu() returns the first one found and could
    // not tell the two apart.
    PauseMenu* menu = Menu();
    PauseMenu* above = PauseMenu::Create();
    ASSERT_NE(above, nullptr);
    PressBack();
    // The lower menu must ignore this press while another lies above it, so the battle stays
    // stopped.
    EXPECT_FALSE(menu->IsRunningDisappearEnumeartor());
    EXPECT_FALSE(Battle::Instance()->Enabled());

    above->DisappearImmediately();
    // The step lets the removal of the upper menu take effect before the key is pressed again.
    test.Step();
    PressBack();
    // Unlike the menu's buttons, the back key has resumed the battle before the wait for the menu
    // to go.
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2);
    EXPECT_TRUE(Battle::Instance()->Enabled());
    EXPECT_TRUE(Gone());
}

TEST_F(PauseMenuScene, DuringTheFirstTutorialBattleOnlyTheResumeButtonShowsCentred) {
    PauseMenuTutorialBattle tutorial;
    // Installed before the battle is entered, so the whole scene starts with the tutorial step in
    // play.
    SetTutorialSteps(&tutorial);
    ASSERT_TRUE(EnterBattle());
    test.Step();
    PauseMenu::PauseAndOpen();
    ASSERT_TRUE(Shown());
    engine::Object& root = Menu()->GetObject();
    EXPECT_FALSE(root.Find(PauseMenu::RetireButtonPath)->ActiveSelf());
    EXPECT_EQ(root.Find(PauseMenu::ResumeButtonPath)->LocalPosition().x, 0);
    // Hiding the retire button is not enough: it must carry no handler either, while the resume
    // button keeps its own.
    EXPECT_TRUE(root.Find(PauseMenu::RetireButtonPath)->GetComponent<engine::Button>()->OnClick().Empty());
    EXPECT_FALSE(root.Find(PauseMenu::ResumeButtonPath)->GetComponent<engine::Button>()->OnClick().Empty());
}

TEST_F(PauseMenuScene, OutsideTheTutorialBattleTheRetireButtonHasItsHandler) {
    ASSERT_TRUE(Fighting());
    PauseMenu::PauseAndOpen();
    ASSERT_TRUE(Shown());
    engine::Object& root = Menu()->GetObject();
    EXPECT_TRUE(root.Find(PauseMenu::RetireButtonPath)->ActiveSelf());
    EXPECT_FALSE(root.Find(PauseMenu::RetireButtonPath)->GetComponent<engine::Button>()->OnClick().Empty());
}

TEST_F(PauseMenuScene, TheButtonIsOffUnderTheCharacterMenuAndOnUnderAnActiveSkill) {
    ASSERT_TRUE(Fighting());
    PauseButton* button = Button();
    ASSERT_NE(button, nullptr);
    PauseManager::PauseForCharacterActionMenuStart();
    EXPECT_FALSE(button->Enabled());
    PauseManager::ResumeForCharacterActionMenuEnd();
    EXPECT_TRUE(button->Enabled());

    PauseManager::PauseForActiveSkillStart(nullptr);
    EXPECT_TRUE(button->Enabled());
    button->OnClick().Raise();
    // The active skill's pause has not been ended here, so the menu must open on top of another
    // pause reason.
    EXPECT_NE(Menu(), nullptr);
}

}  // namespace

namespace {

// The parameter is true for the tutorial battle.
class PauseMenuResumedBattle : public PauseMenuScene, public testing::WithParamInterface<bool> {};

TEST_P(PauseMenuResumedBattle, OpensPausedWithTheMenuOutsideTheTutorialBattle) {
    const bool tutorialBattle = GetParam();
    PauseMenuTutorialBattle tutorial;
    if (tutorialBattle) SetTutorialSteps(&tutorial);
    TemporaryData::BattleData().SetBackupLoad(true);
    Battle* battle = EnterBattle();
    ASSERT_NE(battle, nullptr);
    // Ends on whichever comes first, the menu or the fighting state, since the tutorial case never
    // shows a menu to wait for.
    ASSERT_TRUE(StepUntil([&] { return Menu() || battle->State() == Battle::Status::Battle; }, 300));
    // With false the menu is open and the battle disabled; with true there is no menu and the
    // battle runs.
    EXPECT_EQ(Menu() != nullptr, !tutorialBattle);
    EXPECT_EQ(battle->Enabled(), tutorialBattle);
}

INSTANTIATE_TEST_SUITE_P(TutorialBattle, PauseMenuResumedBattle, testing::Bool());

}  // namespace
