// The storage expansion's confirmation and result on the packed sample bundles and the sample game
// constants (5 places for 10 gems a step, at most 300): the three states, the step buttons held and
// released on the frame clock, the Buy button's way to the gem shop, the back key, and the result's
// texts.
#include "roster/possession/EquipmentExtensionConfirm.h"

#include "DetailPopupFixture.h"
#include "net/GachaStoreRecords.h"
#include "roster/possession/EquipmentExtensionResult.h"
#include "shell/ButtonExtra.h"
#include "shell/CommonPopup.h"
#include "shell/TimeUtil.h"
#include "shop/BillingManager.h"
#include "state/SaveUser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sets up storage and gems, opens the popup on them and drives its buttons. The step buttons are
// driven by separate down and up events, because the popup reacts to the press, the time held and
// the release, not to a finished click.
class EquipmentExtensionConfirmTest : public roster_testing::DetailPopupTest {
protected:
    void SetUp() override {
        DetailPopupTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        BillingManager::Reset();
        // The balances and the animation time scale are global, and one test below changes the
        // scale, so both are reset before and after each test.
        TimeUtil::Reset();
    }
    void TearDown() override {
        TimeUtil::Reset();
        BillingManager::Reset();
        DetailPopupTest::TearDown();
    }

    // Replaces the user and the gem balances as a whole. Open calls it before creating the popup,
    // since the popup shows its state from the moment it opens.
    static void Hold(int32_t inventory, int32_t freeGems, int32_t paidGems) {
        SaveData::User() = std::make_shared<SaveUser>();
        SaveData::User()->Inventory = inventory;
        net::wire::BillingInfo billing;
        billing.FreeGem = freeGems;
        billing.PaidGem = paidGems;
        BillingManager::UpdateBillingInfo(billing);
    }
    /// The confirmation of the storage and gems, shown and taking input.
    EquipmentExtensionConfirm& Open(int32_t inventory, int32_t freeGems, int32_t paidGems = 0) {
        Hold(inventory, freeGems, paidGems);
        return Shown(EquipmentExtensionConfirm::Create());
    }
    // Raises the down event alone, so the button counts as held for all frames stepped until Up is
    // called.
    static void Down(const engine::Ref<ButtonExtra>& button) {
        ASSERT_TRUE(button);
        button->onPointerDown().Raise();
    }
    static void Up(const engine::Ref<ButtonExtra>& button) {
        ASSERT_TRUE(button);
        button->onPointerUp().Raise();
    }
    // No frame passes between the two events, so a tap gives the one step made at the press and
    // never reaches the repeat.
    static void TapStep(const engine::Ref<ButtonExtra>& button) {
        Down(button);
        Up(button);
    }
    static bool Interactable(const engine::Ref<ButtonExtra>& button) { return button && button->IsInteractable(); }
    std::vector<CommonPopupSmallNode> Messages() {
        std::vector<CommonPopupSmallNode> shown;
        // A closing popup still exists while its disappearance runs. Leaving those out keeps just
        // the messages that are staying on screen.
        for (CommonPopup* popup : PopupsOf<CommonPopup>())
            if (!popup->IsRunningDisappearEnumeartor()) shown.push_back(popup->SmallNode());
        return shown;
    }
};

// Storage and gems to open with, and what the popup must show for them. The alerts are listed in
// the order of AlertText_1 to AlertText_3, and live is the expected IsRefreshing, true in the rows
// where a step can be bought.
struct ExtensionStateCase {
    const char* name;
    int32_t inventory;
    int32_t freeGems;
    int32_t paidGems;
    bool live;
    bool alerts[3];
    bool buy, ok, no, expand;
    bool minus, plus;
};

void PrintTo(const ExtensionStateCase& row, std::ostream* out) { *out << row.name; }

class EquipmentExtensionConfirmState : public EquipmentExtensionConfirmTest,
                                        public testing::WithParamInterface<ExtensionStateCase> {};

