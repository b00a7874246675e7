/*
 * Holds the enabled toggles that share a choice and turns the rest off when one goes on. Toggles
 * add and remove themselves, and call NotifyToggleOn after setting their own state. The passes
 * that raise events walk a copy of the list, because a handler may enable, disable or regroup
 * toggles and so change the list itself.
 */
#include "engine/ToggleGroup.h"

#include "engine/Fields.h"
#include "engine/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

// References whose toggle is gone are dropped in the same sweep.
void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    const auto toggles = toggles_;
    for (const Ref<Toggle>& ref : toggles) {
        Toggle* toggle = ref.Get();
        // Toggles that are already off are skipped, so they raise no second off event.
        if (!toggle || toggle == &on || !toggle->isOn_) continue;
        // The state is written directly rather than through Set, which would apply the rule about
        // the last toggle on.
        toggle->isOn_ = false;
        toggle->UpdateGraphic();
        if (notify) toggle->onValueChanged_.Raise(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : toggles_)
        if (Toggle* toggle = ref.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Set refuses to turn off the last toggle while this is false, so it is lifted for the loop
    // and put back afterwards.
    allowSwitchOff_ = true;
    const auto toggles = toggles_;
    for (const Ref<Toggle>& ref : toggles)
        if (Toggle* toggle = ref.Get()) toggle->Set(false, notify);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::ReadFields(const FieldReader& fields) { fields.Read("allowSwitchOff", allowSwitchOff_); }

void ToggleGroup::WriteFields(FieldWriter& fields) const { fields.Write("allowSwitchOff", allowSwitchOff_); }

}  // namespace engine
