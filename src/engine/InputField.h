#pragma once
// A text entry field: focused by a click, fed with typed text while focused.

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/SelectHandler.h"
#include "engine/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

/// While focused it takes the frame's typed text and Backspace from the runtime's input; Return
/// ends the edit. Its text label shows the text as typed (markup is not interpreted) and its
/// placeholder graphic is enabled while the text is empty. One field is focused at a time.
class InputField : public Selectable, public PointerClickHandler, public SelectHandler, public DeselectHandler {
public:
    const std::string& GetText() const { return text_; }
    /// Cut to the character limit; raises value-changed when the text changed.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    /// Code points; 0 means no limit.
    std::int32_t CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(std::int32_t limit);
    void SetTextComponent(Object* text);
    void SetPlaceholder(Object* placeholder);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    /// Ends the edit and raises end-edit with the text.
    void DeactivateInputField();
    /// Typing: ignored unless focused; control characters are dropped, the limit applies.
    void AppendText(std::string_view typed);
    void Backspace();

    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& event) override;
    /// Selection by the event system focuses the field; losing it ends the edit.
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void SetUp() override { UpdateLabel(); }
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string_view text, bool notify);
    void UpdateLabel();

    std::string text_;
    std::int32_t characterLimit_ = 0;
    Ref<Object> textComponent_;
    Ref<Object> placeholder_;
    bool focused_ = false;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