TEST_P(EquipmentExtensionConfirmState, ShowsTheAlertsButtonsAndStepChoiceOfItsState) {
    const ExtensionStateCase& row = GetParam();
    EquipmentExtensionConfirm& popup = Open(row.inventory, row.freeGems, row.paidGems);
    const EquipmentExtensionConfirm_NodeGroup& nodes = popup.NodeGroup();
    EXPECT_EQ(popup.IsRefreshing(), row.live);
    EXPECT_EQ(roster_testing::Active(nodes.AlertText_1), row.alerts[0]);
    EXPECT_EQ(roster_testing::Active(nodes.AlertText_2), row.alerts[1]);
    EXPECT_EQ(roster_testing::Active(nodes.AlertText_3), row.alerts[2]);
    EXPECT_EQ(roster_testing::Active(nodes.BuyButton), row.buy);
    EXPECT_EQ(roster_testing::Active(nodes.OkButton), row.ok);
    EXPECT_EQ(roster_testing::Active(nodes.NoButton), row.no);
    EXPECT_EQ(roster_testing::Active(nodes.ExpandButton), row.expand);
    EXPECT_EQ(Interactable(nodes.MinusButton), row.minus);
    EXPECT_EQ(Interactable(nodes.PlusButton), row.plus);
    EXPECT_EQ(TextOf(nodes.EquipmentExtensionConfirmText), "10ジェムで装備所持枠を5拡張できます。");
    EXPECT_EQ(TextOf(nodes.EquipmentPossessionText), "現在の装備所持枠：" + std::to_string(row.inventory));
    // The gems shown are free and paid together, so the row with 4 free and 6 paid reads 10 and
    // can pay for a step.
    EXPECT_EQ(TextOf(nodes.PossessionGemText), std::to_string(row.freeGems + row.paidGems));
    // The popup starts at one step in every state, even those where nothing can be bought, so
    // these two texts do not depend on the row.
    EXPECT_EQ(TextOf(nodes.EquipmentExtnsionText), "5");
    EXPECT_EQ(TextOf(nodes.UseGemText), "10");
    // A press does nothing outside the buyable state, and nothing past what the state allows.
    TapStep(nodes.PlusButton);
    test.Step();
    // The tap raises the events directly, even on a button that is not interactable, so the popup
    // itself has to refuse the step.
    EXPECT_EQ(popup.ExpandNumber(), row.plus ? 2 : 1);
}

