/*
 * Keeps an on/off state in step with a check graphic, its listeners and an optional group. Clicks
 * and calls from code both go through Set, which applies the group's rule, lets the group turn the
 * others off, then updates the graphic and raises the event. OnEnable and OnDisable pair
 * registration, so a group's list holds toggles only while they are enabled.
 */
#include "engine/Toggle.h"

#include "engine/Fields.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::Group() const { return group_ ? group_->GetComponent<ToggleGroup>() : nullptr; }

void Toggle::SetGroup(ToggleGroup* group) {
    // A toggle that is not enabled has already left the old group's list through OnDisable.
    if (ToggleGroup* old = Group(); old && IsActiveAndEnabled()) old->Unregister(*this);
    group_ = group ? &group->GetObject() : nullptr;
    if (!group || !IsActiveAndEnabled()) return;
    group->Register(*this);
    if (isOn_) group->NotifyToggleOn(*this, true);
}

void Toggle::SetGraphic(Object* graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = Group();
    if (group && !group->IsActiveAndEnabled()) group = nullptr;
    // In a group that may not be all off, the last toggle on stays on.
    if (!on && group && !group->AllowSwitchOff() && isOn_ && group->ActiveToggles().size() == 1) on = true;
    // This also ends the refused case above: on was put back to true, so nothing changes and no
    // event is raised.
    if (on == isOn_) return;
    isOn_ = on;
    // isOn_ is already true here, so handlers of the others' off events see the new state; those
    // events come before this toggle's own.
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
    UpdateGraphic();
    if (notify) onValueChanged_.Raise(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Object* object = graphic_.Get())
        if (Graphic* graphic = object->GetComponent<Graphic>()) graphic->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = Group()) {
        group->Register(*this);
        // Of several toggles that are on, the last one enabled wins: those registered before it go
        // off with their events, while its own event is not raised.
        if (isOn_ && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = Group()) group->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

// Values are stored directly, without registering or raising the event; OnEnable registers the
// toggle and brings the graphic in line.
void Toggle::ReadFields(const FieldReader& fields) {
    Selectable::ReadFields(fields);
    fields.Read("isOn", isOn_);
    Object* object = nullptr;
    if (fields.Read("group", object)) group_ = object;
    object = nullptr;
    if (fields.Read("graphic", object)) graphic_ = object;
}

void Toggle::WriteFields(FieldWriter& fields) const {
    Selectable::WriteFields(fields);
    fields.Write("isOn", isOn_);
    fields.Write("group", group_.Get());
    fields.Write("graphic", graphic_.Get());
}

}  // namespace engine
