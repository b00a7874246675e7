/*
 * Drives a drop-down control through taps, direct calls and value changes, and checks its caption,
 * its list and the notifications it raises. The fixture builds a small UI tree, hands the caption,
 * list and prototype row to the control, and collects each notified index in a vector that the
 * tests compare. Most tests call the click handler directly with a shared event, while one sends
 * real taps through the screen so that the geometry matters too. Row copies outlive the closing of
 * the list until the frame ends, so tests that count children must step the runtime first.
 */
#include "engine/Dropdown.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "support/PointerScript.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::MakeCanvas;
using testing_support::MakeRect;

/// A drop-down at the screen's middle with its caption, and a list below it whose rows are 40 high.
struct DropdownTest : testing::Test {
    // Member initialisers run in declaration order, so the runtime must stay ahead of the objects
    // made in it, and each parent ahead of its children.
    testing_support::TestRuntime test;
    engine::Object& canvas = MakeCanvas(test.runtime, {800, 600});
    engine::Object& node = MakeRect(canvas, "Dropdown", {200, 40}).GetObject();
    engine::Object& caption = MakeRect(node, "Label", {200, 40}).GetObject();
    // With the control centred at (400, 300), an offset of -220 puts the list's centre at (400,
    // 80). Its 400 height then reaches up to 280, which is exactly the control's lower edge.
    engine::Object& list = MakeRect(node, "Template", {200, 400}, {0, -220}).GetObject();
    engine::Object& item = MakeRect(list, "Item", {200, 40}).GetObject();
    engine::Dropdown* dropdown = nullptr;
    engine::PointerEventData event;
    std::vector<int32_t> changes;

    void SetUp() override {
        engine::RegisterEngineComponents(test.runtime.Registry());
        node.AddComponent<engine::Image>();
        caption.AddComponent<engine::Text>();
        item.AddComponent<engine::Image>();
        item.AddComponent<engine::Button>();
        MakeRect(item, "ItemLabel", {200, 40}).GetObject().AddComponent<engine::Text>();
        dropdown = &node.AddComponent<engine::Dropdown>();
        dropdown->SetCaptionText(&caption);
        dropdown->SetTemplate(&list);
        dropdown->SetItem(&item);
        // The prototype and the list start hidden, so a list or row found active later was
        // activated by the control.
        item.SetActive(false);
        list.SetActive(false);
        dropdown->AddOptions({"選択なし", "2019年", "2018年"});
        // Added after the options, so the vector holds only what a test itself causes.
        dropdown->OnValueChanged().Add([this](int32_t index) { changes.push_back(index); });
    }
    std::string Caption() const { return caption.GetComponent<engine::Text>()->GetText(); }
    static std::string Label(const engine::Object& row) {
        return row.GetComponentInChildren<engine::Text>(true)->GetText();
    }
};

TEST_F(DropdownTest, TheCaptionShowsTheChosenOption) {
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(Caption(), "選択なし");
    dropdown->SetValue(2);
    EXPECT_EQ(Caption(), "2018年");
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(Caption(), "2019年");
    // The braces make a list with the single element 2, not a vector of two zeros.
    EXPECT_EQ(changes, std::vector<int32_t>{2}) << "only SetValue notifies";
}

// One row of the table: the silent starting value, the value then asked for, the value expected
// afterwards and the notifications expected. With three options the valid indices are 0 to 2.
struct ValueCase {
    const char* name;
    int32_t start, set, value;
    std::vector<int32_t> changes;
};

class DropdownValues : public DropdownTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(DropdownValues, AreClampedToTheOptionsAndNotifyOnlyAChange) {
    // The start is set silently, so the recorded changes come from the SetValue call alone.
    dropdown->SetValueWithoutNotify(GetParam().start);
    dropdown->SetValue(GetParam().set);
    EXPECT_EQ(dropdown->Value(), GetParam().value);
    EXPECT_EQ(changes, GetParam().changes);
}

