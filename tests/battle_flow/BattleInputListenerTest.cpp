/*
 * Checks when the back key opens the pause menu during a battle, first as a bare rule and then in
 * the running scene. The parameterized suite calls the static CanOpenPauseMenu with hand-picked
 * conditions. The BattleBackKey tests enter the real battle through Fighting, press Escape through
 * a scripted input source, step one frame and look at the children of the popup parent and at the
 * battle view's enabled flag.
 */
#include "BattleSceneFixture.h"

#include "battle/flow/BattleInputListener.h"
#include "battle/flow/PauseButton.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/PauseMenu.h"
#include "battle/flow/Prism.h"
#include "shell/PopupBase.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using battle_flow_testing::BattleSceneTest;

struct BattleBackKeyCase {
    bool pauseButtonInteractable;
    bool popupOpen;
    Battle::Status state;
    bool opens;
};

class BattleBackKeyConditions : public testing::TestWithParam<BattleBackKeyCase> {};

TEST_P(BattleBackKeyConditions, OpenThePauseMenuOnlyWhenAllHold) {
    const BattleBackKeyCase& c = GetParam();
    EXPECT_EQ(BattleInputListener::CanOpenPauseMenu(c.pauseButtonInteractable, c.popupOpen, c.state), c.opens);
}

// Rows four and five differ from the first in one condition, the open popup and the Failed state,
// so each is shown to block the menu by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattleBackKeyConditions,
    testing::Values(BattleBackKeyCase{true, false, Battle::Status::Battle, true},
                    BattleBackKeyCase{true, false, Battle::Status::Warning, true},
                    BattleBackKeyCase{false, false, Battle::Status::Clear, false},
                    BattleBackKeyCase{true, true, Battle::Status::Battle, false},
                    BattleBackKeyCase{true, false, Battle::Status::Failed, false},
                    BattleBackKeyCase{false, true, Battle::Status::Failed, false}));

class BattleBackKey : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // pointer script would be built on an unprepared runtime.
        if (IsSkipped()) return;
        pointer = std::make_unique<testing_support::PointerScript>(test);
    }
    // This runs after a skipped SetUp too, when pointer is still null, so nothing here may use it.
    void TearDown() override {
        PauseManager::ClearAll();
        BattleInputListener::Reset();
        BattleSceneTest::TearDown();
    }
    void PressBack() {
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    /// The battle entered and fighting, its listener attached. The sample battle has no enemies and
    /// would clear at its next frame; a prism still flying holds the clear.
    bool Fighting() {
        // The state is read only after EnterBattle has returned a battle, so Instance() is not
        // null in the condition.
        if (!EnterBattle() || !StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }))
            return false;
        test.runtime.CreateObject("HeldPrism", &Battle::Instance()->GetObject()).AddComponent<Prism>();
        return true;
    }
    static std::size_t Popups() { return PopupBase::ParentNode()->ChildCount(); }

    std::unique_ptr<testing_support::PointerScript> pointer;
};

TEST_F(BattleBackKey, TheBattleViewAttachesTheBattleListener) {
    ASSERT_TRUE(Fighting());
    EXPECT_NE(Battle::Instance()->GetObject().GetComponent<BattleInputListener>(), nullptr);
}

TEST_F(BattleBackKey, OpensThePauseMenuAndPausesTheBattle) {
    ASSERT_TRUE(Fighting());
    ASSERT_EQ(Popups(), 0u);
    PressBack();
    EXPECT_NE(PopupBase::ParentNode()->GetComponentInChildren<PauseMenu>(true), nullptr);
    EXPECT_FALSE(Battle::Instance()->Enabled()) << "the pause menu's reason switches the view off";
}

TEST_F(BattleBackKey, DoesNothingWhileAPopupIsOpenOrThePauseButtonIsOff) {
    ASSERT_TRUE(Fighting());
    // A bare object under the popup parent is enough to count as an open popup; the count staying
    // at 1 means no menu was added beside it.
    engine::Object& other = test.runtime.CreateObject("OtherPopup", PopupBase::ParentNode());
    PressBack();
    EXPECT_EQ(Popups(), 1u);
    EXPECT_TRUE(Battle::Instance()->Enabled());
    // With the other popup gone, the button that is switched off below is the one condition left
    // to block the key.
    test.runtime.DestroyImmediate(other);
    auto* button = Battle::Instance()->GetObject().GetComponentInChildren<PauseButton>(true);
    ASSERT_NE(button, nullptr);
    button->SetInteractable(false);
    PressBack();
    EXPECT_EQ(Popups(), 0u);
    EXPECT_TRUE(Battle::Instance()->Enabled());
}

TEST_F(BattleBackKey, DoesNothingOnceTheBattleIsCleared) {
    ASSERT_TRUE(Fighting());
    // Fighting hung this prism under the battle by the same name; removing it lets the battle
    // without enemies reach Clear.
    test.runtime.DestroyImmediate(*Battle::Instance()->GetObject().Find("HeldPrism"));
    ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Clear; }));
    PressBack();
    EXPECT_EQ(Popups(), 0u) << "the clear takes the pause button away";
    EXPECT_TRUE(Battle::Instance()->Enabled());
}

}  // namespace
