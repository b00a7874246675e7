/*
 * Drives the picker's list with simulated touches and counted frames, then checks which row is
 * selected, where the content rests and which order the sort popup takes over. A test opens a
 * popup, opens the picker from it, drags or clicks, steps the runtime and reads the results. The
 * popup is kept in the fixture because its sorting type decides which of the picker's lists is
 * looked up. Row n rests at n times the row height, so the constants here have to match the
 * template and the length of the snap.
 */
#include "ui/SortingDrumroll.h"

#include "engine/GridLayoutGroup.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "support/CaseNames.h"
#include "ui/CharacterSortingOption.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SortingDrumrollControl.h"
#include "SortPopupFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace sorting_testing;
using Menu = SortingMenuNumber;

/// The template's rows are 60 high.
constexpr float RowHeight = 60;

// OpenFrom has to run before List and Control, which dereference popup. A test that creates the
// picker without a popup reaches the lists through the picker's node group instead.
class SortingDrumrollTest : public SortPopupTest {
protected:
    /// The popup of the menu, then its picker, both appeared.
    SortingDrumroll& OpenFrom(Menu number, int32_t order = 0) {
        // The order is set before the picker opens, because the picker takes its start row from
        // the popup at that moment.
        popup = &Open(number);
        popup->SetSortingIndex(order);
        return OpenPicker(*popup);
    }
    const SortingDrumrollNodeGroup::ScrollNodeGroup& List(const SortingDrumroll& picker) const {
        return *picker.ScrollGroup(popup->GetSortingType());
    }
    SortingDrumrollControl& Control(const SortingDrumroll& picker) const { return *List(picker).Control(); }
    // Grows towards later rows: row 0 rests at 0 and row 7 at 7 * 60 = 420.
    static float ContentY(const SortingDrumrollControl& control) { return control.Content()->AnchoredPosition().y; }

    /// The middle of the list on screen.
    static engine::Vector2 Middle(const SortingDrumrollControl& control) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
        const auto corners = control.GetObject().GetComponent<engine::RectTransform>()->WorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    /// Drags the list by the rows through the engine's input, holds the finger still until the list
    /// has no speed left, and lets go.
    void DragRows(const SortingDrumrollControl& control, float rows) {
        const engine::Vector2 from = Middle(control);
        // The drag starts once the finger has moved past the threshold: the list follows from there.
        const engine::Vector2 started{from.x, from.y + 20};
        pointer->Source().Press(from);
        test.Step();
        pointer->Source().Move(started);
        test.Step();
        // The way is spread over four frames: 3.6 rows are 216, or 54 a frame. A positive count
        // moves the finger up and the list on to later rows, a negative one goes back.
        constexpr int moves = 4;
        for (int i = 1; i <= moves; ++i) {
            pointer->Source().Move({started.x, started.y + rows * RowHeight * static_cast<float>(i) / moves});
            test.Step();
        }
        // Without this pause the list could coast on after the release and would not rest at the
        // dragged distance.
        test.Step(HoldFrames);
        pointer->Source().Release();
        test.Step();
    }
    // The picker's object is gone after the step, so the passed reference must not be used again.
    // Tests that ask about the object afterwards take an engine::Ref first.
    void Decide(const SortingDrumroll& picker) {
        Click(picker.NodeGroup().DecideButton);
        test.Step();
    }

    // One second at 30 frames a second.
    static constexpr int HoldFrames = 30;
    /// The snap's tween, at 30 frames a second.
    static constexpr int SnapFrames = 9;
    // Set by OpenFrom, or by a test that opens the popup itself; the fixture does not delete it.
    SortingOrder* popup = nullptr;
};

