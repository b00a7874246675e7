/*
 * Works out one tint for a graphic from the interactable flag, the held press and the canvas
 * groups above. Setters and pointer handlers change the state first and then call UpdateTint,
 * which derives the colour afresh and keeps no record of the last one.
 */
#include "engine/Selectable.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Fields.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // A press is dropped here so that switching the control back on does not show it as still
    // held.
    if (!interactable) pressed_ = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

Graphic* Selectable::TargetGraphic() const {
    const Object* target = targetGraphic_ ? targetGraphic_.Get() : &GetObject();
    return target->GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Object* target) { targetGraphic_ = target; }

void Selectable::SetColors(Color normal, Color pressed, Color disabled) {
    normalColor_ = normal;
    pressedColor_ = pressed;
    disabledColor_ = disabled;
    UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    UpdateTint();
}

// Unlike OnPointerDown this does not ask IsInteractable, so a press also ends when a canvas group
// blocked the control in the meantime.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    UpdateTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Set directly because UpdateTint leaves the graphic alone unless the component is active and
    // enabled.
    if (Graphic* graphic = TargetGraphic()) graphic->SetTint(normalColor_);
}

void Selectable::UpdateTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic || !IsActiveAndEnabled()) return;
    if (!IsInteractable()) graphic->SetTint(disabledColor_);
    else graphic->SetTint(pressed_ ? pressedColor_ : normalColor_);
}

Vector2 Selectable::PointFromCorner(const RectTransform& rect, Vector2 screenPoint) {
    const Vector2 local = Canvas::ScreenToLocalPoint(rect.GetObject(), screenPoint);
    const engine::Rect area = rect.LocalRect();
    // With area.x = -50, a local x of -20 becomes 30.
    return {local.x - area.x, local.y - area.y};
}

void Selectable::ReadFields(const FieldReader& fields) {
    fields.Read("interactable", interactable_);
    Object* target = nullptr;
    // The target is replaced only when Read returns true; pressed_ is not a stored field.
    if (fields.Read("targetGraphic", target)) targetGraphic_ = target;
    fields.Read("normalColor", normalColor_);
    fields.Read("pressedColor", pressedColor_);
    fields.Read("disabledColor", disabledColor_);
}

void Selectable::WriteFields(FieldWriter& fields) const {
    fields.Write("interactable", interactable_);
    fields.Write("targetGraphic", targetGraphic_.Get());
    fields.Write("normalColor", normalColor_);
    fields.Write("pressedColor", pressedColor_);
    fields.Write("disabledColor", disabledColor_);
}

}  // namespace engine
