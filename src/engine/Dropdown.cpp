/*
 * Keeps the option strings and a chosen index, mirrors the chosen string into the caption Text,
 * and builds one row per option when the list opens. A click on the control switches between Show,
 * which clones the item node, and Hide, which destroys the clones. A click on a clone's Button
 * reaches Choose, which closes the list and sets the index through the same path as outside
 * callers.
 */
#include "engine/Dropdown.h"

#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/Instantiate.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

#include <algorithm>

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    // Only the stored options grow here; a list that is already open gets its new rows the next
    // time Show runs.
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshCaption();
}

void Dropdown::ClearOptions() {
    Hide();
    options_.clear();
    value_ = 0;
    RefreshCaption();
}

void Dropdown::SetCaptionText(Object* caption) {
    caption_ = caption;
    RefreshCaption();
}

void Dropdown::SetTemplate(Object* list) {
    // Hide works on the current list_, so it has to run before the swap, or the old node would
    // stay active with its rows.
    Hide();
    list_ = list;
}

void Dropdown::SetItem(Object* item) {
    Hide();
    item_ = item;
}

void Dropdown::Set(int32_t value, bool notify) {
    // With 3 options last is 2, so 7 becomes 2 and -1 becomes 0. The outer max keeps last at 0
    // without options, because std::clamp needs its upper bound not to lie below the lower one.
    const int32_t last = std::max<int32_t>(0, static_cast<int32_t>(options_.size()) - 1);
    value = std::clamp(value, 0, last);
    // Compared after clamping, so asking for 7 while 2 is chosen raises nothing.
    if (value == value_) return;
    value_ = value;
    RefreshCaption();
    if (notify) onValueChanged_.Raise(value_);
}

void Dropdown::RefreshCaption() {
    Text* text = caption_ ? caption_->GetComponent<Text>() : nullptr;
    if (!text) return;
    // value_ is 0 even without options, so the size test is what keeps the index valid then.
    text->SetText(value_ < static_cast<int32_t>(options_.size()) ? options_[static_cast<std::size_t>(value_)] : "");
}

// The active list counts on its own, so one opened without options, and thus without rows, can
// still be closed by a click.
bool Dropdown::IsExpanded() const { return !shownItems_.empty() || (list_ && list_->ActiveSelf()); }

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || !list_ || !item_ || !item_->Parent()) return;
    list_->SetActive(true);
    Object& row = *item_->Parent();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        Object& copy = Instantiate(*item_, &row);
        // SetUp deactivates the item the copies are made from, so each copy is switched on itself.
        copy.SetActive(true);
        if (Text* text = copy.GetComponentInChildren<Text>(true)) text->SetText(options_[i]);
        // The index is captured by value because i moves on, and the reference to the dropdown is
        // tested before use when the click comes.
        if (Button* button = copy.GetComponent<Button>())
            button->OnClick().Add([self = Ref<Dropdown>(this), index = static_cast<int32_t>(i)] {
                if (self) self->Choose(index);
            });
        shownItems_.emplace_back(&copy);
    }
}

void Dropdown::Hide() {
    // A row may have been destroyed by other code meanwhile, so each reference is tested first.
    for (const Ref<Object>& shown : shownItems_)
        if (shown) shown->GetRuntime().Destroy(*shown);
    shownItems_.clear();
    if (list_) list_->SetActive(false);
}

std::vector<Object*> Dropdown::ShownItems() const {
    std::vector<Object*> shown;
    for (const Ref<Object>& item : shownItems_)
        if (item) shown.push_back(item.Get());
    return shown;
}

void Dropdown::Choose(int32_t index) {
    // Closing first means that value-changed listeners find the list already closed.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::SetUp() {
    // The prototype row and the list stay out of sight until the list opens.
    if (item_) item_->SetActive(false);
    if (list_) list_->SetActive(false);
    RefreshCaption();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::ReadFields(const FieldReader& fields) {
    Selectable::ReadFields(fields);
    fields.Read("options", options_);
    int32_t value = value_;
    // Clamped against options_, so "options" has to be read before it.
    if (fields.Read("value", value)) value_ = std::clamp(value, 0, std::max<int32_t>(0, static_cast<int32_t>(options_.size()) - 1));
    // Each reference is replaced only when its field is read, so an absent field keeps the current
    // one.
    Object* object = nullptr;
    if (fields.Read("captionText", object)) caption_ = object;
    object = nullptr;
    if (fields.Read("template", object)) list_ = object;
    object = nullptr;
    if (fields.Read("item", object)) item_ = object;
}

void Dropdown::WriteFields(FieldWriter& fields) const {
    Selectable::WriteFields(fields);
    fields.Write("options", options_);
    fields.Write("value", value_);
    fields.Write("captionText", caption_.Get());
    fields.Write("template", list_.Get());
    fields.Write("item", item_.Get());
}

}  // namespace engine
