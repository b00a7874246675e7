#pragma once
// A drop-down list: a caption that shows the chosen option, and a list of every option that a tap on
// the control opens and a tap on an option closes, choosing it.

#include "engine/Event.h"
#include "engine/Selectable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The list is the template node, inactive while closed. Opening it copies the item node (a child of
/// the template's subtree with a Button and a Text below it, inactive itself) once per option beside
/// it; closing destroys the copies. The value-changed event fires whenever the chosen index changes,
/// from a tap or from code; only SetValueWithoutNotify stays quiet.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    const std::vector<std::string>& Options() const { return options_; }
    /// Appends the options; the caption follows.
    void AddOptions(const std::vector<std::string>& options);
    /// No options, the value 0; an open list closes.
    void ClearOptions();
    /// The chosen index, 0 without options.
    int32_t Value() const { return value_; }
    /// Clamped to the options.
    void SetValue(int32_t value) { Set(value, true); }
    void SetValueWithoutNotify(int32_t value) { Set(value, false); }
    Event<int32_t>& OnValueChanged() { return onValueChanged_; }

    /// The node of the Text that shows the chosen option.
    void SetCaptionText(Object* caption);
    void SetTemplate(Object* list);
    void SetItem(Object* item);

    bool IsExpanded() const;
    /// Opens the list when interactable and it has a template and an item.
    void Show();
    void Hide();
    /// The option copies of the open list, in option order.
    std::vector<Object*> ShownItems() const;

    /// Opens a closed list and closes an open one.
    void OnPointerClick(PointerEventData& event) override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void SetUp() override;
    void OnDisable() override;

private:
    void Set(int32_t value, bool notify);
    void RefreshCaption();
    void Choose(int32_t index);

    std::vector<std::string> options_;
    int32_t value_ = 0;
    Ref<Object> caption_;
    Ref<Object> list_;
    Ref<Object> item_;
    std::vector<Ref<Object>> shownItems_;
    Event<int32_t> onValueChanged_;
};

}  // namespace engine
