// The enhancement top screen reached from home after a whole login against the development server:
// each flow button's flow and switch, the back button and the back key.

#include "roster/growth/EnhancementTop.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "home/HomeViews.h"
#include "home/MainMenu.h"
#include "home/MainMenuSceneOverlay.h"
#include "roster/RosterViews.h"
#include "shell/CommonPopup.h"
#include "shell/ViewNodeLookup.h"
#include "shell_scenes/LoginFixture.h"
#include "state/session/TemporaryEnhancementData.h"
#include "support/PointerScript.h"
#include "ui/UiViews.h"

#include <memory>
#include <string>

namespace {

using SceneList::Scene;

class EnhancementTopTest : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here; otherwise the registrations below would run on a runtime that may not
        // have been set up.
        if (IsSkipped() || HasFatalFailure()) return;
        // The selected flow lives in static data that outlasts a test, so it is cleared both here
        // and in TearDown, and no test starts with another's choice.
        TemporaryEnhancementData::Reset();
        RegisterUiViews(runtime.runtime.Registry());
        RegisterHomeViews(runtime.runtime.Registry());
        RegisterRosterViews(runtime.runtime.Registry());
        overlay.Register();
    }
    void TearDown() override {
        // The pointer script was built on the fixture's runtime, and the overlay is a member of
        // the fixture. Both are let go before the base TearDown runs, so nothing global still
        // refers to the overlay when the fixture is destroyed.
        pointer.reset();
        SetMainMenuOverlay(nullptr);
        UnregisterRosterSeams();
        TemporaryEnhancementData::Reset();
        LoginFixture::TearDown();
    }

    void ReachHome() {
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
    }
    /// The top screen after its appearance, its listener attached.
    void ReachTop() {
        // Asks for the scene and steps frames until three things hold: the scene is entered, its
        // root object carries the component, and the component has its input listener. Stopping at
        // the first would let a test press buttons on a screen that does not take input yet. Every
        // visit looks the component up again, because a ref from an earlier visit belongs to a
        // scene since left.
        manager->NextScene(Scene::EnhancementTop);
        ASSERT_TRUE(StepFrames([&] {
            if (!InScene(Scene::EnhancementTop)) return false;
            engine::Object* scene = runtime.runtime.Find(SceneList::Name(Scene::EnhancementTop));
            top = scene ? scene->GetComponent<EnhancementTop>() : nullptr;
            return top && top->GetInputListener();
        })) << Describe();
    }
    // Raises the click event on the button itself, so no pointer position or hit test takes part.
    // An unset top or an unknown path ends in the same null button, and the failure names the
    // path.
    void Press(const char* path) {
        engine::Button* button = top ? FindNodeComponent<engine::Button>(top->GetObject(), path) : nullptr;
        ASSERT_NE(button, nullptr) << path;
        button->OnClick().Raise();
    }
    void PressBackKey() {
        if (!pointer) pointer = std::make_unique<testing_support::PointerScript>(runtime);
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step();
    }
    // Compares the scene the manager names as active, which the tests read straight after a press
    // without stepping a frame. Having arrived is a separate question, asked with InScene.
    bool Leaving(Scene scene) const { return manager->ActiveScene() == scene; }

    MainMenuSceneOverlay overlay;
    std::unique_ptr<testing_support::PointerScript> pointer;
    engine::Ref<EnhancementTop> top;
};

struct TopButtonCase {
    const char* button;
    EnhancementTopItem flow;
};

constexpr TopButtonCase TopButtons[] = {
    {"Ref_EnhancementCharacterButton", EnhancementTopItem::EnhancementCharacter},
    {"Ref_EnhancementElementStoneButton", EnhancementTopItem::EnhancementElementStone},
    {"Ref_EnhancementEquipmentButton", EnhancementTopItem::EnhancementEquipment},
    {"Ref_AwakeningCharacterButton", EnhancementTopItem::AwakeningCharacter},
    {"Ref_AwakeningElementStoneButton", EnhancementTopItem::AwakeningElementStone},
};