// Clicks the pulldown directly instead of using OpenPicker, because the state before the picker
// has appeared matters here: the right scroll view is already active while its view port is still
// hidden.
TEST_F(SortingDrumrollTest, OnlyTheListOfThePopupsKindIsShownAndItsRowsOnceThePickerHasAppeared) {
    popup = &Open(Menu::PossessionElementStone);
    Click(popup->NodeGroup().ElementStone.Pulldown);
    SortingDrumroll& picker = *popup->Drumroll();
    const SortingDrumrollNodeGroup& nodes = picker.NodeGroup();
    EXPECT_TRUE(nodes.ElementStone.ScrollView->ActiveSelf());
    EXPECT_FALSE(nodes.ElementStone.ViewPort->ActiveSelf());
    for (const auto* other : {&nodes.Character, &nodes.Equipment}) {
        EXPECT_FALSE(other->ScrollView->ActiveSelf());
        EXPECT_FALSE(other->ViewPort->ActiveSelf());
    }
    Shown();
    EXPECT_TRUE(nodes.ElementStone.ViewPort->ActiveSelf());
    EXPECT_FALSE(nodes.Character.ViewPort->ActiveSelf());
    // All three lists are filled although one is shown. The counts give the last rows the end
    // cases expect: 5 for stones, 11 for characters, 13 for equipment.
    EXPECT_EQ(nodes.ElementStone.Content->Children().size(), 6u);
    EXPECT_EQ(nodes.Character.Content->Children().size(), 12u);
    EXPECT_EQ(nodes.Equipment.Content->Children().size(), 14u);
}

TEST_F(SortingDrumrollTest, AStartIndexOfSevenShowsRowSevenAndDecidesSeven) {
    SortingDrumroll& picker = OpenFrom(Menu::PartyEditCharacter, 7);
    SortingDrumrollControl& control = Control(picker);
    EXPECT_EQ(control.ContentHeight(), RowHeight);
    EXPECT_FLOAT_EQ(ContentY(control), 7 * RowHeight);
    // Idle frames must neither start a snap nor let the list drift off its start row.
    test.Step(10);
    EXPECT_FLOAT_EQ(ContentY(control), 7 * RowHeight);
    EXPECT_EQ(control.GetSelectId(), 7);
    // The popup still holds 7 from the opening, so it is moved to 2; otherwise the check below
    // would pass even if deciding wrote nothing.
    popup->SetSortingIndex(2);
    engine::Ref<engine::Object> object = picker.GetObject();
    Decide(picker);
    EXPECT_EQ(popup->PulldownSortingIndex(), 7);
    EXPECT_TRUE(popup->NodeGroup().Character.SortingOrderText[7]->ActiveSelf());
    EXPECT_TRUE(sounds->Playing("se_cmn_ok"));
    EXPECT_FALSE(object);
}

// The drag starts on row 0, so rows is also the position at release. GoogleTest wants parameter
// names that are unique and made of letters, digits or underscores, which limits the text in what.
struct SnapCase {
    const char* what;
    float rows;
    int32_t snapped;
};
class SortingDrumrollSnap : public SortingDrumrollTest, public testing::WithParamInterface<SnapCase> {};

// Follows a whole snap. Released at 3.6 rows, the list stands at 216 and heads for row 4 at 240;
// it must have come closer than 24 but not have arrived after eight tween steps, and rest at 240
// after the ninth.
TEST_P(SortingDrumrollSnap, ReleasedBetweenRowsItSnapsToTheNearestInAThirdOfASecond) {
    SortingDrumroll& picker = OpenFrom(Menu::PossessionEquipment, 0);
    SortingDrumrollControl& control = Control(picker);
    DragRows(control, GetParam().rows);
    EXPECT_NEAR(ContentY(control), GetParam().rows * RowHeight, 0.5f);
    EXPECT_TRUE(control.IsAction());
    // The release frame only recorded the position; the next finds it still and snaps.
    test.Step();
    // IsAction turns false when the row is chosen, not when the tween ends, so the selected row
    // can already be read while the list is still moving.
    EXPECT_FALSE(control.IsAction());
    EXPECT_EQ(control.GetSelectId(), GetParam().snapped);
    // The snap frame made the tween's first step; eight more frames make 0.3 s.
    const float target = static_cast<float>(GetParam().snapped) * RowHeight;
    // The snap frame counts as the first step, so 9 - 2 = 7 more frames lead to the eighth, the
    // last one short of the target.
    test.Step(SnapFrames - 2);
    EXPECT_LT(std::abs(ContentY(control) - target), std::abs(GetParam().rows * RowHeight - target));
    EXPECT_GT(std::abs(ContentY(control) - target), 0.01f);
    test.Step();
    EXPECT_FLOAT_EQ(ContentY(control), target);
    test.Step(10);
    EXPECT_FLOAT_EQ(ContentY(control), target);
    Decide(picker);
    EXPECT_EQ(popup->PulldownSortingIndex(), GetParam().snapped);
}