// The rows sit on the edges of the rules. 5 + 4 = 9 gems fall short of the 10 for a step, while 4
// + 6 = 10 pay for one but not for a second, hence the third alert and a dead plus. At storage 295
// one step reaches exactly 300, so plus is dead as well, but without an alert because gems are not
// what is lacking.
INSTANTIATE_TEST_SUITE_P(
    Table, EquipmentExtensionConfirmState,
    testing::Values(
        ExtensionStateCase{"storage at the maximum", 300, 500, 0, false, {true, false, false}, false, true, false, false, false, false},
        ExtensionStateCase{"storage above the maximum", 304, 500, 0, false, {true, false, false}, false, true, false, false, false, false},
        ExtensionStateCase{"gems short of one step", 100, 5, 4, false, {false, true, false}, true, false, true, false, false, false},
        ExtensionStateCase{"gems for exactly one step", 100, 4, 6, true, {false, false, true}, false, false, true, true, false, false},
        ExtensionStateCase{"gems for many steps, free and paid", 100, 200, 100, true, {false, false, false}, false, false, true,
                           true, false, true},
        ExtensionStateCase{"one step takes the storage to the maximum", 295, 300, 0, true, {false, false, false}, false, false,
                           true, true, false, false}),
    [](const testing::TestParamInfo<ExtensionStateCase>& info) {
        std::string name;
        // Test names allow letters, digits and underscores, so anything else becomes an
        // underscore. The cast is needed because isalnum is undefined for negative char values.
        for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// The row with the doubled animation scale expects the same waits as the others, which pins the
// repeat to plain frame time.
struct HeldPlusCase {
    const char* name;
    double frameTime;
    float animationScale;
};

void PrintTo(const HeldPlusCase& row, std::ostream* out) { *out << row.name; }

class EquipmentExtensionHeldPlus : public EquipmentExtensionConfirmTest, public testing::WithParamInterface<HeldPlusCase> {};

// The timer restarts at each step, so at a frame time that does not divide the waits each wait ends
// at the first frame past it: at 30 frames a second the steps come at 0.433, 0.667 and 0.9 s.
TEST_P(EquipmentExtensionHeldPlus, StepsAtThePressThenAfterFourTenthsThenEveryFifthOfASecondOfFrameTime) {
    const HeldPlusCase& row = GetParam();
    EquipmentExtensionConfirm& popup = Open(100, 300);
    TimeUtil::SetAnimationTimeScale(row.animationScale);
    test.clock.SetFrameStep(row.frameTime);
    Down(popup.NodeGroup().PlusButton);
    // No frame has been stepped yet, so the count of 2 can only come from the down event.
    EXPECT_EQ(popup.ExpandNumber(), 2) << "the press steps at once";
    std::vector<double> times;
    int32_t last = popup.ExpandNumber();
    // Notes the time of every frame at which the count changed within the first second. At 30
    // frames a second these are frames 13, 20 and 27.
    for (int frame = 1; frame * row.frameTime < 1.0; ++frame) {
        test.Step();
        if (popup.ExpandNumber() != last) times.push_back(frame * row.frameTime);
        last = popup.ExpandNumber();
    }
    test.clock.SetFrameStep(-1);
    ASSERT_GE(times.size(), 3u);
    const double waits[] = {0.4, 0.2, 0.2};
    double previous = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // Each wait is measured from the step before it, not from the press, because lateness
        // carries over. It may not end early and may run over by one frame at most: 0.667 - 0.433
        // = 0.233 s lies right at 0.2 s plus a frame, so the small tolerance is needed for
        // rounding.
        const double wait = times[i] - previous;
        EXPECT_GT(wait, waits[i] - 1e-4) << "step " << i + 1 << " at " << times[i] << " s";
        EXPECT_LE(wait, waits[i] + row.frameTime + 1e-4) << "step " << i + 1 << " at " << times[i] << " s";
        previous = times[i];
    }
    const int32_t held = popup.ExpandNumber();
    // Both texts follow the count: three repeats after the press make 5 steps, shown as 25 places
    // and 50 gems.
    EXPECT_EQ(TextOf(popup.NodeGroup().EquipmentExtnsionText), std::to_string(held * 5));
    EXPECT_EQ(TextOf(popup.NodeGroup().UseGemText), std::to_string(held * 10));
    Up(popup.NodeGroup().PlusButton);
    test.Step(30);
    EXPECT_EQ(popup.ExpandNumber(), held) << "a release stops the repeat";
    EXPECT_TRUE(Interactable(popup.NodeGroup().MinusButton));
}

INSTANTIATE_TEST_SUITE_P(Table, EquipmentExtensionHeldPlus,
                         testing::Values(HeldPlusCase{"30 frames a second", 1.0 / 30, 1},
                                         HeldPlusCase{"100 frames a second", 1.0 / 100, 1},
                                         HeldPlusCase{"30 frames a second at double animation speed", 1.0 / 30, 2}),
                         [](const testing::TestParamInfo<HeldPlusCase>& info) { return std::to_string(info.index); });

TEST_F(EquipmentExtensionConfirmTest, HoldingMinusStopsAtOneStep) {
    EquipmentExtensionConfirm& popup = Open(100, 300);
    for (int tap = 0; tap < 4; ++tap) {
        TapStep(popup.NodeGroup().PlusButton);
        test.Step();
    }
    ASSERT_EQ(popup.ExpandNumber(), 5);
    Down(popup.NodeGroup().MinusButton);
    // Two seconds at 30 frames a second. The press takes 5 to 4 and the repeats reach 1 within the
    // first second, so the rest of the hold shows that the count goes no lower.
    test.Step(60);
    EXPECT_EQ(popup.ExpandNumber(), EquipmentExtensionConfirm::EXPAND_NUMBER_MIN);
    EXPECT_FALSE(popup.MinusButtonActive());
    EXPECT_FALSE(Interactable(popup.NodeGroup().MinusButton));
    EXPECT_EQ(TextOf(popup.NodeGroup().EquipmentExtnsionText), "5");
    Up(popup.NodeGroup().MinusButton);
    Down(popup.NodeGroup().MinusButton);
    EXPECT_EQ(popup.ExpandNumber(), 1) << "a press at one step does nothing";
}

TEST_F(EquipmentExtensionConfirmTest, PressingMinusWhilePlusIsHeldReleasesPlus) {
    EquipmentExtensionConfirm& popup = Open(100, 300);
    Down(popup.NodeGroup().PlusButton);
    test.Step(15);  // 0.5 s: the press and the first repeat
    ASSERT_EQ(popup.ExpandNumber(), 3);
    Down(popup.NodeGroup().MinusButton);
    // The count was 3, so the minus press takes effect at once even though plus has had no up
    // event.
    EXPECT_EQ(popup.ExpandNumber(), 2);
    Up(popup.NodeGroup().MinusButton);
    // Long enough for many repeats, so a plus still counted as held would have driven the number
    // up again.
    test.Step(60);
    EXPECT_EQ(popup.ExpandNumber(), 2) << "plus, never released, repeats no more";
}

// 25 free and 10 paid gems make 35. Three steps cost 30 and a fourth would need 40, so the hold
// ends at 3 and the gems are named as the reason.
TEST_F(EquipmentExtensionConfirmTest, HeldPlusStopsAtTheLastAffordableStepWithTheThirdAlert) {
    EquipmentExtensionConfirm& popup = Open(100, 25, 10);
    Down(popup.NodeGroup().PlusButton);
    test.Step(60);
    EXPECT_EQ(popup.ExpandNumber(), 3);
    EXPECT_FALSE(popup.PlusButtonActive());
    EXPECT_TRUE(roster_testing::Active(popup.NodeGroup().AlertText_3));
    EXPECT_EQ(TextOf(popup.NodeGroup().UseGemText), "30");
}

// A further step is allowed while the storage reached so far is below the maximum: 292 + 5 = 297
// still is, 302 is not. The last step is not cut down to the 8 places that would fit; the text
// shows the full 10.
TEST_F(EquipmentExtensionConfirmTest, TheLastStepTakesTheStoragePastTheMaximumByLessThanAStep) {
    EquipmentExtensionConfirm& popup = Open(292, 300);
    Down(popup.NodeGroup().PlusButton);
    test.Step(60);
    EXPECT_EQ(popup.ExpandNumber(), 2) << "292 + 5 is below 300, 292 + 10 past it";
    EXPECT_FALSE(popup.PlusButtonActive());
    EXPECT_FALSE(roster_testing::Active(popup.NodeGroup().AlertText_3)) << "the maximum, not the gems, stops it";
    EXPECT_EQ(TextOf(popup.NodeGroup().EquipmentExtnsionText), "10");
}

TEST_F(EquipmentExtensionConfirmTest, BuyClosesThePopupAndOpensTheGemShop) {
    // 3 gems cannot pay for a step, which is the state where the Buy button is shown.
    EquipmentExtensionConfirm& popup = Open(100, 3);
    const engine::Ref<EquipmentExtensionConfirm> ref = &popup;
    Click(popup.NodeGroup().BuyButton);
    EXPECT_TRUE(StepUntilGone(ref));
    // Without a store the gem shop answers with its own message.
    EXPECT_EQ(Messages(), std::vector<CommonPopupSmallNode>{CommonPopupSmallNode::BillingNotSupported});
}

TEST_F(EquipmentExtensionConfirmTest, NoOkAndTheBackKeyWhileTopmostClose) {
    using Close = engine::Ref<engine::Button> EquipmentExtensionConfirm_NodeGroup::*;
    // The storage picks which closing button exists: at 100 a step can be bought and No is shown,
    // at 300 the maximum is reached and OK is shown. The member pointer lets one loop body click
    // either of them.
    for (const auto& [inventory, close] : {std::pair<int32_t, Close>{100, &EquipmentExtensionConfirm_NodeGroup::NoButton},
                                           std::pair<int32_t, Close>{300, &EquipmentExtensionConfirm_NodeGroup::OkButton}}) {
        EquipmentExtensionConfirm& popup = Open(inventory, 300);
        const engine::Ref<EquipmentExtensionConfirm> ref = &popup;
        Click(popup.NodeGroup().*close);
        EXPECT_TRUE(StepUntilGone(ref)) << inventory;
    }
    EquipmentExtensionConfirm& popup = Open(100, 300);
    const engine::Ref<EquipmentExtensionConfirm> ref = &popup;
    // The result's numbers do not matter here; it only has to lie above the confirmation, so that
    // the first back key has something else to close.
    EquipmentExtensionResult& above = Shown(EquipmentExtensionResult::Create(1, 0, 0));
    const engine::Ref<EquipmentExtensionResult> aboveRef = &above;
    PressBack();
    EXPECT_TRUE(StepUntilGone(aboveRef)) << "the topmost one goes";
    EXPECT_TRUE(ref) << "the one below stays";
    PressBack();
    EXPECT_TRUE(StepUntilGone(ref));
}

TEST_F(EquipmentExtensionConfirmTest, TheResultShowsThePlacesAddedAndTheStorageAndGemsBeforeAndAfter) {
    // Puts the state after a purchase in place by hand, with no confirmation involved. The after
    // texts come from this state, 110 places and 250 + 30 = 280 gems. The before texts come from
    // the arguments on the next line: 2 steps of 5 places, 300 gems and 100 places.
    Hold(110, 250, 30);
    EquipmentExtensionResult& result = Shown(EquipmentExtensionResult::Create(2, 300, 100));
    const EquipmentExtensionResult_NodeGroup& nodes = result.NodeGroup();
    EXPECT_EQ(TextOf(nodes.EquipmentExtensionResultText), "装備所持枠を10拡張しました。");
    EXPECT_EQ(TextOf(nodes.EquipmentPossessionBeforeText), "100");
    EXPECT_EQ(TextOf(nodes.EquipmentPossessionAfterText), "110");
    EXPECT_EQ(TextOf(nodes.GemBeforeText), "300");
    EXPECT_EQ(TextOf(nodes.GemAfterText), "280");
    const engine::Ref<EquipmentExtensionResult> ref = &result;
    Click(nodes.OkButton);
    EXPECT_TRUE(StepUntilGone(ref));
}

}  // namespace
