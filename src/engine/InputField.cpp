/*
 * Holds the text of an entry field, edits it while focused and mirrors it in a label and
 * placeholder. Edits made in use go through Set, which applies the limit, updates the label and
 * raises value-changed; ReadFields fills the text directly. Focus gates typing, and every way of
 * losing it passes through DeactivateInputField, so each edit ends with one end-edit event.
 */
#include "engine/InputField.h"

#include "engine/Fields.h"
#include "engine/Graphic.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace engine {

void InputField::SetCharacterLimit(std::int32_t limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::SetTextComponent(Object* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Object* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::Set(std::string_view text, bool notify) {
    if (characterLimit_ > 0) text = FirstCodepoints(text, static_cast<std::size_t>(characterLimit_));
    // Compared after the cut: with a limit of 3 and "hel" stored, setting "hello" changes nothing
    // and raises nothing.
    if (text == text_) return;
    // The view may point into text_ itself, as it does from SetCharacterLimit, so a separate
    // string is made before the old one is replaced.
    text_ = std::string(text);
    UpdateLabel();
    if (notify) onValueChanged_.Raise(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // Other fields end their edits first, so their end-edit listeners run before this one counts
    // as focused.
    for (Object* root : GetRuntime().Roots())
        for (InputField* other : root->GetComponentsInChildren<InputField>(true))
            if (other != this) other->DeactivateInputField();
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    onEndEdit_.Raise(text_);
}

void InputField::AppendText(std::string_view typed) {
    if (!focused_) return;
    // Works on a copy and calls Set once, so a run of characters raises a single value-changed.
    // With a limit of 5, "abcd" plus "xy" becomes "abcdx".
    std::string text = text_;
    std::size_t count = CountCodepoints(text);
    for (char32_t c : DecodeUtf8(typed)) {
        if (c < 0x20 || c == 0x7F) continue;
        if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) break;
        AppendUtf8(text, c);
        ++count;
    }
    Set(text, true);
}

void InputField::Backspace() {
    if (focused_ && !text_.empty()) Set(DropLastCodepoint(text_), true);
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const Input& input = GetRuntime().Service<InputServices>().GetInput();
    // Text and Backspace come before Return, so end-edit carries what was typed in the same frame.
    if (!input.TextInput().empty()) AppendText(input.TextInput());
    if (input.KeyDown(KeyCode::Backspace)) Backspace();
    if (input.KeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::UpdateLabel() {
    if (Object* object = textComponent_.Get()) {
        if (Text* label = object->GetComponent<Text>()) {
            // Typed text is shown as typed: markup from the user is not interpreted.
            label->SetSupportRichText(false);
            label->SetText(text_);
        }
    }
    if (Object* object = placeholder_.Get())
        if (Graphic* placeholder = object->GetComponent<Graphic>()) placeholder->SetEnabled(text_.empty());
}

void InputField::ReadFields(const FieldReader& fields) {
    Selectable::ReadFields(fields);
    fields.Read("text", text_);
    std::int32_t limit = characterLimit_;
    if (fields.Read("characterLimit", limit)) characterLimit_ = limit < 0 ? 0 : limit;
    // Cut only after both fields are read, since the limit that counts is the one just loaded. No
    // event is raised here.
    if (characterLimit_ > 0) text_ = std::string(FirstCodepoints(text_, static_cast<std::size_t>(characterLimit_)));
    Object* object = nullptr;
    if (fields.Read("textComponent", object)) textComponent_ = object;
    object = nullptr;
    if (fields.Read("placeholder", object)) placeholder_ = object;
}

void InputField::WriteFields(FieldWriter& fields) const {
    Selectable::WriteFields(fields);
    fields.Write("text", std::string_view(text_));
    fields.Write("characterLimit", characterLimit_);
    fields.Write("textComponent", textComponent_.Get());
    fields.Write("placeholder", placeholder_.Get());
}

}  // namespace engine