TEST_F(EnhancementTopTest, EachFlowButtonRecordsItsFlowOverWhatALinkLeftAndSwitchesToTheBaseSelection) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // One login serves all the rows: every pass goes back to the top screen from the base
    // selection the previous row led to.
    for (const TopButtonCase& row : TopButtons) {
        SCOPED_TRACE(row.button);
        ASSERT_NO_FATAL_FAILURE(ReachTop());
        // What an in-app link or an earlier visit left.
        TemporaryEnhancementData::SelectedTopItem() = row.flow == EnhancementTopItem::AwakeningElementStone
                                                          ? EnhancementTopItem::EnhancementCharacter
                                                          : EnhancementTopItem::AwakeningElementStone;
        ASSERT_NO_FATAL_FAILURE(Press(row.button));
        // The value planted before the press differs from the row's flow in every row:
        // AwakeningElementStone for the first four, EnhancementCharacter for the last. The
        // comparison can therefore pass only if the press wrote the flow.
        EXPECT_EQ(TemporaryEnhancementData::SelectedTopItem(), row.flow);
        EXPECT_TRUE(Leaving(Scene::EnhancementBaseSelect)) << Describe();
        // Lets the switch finish before the next row asks for the top screen again, so that two
        // scene changes do not overlap.
        ASSERT_TRUE(StepFrames([&] { return !manager->Switching() || InScene(Scene::EnhancementBaseSelect); }))
            << Describe();
    }
}

TEST_F(EnhancementTopTest, ShowsItsEffectAndPictureAndTheBackButtonGoesHome) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachTop());
    const engine::Object* background = top->GetObject().Find(EnhancementTop::BackgroundName);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->ChildCount(), 1u) << "the ambient effect lies under the background";
    const engine::Image* picture = FindNodeComponent<engine::Image>(top->GetObject(), "Ref_ImageCharacter");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetSprite(), nullptr) << "the standing picture";
    ASSERT_NO_FATAL_FAILURE(Press("Ref_button_back"));
    EXPECT_TRUE(Leaving(Scene::MyPage)) << Describe();
    EXPECT_TRUE(StepFrames([&] { return InScene(Scene::MyPage); })) << Describe();
}

struct TopBackKeyCase {
    const char* what;
    bool popup;
    bool menuOpen;
    bool leaves;
};

class EnhancementTopBackKey : public EnhancementTopTest, public testing::WithParamInterface<TopBackKeyCase> {};

TEST_P(EnhancementTopBackKey, GoesHomeOnlyWhileNothingCoversTheScreen) {
    const TopBackKeyCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachTop());
    if (row.popup) CommonPopup::Open(CommonPopupMiddleNode::Favorite, {}, {});
    if (row.menuOpen) {
        engine::Object* menu = manager->MainMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->GetComponent<MainMenu>(), nullptr);
        menu->GetComponent<MainMenu>()->OpenImmediately();
    }
    // Gives the popup or the menu two frames to come up before the key is pressed. The row with
    // neither takes the same path, so the rows differ only in what covers the screen.
    runtime.Step(2);
    ASSERT_NO_FATAL_FAILURE(PressBackKey());
    runtime.Step(2);
    EXPECT_EQ(Leaving(Scene::MyPage), row.leaves) << Describe();
}

// The third function turns the row's text into the test's name, so the texts must be unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Table, EnhancementTopBackKey,
                         testing::Values(TopBackKeyCase{"NothingShownGoesHome", false, false, true},
                                         TopBackKeyCase{"APopupKeepsTheScreen", true, false, false},
                                         TopBackKeyCase{"TheOpenMainMenuKeepsTheScreen", false, true, false}),
                         [](const testing::TestParamInfo<TopBackKeyCase>& info) { return info.param.what; });

}  // namespace
