/*
 * Drives a text field as a user would, through clicks, typed text and backspaces, and checks what
 * it holds, what its label and placeholder show and which callbacks it raises. The fixture wires
 * one field to a label and a placeholder and collects the texts from both callbacks in lists. Text
 * is accepted only between gaining focus, by click or by ActivateInputField, and losing it, so
 * tests that type focus the field first.
 */
#include "engine/InputField.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::MakeCanvas;
using testing_support::MakeRect;

struct InputFieldTest : testing::Test {
    std::vector<std::string> changed, ended;  // the field's callbacks write here until the runtime is gone
    testing_support::TestRuntime test;
    engine::Object& canvas = MakeCanvas(test.runtime, {800, 600});
    engine::Object& node = MakeRect(canvas, "Input", {300, 40}).GetObject();
    engine::Text& label = MakeRect(node, "Text", {300, 40}).GetObject().AddComponent<engine::Text>();
    engine::Image& placeholder = MakeRect(node, "Placeholder", {300, 40}).GetObject().AddComponent<engine::Image>();
    // Must stay below node, label and placeholder, which MakeField uses while the fixture is being
    // built.
    engine::InputField& field = MakeField();
    engine::PointerEventData event;

    engine::InputField& MakeField() {
        auto& f = node.AddComponent<engine::InputField>();
        f.SetTextComponent(&label.GetObject());
        f.SetPlaceholder(&placeholder.GetObject());
        f.OnValueChanged().Add([this](const std::string& text) { changed.push_back(text); });
        f.OnEndEdit().Add([this](const std::string& text) { ended.push_back(text); });
        return f;
    }
};

TEST_F(InputFieldTest, TypingNeedsFocusFromAClick) {
    // Without focus the text is dropped without a callback, which is why the list at the end holds
    // just the two later changes.
    field.AppendText("abc");
    EXPECT_EQ(field.GetText(), "");
    field.OnPointerClick(event);
    ASSERT_TRUE(field.IsFocused());
    field.AppendText("名前");
    field.AppendText("<b>");
    EXPECT_EQ(field.GetText(), "名前<b>");
    EXPECT_EQ(label.GetText(), "名前<b>");
    // Rich text has to be off in the label, or a typed "<b>" could be taken as markup and vanish
    // from view.
    EXPECT_FALSE(label.SupportRichText());
    EXPECT_FALSE(placeholder.Enabled());
    EXPECT_EQ(changed, (std::vector<std::string>{"名前", "名前<b>"}));
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCodePoints) {
    field.SetCharacterLimit(3);
    field.ActivateInputField();
    field.AppendText("あい");
    field.AppendText("うえお");
    // Two characters and then three make five; the field keeps the first three and drops the rest
    // of the append instead of refusing it whole. A count in bytes would stop after one, as each
    // takes three in UTF-8.
    EXPECT_EQ(field.GetText(), "あいう");
    field.SetText("かきくけこ");
    EXPECT_EQ(field.GetText(), "かきく");
}

TEST_F(InputFieldTest, BackspaceRemovesOneCodePointAndControlCharactersAreDropped) {
    field.ActivateInputField();
    field.AppendText("a\tb\nあ");
    EXPECT_EQ(field.GetText(), "abあ");
    field.Backspace();
    EXPECT_EQ(field.GetText(), "ab");
    field.Backspace();
    // Two characters are left for three more calls, so the last one meets an empty text and must
    // do nothing.
    field.Backspace();
    field.Backspace();
    EXPECT_EQ(field.GetText(), "");
    EXPECT_TRUE(placeholder.Enabled());
}

TEST_F(InputFieldTest, EndingTheEditRaisesEndEditOnce) {
    field.ActivateInputField();
    field.AppendText("x");
    field.DeactivateInputField();
    field.DeactivateInputField();
    EXPECT_EQ(ended, std::vector<std::string>{"x"});
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InputFieldTest, FocusingOneFieldEndsTheEditOfAnother) {
    engine::Object& otherNode = MakeRect(canvas, "Other", {300, 40}).GetObject();
    auto& other = otherNode.AddComponent<engine::InputField>();
    field.ActivateInputField();
    other.ActivateInputField();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_TRUE(other.IsFocused());
    // The edit ends with a callback though nothing was typed.
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(InputFieldTest, ANonInteractableFieldCannotBeFocused) {
    field.SetInteractable(false);
    field.OnPointerClick(event);
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
