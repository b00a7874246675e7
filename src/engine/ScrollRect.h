#pragma once
// A scroll view: content moved inside a viewport by drags, the wheel, inertia and elastic ends.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

namespace engine {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };
enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

/// The content is a child of the viewport (the scroll view's own rectangle when none is set).
/// Motion is stepped in the late step with the unscaled frame time, after the content's layout.
/// Normalized positions are 0..1: x 0 shows the left end, y 0 the bottom end. A scrollbar that is
/// not permanent is active exactly while the content exceeds the viewport along its axis; with
/// viewport expansion the (stretched) viewport also takes the hidden scrollbar's room.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    RectTransform* Content() const;
    void SetContent(Object* content);
    RectTransform* Viewport() const;
    void SetViewport(Object* viewport);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }

    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    /// Seconds the content takes to spring back (roughly) when pulled past an end.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    /// Share of the velocity kept after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }

    Scrollbar* HorizontalScrollbar() const;
    Scrollbar* VerticalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    void SetVerticalScrollbar(Scrollbar* scrollbar);
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return visibility_[0]; }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return visibility_[1]; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility) { visibility_[0] = visibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility visibility) { visibility_[1] = visibility; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }
    /// Units per second of the content.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }
    /// Raised with the normalized position whenever the content or the viewport moved or resized.
    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    /// Positive y (the wheel turned away from the user) shows what lies above; positive x what lies right.
    void OnScroll(PointerEventData& event, Vector2 scrollDelta) override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };
    struct Measure {
        Bounds view, content;
    };

    Measure Measured() const;
    /// How far the content must move so that it no longer leaves a gap at an end after `delta`.
    Vector2 CalculateOffset(const Measure& measure, Vector2 delta) const;
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    Vector2 PointerInViewport(Vector2 screenPoint) const;
    void RebuildContentLayout() const;
    void UpdateScrollbars(const Measure& measure, Vector2 offset);
    void UpdateScrollbarVisibility(const Measure& measure);
    void ConnectScrollbars(bool connect);

    Ref<Object> content_;
    Ref<Object> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<Object> scrollbars_[2];
    ScrollbarVisibility visibility_[2] = {ScrollbarVisibility::Permanent, ScrollbarVisibility::Permanent};
    float scrollbarSpacing_[2] = {0, 0};

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    bool havePrevious_ = false;
    Vector2 previousPosition_;
    Measure previous_;
    Event<Vector2> onValueChanged_;
    Event<float>::Token scrollbarTokens_[2] = {0, 0};
};

}  // namespace engine
