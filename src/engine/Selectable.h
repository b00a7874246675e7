#pragma once
// Base of the controls a pointer works (buttons, toggles, sliders, scrollbars, input fields):
// interactable switch, pressed state and the tint of the target graphic.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

namespace engine {

class Graphic;
class RectTransform;

/// How a slider or scrollbar runs: its axis and which end is the start.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
inline int SlideAxis(SlideDirection direction) { return static_cast<int>(direction) / 2; }
inline bool SlideReversed(SlideDirection direction) { return static_cast<int>(direction) % 2 == 1; }

/// Interactable is separate from the component's enabled flag: a control reacts only when both are
/// on and every canvas group above it is interactable. The target graphic is tinted (multiplied) by
/// the normal, pressed or disabled colour.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && IsInteractable(); }

    /// The graphic on the target object; the object's own graphic when no target was set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Object* target);
    Color NormalColor() const { return normalColor_; }
    Color PressedColor() const { return pressedColor_; }
    Color DisabledColor() const { return disabledColor_; }
    void SetColors(Color normal, Color pressed, Color disabled);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void OnEnable() override { UpdateTint(); }
    void OnDisable() override;
    /// Keeps the tint current as canvas groups above change.
    void LateUpdate() override { UpdateTint(); }
    void UpdateTint();
    /// A screen point in the rectangle's local units, from its bottom-left corner.
    static Vector2 PointFromCorner(const RectTransform& rect, Vector2 screenPoint);

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Object> targetGraphic_;
    Color normalColor_ = Color::White();
    Color pressedColor_{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor_{0.784f, 0.784f, 0.784f, 0.5f};
};

}  // namespace engine