INSTANTIATE_TEST_SUITE_P(Releases, SortingDrumrollSnap,
                         testing::Values(SnapCase{"SixTenthsPastRowThreeGoesOnToRowFour", 3.6f, 4},
                                         SnapCase{"FourTenthsPastRowThreeGoesBackToRowThree", 3.4f, 3},
                                         SnapCase{"AHairPastTheLastRowButOne", 10.05f, 10}),
                         testing_support::NameFromWhat{});

// The drag begins at start, so start + rows points outside the list: 9 + 5 = 14 with a last row of
// 11, or 2 - 4 = -2.
struct EndCase {
    const char* what;
    Menu menu;
    int32_t start;
    float rows;
    int32_t selected;
};
class SortingDrumrollEnds : public SortingDrumrollTest, public testing::WithParamInterface<EndCase> {};

// The row is checked on the frame after the release, the position only 30 frames later and with a
// tolerance of one unit, because the elastic return takes time.
TEST_P(SortingDrumrollEnds, PastEitherEndTheEndRowIsSelected) {
    SortingDrumroll& picker = OpenFrom(GetParam().menu, GetParam().start);
    SortingDrumrollControl& control = Control(picker);
    DragRows(control, GetParam().rows);
    test.Step();
    EXPECT_FALSE(control.IsAction());
    EXPECT_EQ(control.GetSelectId(), GetParam().selected);
    // The elastic end brings the end row back.
    test.Step(30);
    EXPECT_NEAR(ContentY(control), static_cast<float>(GetParam().selected) * RowHeight, 1.0f);
    Decide(picker);
    EXPECT_EQ(popup->PulldownSortingIndex(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SortingDrumrollEnds,
    testing::Values(EndCase{"AboveTheFirstCharacterOrder", Menu::PartyEditCharacter, 2, -4, 0},
                    EndCase{"BelowTheLastCharacterOrder", Menu::PartyEditCharacter, 9, 5, 11},
                    EndCase{"BelowTheLastStoneOrder", Menu::PartyEditElementStone, 3, 4, 5},
                    EndCase{"BelowTheLastEquipmentOrder", Menu::PartyEditEquipment, 10, 6, 13},
                    EndCase{"AboveTheFirstEquipmentOrder", Menu::PartyEditEquipment, 1, -3, 0}),
    testing_support::NameFromWhat{});

// With one row there is nothing to choose between, so the control does not follow the drag:
// IsAction stays true and no tween starts.
TEST_F(SortingDrumrollTest, AListOfASingleRowIsNeverWatchedAndKeepsItsStartIndex) {
    SortingDrumroll& picker = OpenFrom(Menu::PossessionCharacter, 0);
    // The loop needs each child to leave the list at once; with a delayed removal the count would
    // not fall and the loop would not end.
    engine::Object& content = *List(picker).Content;
    while (content.Children().size() > 1) test.runtime.DestroyImmediate(*content.Children().back());
    SortingDrumrollControl& control = Control(picker);
    DragRows(control, 0.6f);
    test.Step(SnapFrames + 2);
    EXPECT_TRUE(control.IsAction());
    EXPECT_EQ(control.GetSelectId(), 0);
    EXPECT_FALSE(test.runtime.Tweens().IsTweening(content));
}

// A position cannot be turned into a row when rows have no height. The control has to stay on row
// 0 and warn once, however many frames pass.
TEST_F(SortingDrumrollTest, ARowHeightOfZeroLeavesTheListOnRowZero) {
    SortingDrumroll& picker = OpenFrom(Menu::PossessionCharacter, 0);
    const auto& list = List(picker);
    // A copy of the list whose grid has no height, built like the template's.
    list.Content->GetComponent<engine::GridLayoutGroup>()->SetCellSize({400, 0});
    engine::Object& copy = engine::Instantiate(*list.ViewPort, list.ScrollView.Get());
    // Hides the original so that the drag meets the copy.
    list.ViewPort->SetActive(false);
    auto& control = *copy.GetComponent<SortingDrumrollControl>();
    ASSERT_EQ(control.ContentHeight(), 0);
    std::vector<std::string> warnings;
    // Installed after the assertion above, so its early return cannot leave the sink behind, and
    // removed before the local vector it refers to goes away.
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    DragRows(control, 2.5f);
    test.Step(SnapFrames + 2);
    engine::SetLogSink({});
    EXPECT_EQ(control.GetSelectId(), 0);
    EXPECT_FLOAT_EQ(ContentY(control), 0);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"drumroll: the row height is not positive; the list stays on row 0"}));
}

