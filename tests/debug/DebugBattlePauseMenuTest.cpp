// The pause menu's effect viewer button of the client's "--debug-battle" start, in the sample battle
// scene: the menu goes keeping the pause, the viewer's Close resumes the fight, and a viewer that
// cannot open leaves the menu taking input over the paused battle.
#include "debug/DebugBattle.h"

#include "BattleSceneFixture.h"

#include "battle/flow/PauseManager.h"
#include "battle/flow/PauseMenu.h"
#include "content/AssetBundleCache.h"
#include "debug/DebugComponents.h"
#include "debug/DebugFont.h"
#include "debug/EffectViewer.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "shell/PopupBase.h"
#include "shell/TimeUtil.h"
#include "state/PlayerCaches.h"
#include "support/BundleFixtures.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the effect button through a running battle scene. Each test first calls
// PausedWithTheButton, which enters the battle, pauses it and waits for the button; it then raises
// a button's OnClick and looks at which popup stands under the popup root, whether the battle is
// enabled and what the time scale is. SetUp stores speed 2, so a running fight (2) can be told
// from a paused one (1).
class DebugBattlePauseMenuTest : public battle_flow_testing::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // A return inside the base SetUp leaves only that function, so a skip or fatal failure
        // there has to be asked for again before the runtime is used.
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterDebugComponents(test.runtime.Registry());
        PlayerCaches::SetInt("BattleSystemSpeed", 2);
        DebugBattle::Install(test.runtime, BattleDebugParam::ParamDatal::None);
    }
    void TearDown() override {
        // The pause records are reached through statics rather than held by the fixture, so they
        // are cleared here, while the scene they refer to still stands.
        PauseManager::ClearAll();
        BattleSceneTest::TearDown();
    }
    // Null both when there is no popup root and when no T stands under it, so it can be polled
    // while popups come and go.
    template <typename T> static T* Popup() {
        engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<T>() : nullptr;
    }
    static engine::Button* EffectButton() {
        PauseMenu* menu = Popup<PauseMenu>();
        engine::Object* node = menu ? menu->GetObject().Find(DebugBattle::EffectButtonPath) : nullptr;
        return node ? node->GetComponent<engine::Button>() : nullptr;
    }
    // A record that exists but holds no paused objects counts as not pausing.
    static bool MenuReasonHolds() {
        const PauseManager* record = PauseManager::GetManagerDictionary(PauseManager::PauseMenuKey);
        return record && record->hasPausedObjects();
    }
    /// The battle fighting at the stored speed past its start effect, then paused with the menu up and
    /// its button started.
    bool PausedWithTheButton() {
        if (!EnterBattle()) return false;
        if (!StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }, 600)) return false;
        // Without speed 2 before the pause, the later checks for 1 and 2 would prove nothing about
        // pausing and resuming.
        if (TimeUtil::AnimationTimeScale() != 2) return false;
        PauseMenu::PauseAndOpen();
        if (!StepUntil([] { return EffectButton() != nullptr; }, 120)) return false;
        test.Step();
        return !Battle::Instance()->Enabled();
    }
};

TEST_F(DebugBattlePauseMenuTest, ThePauseMenuGetsOneEffectButtonWithItsCaption) {
    if (IsSkipped()) return;
    ASSERT_TRUE(PausedWithTheButton());
    // Extra frames give a repeated creation the chance to show up as a second button in the count
    // below.
    test.Step(3);
    engine::Object& window = *Popup<PauseMenu>()->GetObject().Find("Ref_Node_window");
    int buttons = 0;
    for (const engine::Object* child : window.Children()) buttons += child->Name() == "Ref_EffectButton";
    EXPECT_EQ(buttons, 1);
    engine::Object& button = EffectButton()->GetObject();
    EXPECT_NE(button.GetComponent<EffectDebugButton>(), nullptr);
    EXPECT_FALSE(EffectButton()->OnClick().Empty());
    ASSERT_NE(button.Find("Ref_Text"), nullptr);
    const auto* caption = button.Find("Ref_Text")->GetComponent<engine::Text>();
    EXPECT_EQ(caption->GetText(), "Effect viewer");
    // Keeps the next comparison from passing on two null fonts.
    EXPECT_NE(caption->GetFont(), nullptr);
    EXPECT_EQ(caption->GetFont(), AssetBundleCache::GetFont(DebugFontPath)) << "the sample font";
}

TEST_F(DebugBattlePauseMenuTest, TheButtonSwapsTheMenuForTheViewerKeepingThePauseAndCloseResumes) {
    if (IsSkipped()) return;
    ASSERT_TRUE(PausedWithTheButton());
    EffectButton()->OnClick().Raise();
    EffectViewer* opened = Popup<EffectViewer>();
    ASSERT_NE(opened, nullptr);
    // The viewer is destroyed before the test ends; the Ref then turns false, where the raw
    // pointer would dangle.
    const engine::Ref<EffectViewer> viewer = opened;
    ASSERT_TRUE(StepUntil([] { return Popup<PauseMenu>() == nullptr; }, 120));
    test.Step(10);
    ASSERT_TRUE(viewer);
    EXPECT_FALSE(Battle::Instance()->Enabled()) << "the fight stays paused under the viewer";
    EXPECT_TRUE(MenuReasonHolds());
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 1);
    ASSERT_TRUE(viewer->NodeGroup().Close);
    viewer->NodeGroup().Close->OnClick().Raise();
    // Checked without a step in between: the click itself brings back speed and battle, and only
    // the viewer's removal may take frames.
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2);
    EXPECT_TRUE(Battle::Instance()->Enabled());
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
    EXPECT_TRUE(StepUntil([&] { return !viewer; }, 120));
}

TEST_F(DebugBattlePauseMenuTest, AViewerThatCannotOpenLeavesTheMenuTakingInputOverThePause) {
    if (IsSkipped()) return;
    ASSERT_TRUE(PausedWithTheButton());
    testing_support::ScratchFolder empty;
    const auto builtins = AssetBundleCache::Builtins();
    // An empty folder as resource root makes the viewer's opening fail. The former resources are
    // put back right after the click, so the frames that follow run on the normal set.
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(empty.Path()));
    EffectButton()->OnClick().Raise();
    AssetBundleCache::UseBuiltinResources(builtins);
    EXPECT_EQ(Popup<EffectViewer>(), nullptr);
    test.Step(10);
    PauseMenu* menu = Popup<PauseMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->IsRunningDisappearEnumeartor());
    EXPECT_FALSE(Battle::Instance()->Enabled());
    // The menu's own resume button still has to work, which shows that the failed opening left the
    // pause intact.
    menu->GetObject().Find(PauseMenu::ResumeButtonPath)->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_TRUE(StepUntil([] { return Popup<PauseMenu>() == nullptr; }, 120));
    EXPECT_TRUE(Battle::Instance()->Enabled());
    EXPECT_EQ(TimeUtil::AnimationTimeScale(), 2);
}

}  // namespace