// Clamping comes before the comparison with the current value: 9 from 0 becomes 2 and notifies
// with 2, not 9, while 5 from 2 also becomes 2 and notifies nobody.
INSTANTIATE_TEST_SUITE_P(Table, DropdownValues,
                         testing::Values(ValueCase{"Same", 1, 1, 1, {}}, ValueCase{"Next", 0, 1, 1, {1}},
                                         ValueCase{"BeyondTheLast", 0, 9, 2, {2}},
                                         ValueCase{"BelowTheFirst", 2, -3, 0, {0}},
                                         ValueCase{"BeyondTheLastAlreadyLast", 2, 5, 2, {}}),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST_F(DropdownTest, ATapOpensTheListWithARowPerOptionAndARowTapChoosesAndCloses) {
    dropdown->OnPointerClick(event);
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(list.ActiveSelf());
    const std::vector<engine::Object*> rows = dropdown->ShownItems();
    // An assertion that stops the test, because the lines below index up to rows[2].
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Label(*rows[0]), "選択なし");
    EXPECT_EQ(Label(*rows[2]), "2018年");
    EXPECT_TRUE(rows[1]->ActiveSelf());
    EXPECT_FALSE(item.ActiveSelf()) << "the prototype row stays hidden";

    rows[2]->GetComponent<engine::Button>()->OnPointerClick(event);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(list.ActiveSelf());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(changes, std::vector<int32_t>{2});
    // Choosing only hides the list; the three copies go when the frame is stepped, which leaves
    // the prototype as the one child. The pointers in rows must not be used from here on.
    test.Step();
    EXPECT_EQ(list.ChildCount(), 1u) << "the copies are gone at the end of the frame";
}

TEST_F(DropdownTest, RealTapsOpenTheListAndChooseARow) {
    testing_support::PointerScript pointer(test);
    pointer.Tap({400, 300});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The rows lie where the prototype lay, 220 below the control, until a layout of the list moves them.
    const std::vector<engine::Object*> rows = dropdown->ShownItems();
    ASSERT_EQ(rows.size(), 3u);
    // Moves the first row's centre to y = 180 and the third's to y = -20. Each row is 40 high, so
    // the tap at y = 80 falls only on the second one, which spans 60 to 100 and stands for option
    // 1.
    rows[0]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 100});
    rows[2]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -100});
    pointer.Tap({400, 80});
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Caption(), "2019年");
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ASecondTapClosesTheListWithoutAChoice) {
    dropdown->OnPointerClick(event);
    dropdown->OnPointerClick(event);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, ANotInteractableDropdownStaysClosed) {
    dropdown->SetInteractable(false);
    dropdown->OnPointerClick(event);
    // Show is tried as well as the tap, since both ways of opening must respect the interactable
    // flag.
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ClearingTheOptionsClosesTheListAndEmptiesTheCaption) {
    dropdown->SetValueWithoutNotify(2);
    dropdown->Show();
    // Clearing takes the value from 2 back to 0 without a notification, although the value
    // changes. Options added later show their first entry in the caption at once, without another
    // SetValue.
    dropdown->ClearOptions();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(Caption(), "");
    dropdown->AddOptions({"選択なし", "1月"});
    EXPECT_EQ(Caption(), "選択なし");
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, DisablingTheControlClosesItsList) {
    dropdown->Show();
    node.SetActive(false);
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ACopyKeepsItsOptionsValueAndNodes) {
    dropdown->SetValueWithoutNotify(1);
    engine::Object& copy = engine::Instantiate(node, &canvas);
    auto* copied = copy.GetComponent<engine::Dropdown>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Options(), dropdown->Options());
    EXPECT_EQ(copied->Value(), 1);
    copied->Show();
    ASSERT_EQ(copied->ShownItems().size(), 3u);
    // The copy's rows must hang under the copy's own Template child. If its list reference still
    // pointed into the source tree, opening the copy would fill the wrong list.
    EXPECT_EQ(copied->ShownItems()[0]->Parent(), copy.Find("Template"));
    EXPECT_FALSE(dropdown->IsExpanded()) << "the original's list is its own";
}

}  // namespace