// The first drag ends at 96 and snaps towards 120. Grabbed on the way, the list lies between the
// two, and 60 more puts it between 156 and 180, or 2.6 to 3 rows, so row 3 is chosen wherever the
// grab happened.
TEST_F(SortingDrumrollTest, ANewDragTakesTheListFromARunningSnap) {
    SortingDrumroll& picker = OpenFrom(Menu::PossessionCharacter, 0);
    SortingDrumrollControl& control = Control(picker);
    DragRows(control, 1.6f);
    test.Step(3);
    ASSERT_TRUE(test.runtime.Tweens().IsTweening(*List(picker).Content));
    const engine::Vector2 from = Middle(control);
    pointer->Source().Press(from);
    test.Step();
    pointer->Source().Move({from.x, from.y + 20});
    test.Step();
    // Read after the threshold move, so those 20 units do not count towards the distance checked
    // below.
    const float grabbed = ContentY(control);
    pointer->Source().Move({from.x, from.y + 20 + RowHeight});
    test.Step();
    EXPECT_FALSE(test.runtime.Tweens().IsTweening(*List(picker).Content));
    EXPECT_NEAR(ContentY(control), grabbed + RowHeight, 0.5f);
    test.Step(HoldFrames);
    pointer->Source().Release();
    test.Step(2 + SnapFrames);
    EXPECT_EQ(control.GetSelectId(), 3);
}

// The list is left on row 4 + 3 = 7, so an order of 4 afterwards shows that closing drops the
// choice.
TEST_F(SortingDrumrollTest, CloseRemovesThePickerAtOnceWithItsSoundAndKeepsTheOrder) {
    SortingDrumroll& picker = OpenFrom(Menu::PossessionCharacter, 4);
    DragRows(Control(picker), 3.0f);
    test.Step(2 + SnapFrames);
    engine::Ref<engine::Object> object = picker.GetObject();
    Click(picker.NodeGroup().CloseButton);
    EXPECT_TRUE(sounds->Playing("se_cmn_popup_close"));
    test.Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(popup->PulldownSortingIndex(), 4);
}

// Each key press reaches one popup: the first removes the picker, the second starts the sort
// popup's disappearance. Unlike the close button, the key plays no closing sound.
TEST_F(SortingDrumrollTest, TheBackKeyWithThePickerOnTopClosesOnlyThePicker) {
    SortingDrumroll& picker = OpenFrom(Menu::PossessionEquipment, 3);
    engine::Ref<engine::Object> object = picker.GetObject();
    PressBack();
    test.Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(popup->IsRunningDisappearEnumeartor());
    EXPECT_EQ(popup->PulldownSortingIndex(), 3);
    EXPECT_FALSE(sounds->Playing("se_cmn_popup_close"));
    PressBack();
    EXPECT_TRUE(popup->IsRunningDisappearEnumeartor());
}

// With no popup to name a kind, all three lists stay hidden, yet the decide button still has to
// remove the picker.
TEST_F(SortingDrumrollTest, WithoutAnOpenSortPopupThePickerShowsNoListAndDecidesNothing) {
    SortingDrumroll* picker = SortingDrumroll::Create(3);
    ASSERT_NE(picker, nullptr);
    picker->Appear();
    Shown();
    for (const auto* list : {&picker->NodeGroup().Character, &picker->NodeGroup().ElementStone,
                             &picker->NodeGroup().Equipment})
        EXPECT_FALSE(list->ScrollView->ActiveSelf());
    engine::Ref<engine::Object> object = picker->GetObject();
    Click(picker->NodeGroup().DecideButton);
    test.Step();
    EXPECT_FALSE(object);
}

}  // namespace
