/*
 * Moves a content rectangle behind a viewport by drag, wheel, scrollbar or normalized value, in
 * each case by changing the content's anchored position. Measured puts both rectangles into the
 * viewport's local space, and CalculateOffset turns that measure into the correction that closes a
 * gap at an edge. Drag and wheel events move the content at once; LateUpdate then applies spring
 * and glide, derives velocity while dragging, and refreshes the scrollbars and raises the change
 * event when something moved. Arrays of two are indexed 0 for horizontal and 1 for vertical.
 */
#include "engine/ScrollRect.h"

#include "engine/Canvas.h"
#include "engine/Fields.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The reference form lets callers change one side of a vector in place, as in At(position, axis)
// += delta.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

/// A critically damped spring towards target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or crossed the target from the side it started on; it then stops
    // there instead of swinging past.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

/// How far content pulled past an end by overStretching follows the pointer: less the further.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows towards viewSize without reaching it: in a view of 100, a pull of 100 gives (1 - 1 /
    // 1.55) * 100, about 35.5.
    const float magnitude = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

RectTransform* RectOf(const Ref<Object>& object) { return object ? object->GetComponent<RectTransform>() : nullptr; }

// Numbers outside 0 to 2 become Permanent, so the cast can't yield a value that isn't an
// enumerator.
ScrollbarVisibility VisibilityFrom(std::int32_t value) {
    return value >= 0 && value <= 2 ? static_cast<ScrollbarVisibility>(value) : ScrollbarVisibility::Permanent;
}

}  // namespace

void ScrollRect::SetContent(Object* content) { content_ = content; }
void ScrollRect::SetViewport(Object* viewport) { viewport_ = viewport; }

RectTransform* ScrollRect::Content() const { return RectOf(content_); }

RectTransform* ScrollRect::Viewport() const {
    RectTransform* viewport = RectOf(viewport_);
    // Without a viewport object of its own the component's rectangle serves as the view.
    return viewport ? viewport : GetComponent<RectTransform>();
}

Scrollbar* ScrollRect::HorizontalScrollbar() const { return scrollbars_[0] ? scrollbars_[0]->GetComponent<Scrollbar>() : nullptr; }
Scrollbar* ScrollRect::VerticalScrollbar() const { return scrollbars_[1] ? scrollbars_[1]->GetComponent<Scrollbar>() : nullptr; }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // Must come before the slot changes: the old bar is looked up through the slot, and its
    // listener could no longer be removed afterwards.
    ConnectScrollbars(false);
    scrollbars_[0] = scrollbar ? &scrollbar->GetObject() : nullptr;
    if (IsActiveAndEnabled()) ConnectScrollbars(true);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    ConnectScrollbars(false);
    scrollbars_[1] = scrollbar ? &scrollbar->GetObject() : nullptr;
    if (IsActiveAndEnabled()) ConnectScrollbars(true);
}

// A token of 0 means not connected, so connecting twice adds no second listener. Disconnecting
// clears the token even when the bar no longer exists.
void ScrollRect::ConnectScrollbars(bool connect) {
    Scrollbar* bars[2] = {HorizontalScrollbar(), VerticalScrollbar()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!connect) {
            if (bar && scrollbarTokens_[axis]) bar->OnValueChanged().Remove(scrollbarTokens_[axis]);
            scrollbarTokens_[axis] = 0;
        } else if (bar && !scrollbarTokens_[axis]) {
            scrollbarTokens_[axis] = bar->OnValueChanged().Add([this, axis](float value) { SetNormalizedOnAxis(value, axis); });
        }
    }
}

ScrollRect::Measure ScrollRect::Measured() const {
    Measure measure{};
    const RectTransform* viewport = Viewport();
    if (!viewport) return measure;
    const engine::Rect view = viewport->LocalRect();
    measure.view = {{view.x, view.y}, {view.XMax(), view.YMax()}};
    const RectTransform* content = Content();
    if (!content) return measure;
    const Object& viewObject = viewport->GetObject();
    bool first = true;
    // Transforming all four corners and taking their bounds gives a box along the viewport's axes
    // even when the content is scaled or rotated against it.
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector3 local = viewObject.InverseTransformPoint(corner);
        const Vector2 point{local.x, local.y};
        if (first) measure.content = {point, point};
        measure.content.min = {std::min(measure.content.min.x, point.x), std::min(measure.content.min.y, point.y)};
        measure.content.max = {std::max(measure.content.max.x, point.x), std::max(measure.content.max.y, point.y)};
        first = false;
    }
    // Content smaller than the view counts as view-sized, grown about its pivot, so that it rests
    // where its pivot puts it instead of anywhere inside the view.
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // View 100, content 60, pivot 0.25: the excess of 40 moves min down by 10 and max up by
        // 30.
        const float excess = At(measure.view.Size(), axis) - At(measure.content.Size(), axis);
        if (excess <= 0) continue;
        At(measure.content.min, axis) -= excess * At(pivot, axis);
        At(measure.content.max, axis) += excess * (1 - At(pivot, axis));
    }
    return measure;
}

// Returns what must be added to a move by delta so that the content covers the view again; zero on
// disabled axes. With a view of 0..100 and content of 0..300, delta 20 gives -20 and delta -250
// gives 50. Measured makes the content at least view-sized, so one axis has a gap at one end at
// most.
Vector2 ScrollRect::CalculateOffset(const Measure& m, Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    if (horizontal_) {
        const float min = m.content.min.x + delta.x, max = m.content.max.x + delta.x;
        if (min > m.view.min.x) offset.x = m.view.min.x - min;
        else if (max < m.view.max.x) offset.x = m.view.max.x - max;
    }
    if (vertical_) {
        const float min = m.content.min.y + delta.y, max = m.content.max.y + delta.y;
        if (max < m.view.max.y) offset.y = m.view.max.y - max;
        else if (min > m.view.min.y) offset.y = m.view.min.y - min;
    }
    return offset;
}

Vector2 ScrollRect::ContentPosition() const {
    const RectTransform* content = Content();
    return content ? content->AnchoredPosition() : Vector2{};
}

// Keeps the current coordinate on a disabled axis, so callers can pass a full position without
// checking the axis flags.
void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (!(position == current)) content->SetAnchoredPosition(position);
}

// 0 means the lower edges meet, 1 the upper ones. View 0..100 with content -50..250 gives 50 / 200
// = 0.25. Content that fits has no range to divide by, so the answer is just 0 or 1.
float ScrollRect::NormalizedOnAxis(int axis) const {
    const Measure m = Measured();
    const float contentSize = At(m.content.Size(), axis), viewSize = At(m.view.Size(), axis);
    if (contentSize <= viewSize + 0.0001f) return At(m.view.min, axis) > At(m.content.min, axis) ? 1.0f : 0.0f;
    return (At(m.view.min, axis) - At(m.content.min, axis)) / (contentSize - viewSize);
}

// The inverse of NormalizedOnAxis: for value 0.25, view 0..100 and content 0..300, hidden is 200
// and delta -50. The value isn't clamped, and the position is written directly, so this also moves
// an axis that is disabled for dragging.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = Content();
    if (!content || std::isnan(value)) return;
    // Brings the content's size up to date first, since the distance to move depends on it.
    RebuildContentLayout();
    const Measure m = Measured();
    const float hidden = At(m.content.Size(), axis) - At(m.view.Size(), axis);
    const float delta = At(m.view.min, axis) - value * hidden - At(m.content.min, axis);
    if (std::abs(delta) <= 0.01f) return;
    Vector2 position = content->AnchoredPosition();
    At(position, axis) += delta;
    content->SetAnchoredPosition(position);
    // Otherwise leftover glide would carry the content away from the requested place.
    At(velocity_, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

// Gives drags the same units as Measured, so pointer movement and edge corrections can be added
// together.
Vector2 ScrollRect::PointerInViewport(Vector2 screenPoint) const {
    const RectTransform* viewport = Viewport();
    if (!viewport) return screenPoint;
    return Canvas::ScreenToLocalPoint(viewport->GetObject(), screenPoint);
}

void ScrollRect::RebuildContentLayout() const {
    if (Object* content = content_.Get()) LayoutRebuilder::Rebuild(*content);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!IsActiveAndEnabled() || !Content()) return;
    // Both start points stay fixed for the whole drag; OnDrag works from the total movement, so
    // edge corrections don't pile up from event to event.
    pointerStart_ = PointerInViewport(event.position);
    contentStart_ = ContentPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !IsActiveAndEnabled()) return;
    Vector2 position = contentStart_ + (PointerInViewport(event.position) - pointerStart_);
    const Measure m = Measured();
    // The measure describes the content where it is now, so the delta is taken from the current
    // position, not from the drag's start.
    const Vector2 offset = CalculateOffset(m, position - ContentPosition());
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        // Adding the offset put the content exactly on the edge; this lets it out again by the
        // damped amount. Pulled 100 past the end of a view of 100, the offset is -100 and the
        // content rests about 35.5 beyond the edge.
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(m.view.Size(), axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData&, Vector2 scrollDelta) {
    if (!IsActiveAndEnabled() || !Content()) return;
    RebuildContentLayout();
    // A wheel turned away from the user shows what lies above: the content moves down.
    Vector2 delta = scrollDelta;
    // With one axis enabled, a wheel turned mainly along the other still scrolls: {3, 1} becomes
    // {0, 3} for vertical only.
    if (vertical_ && !horizontal_ && std::abs(delta.x) > std::abs(delta.y)) delta = {0, delta.x};
    if (horizontal_ && !vertical_ && std::abs(delta.y) > std::abs(delta.x)) delta = {delta.y, 0};
    Vector2 position = ContentPosition() - delta * scrollSensitivity_;
    // Elastic content may overshoot here; LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped) position = position + CalculateOffset(Measured(), position - ContentPosition());
    SetContentPosition(position);
}

void ScrollRect::OnEnable() {
    ConnectScrollbars(true);
    // Makes the next LateUpdate refresh the scrollbars and raise the event even if nothing moved.
    havePrevious_ = false;
}

// Ends the drag and the glide, so neither resumes on enabling; OnDrag is then ignored until
// another OnBeginDrag.
void ScrollRect::OnDisable() {
    ConnectScrollbars(false);
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!Content()) return;
    // Unscaled time keeps scrolling alive when the time scale is 0.
    const float dt = GetRuntime().UnscaledDeltaTime();
    RebuildContentLayout();
    Measure m = Measured();
    const Vector2 offset = CalculateOffset(m, {});
    // Runs only when there is a gap to close or speed left, and never against a finger that is
    // dragging.
    if (!dragging_ && dt > 0 && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 position = ContentPosition();
        const bool enabled[2] = {horizontal_, vertical_};
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity_, axis);
            if (!enabled[axis]) {
                speed = 0;
            } else if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                float& at = At(position, axis);
                // Aims at the position that closes the gap. The speed is updated through the
                // reference into velocity_, so the glide passes smoothly into the spring.
                at = SmoothDamp(at, at + At(offset, axis), speed, elasticity_, dt);
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia_) {
                // The rate is the fraction of speed left after one second, whatever the frame
                // rate: at 0.25, a speed of 400 falls to 200 in half a second.
                speed *= std::pow(decelerationRate_, dt);
                if (std::abs(speed) < 1) speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // m still fits here because the content hasn't been moved since it was measured.
        if (movementType_ == MovementType::Clamped) position = position + CalculateOffset(m, position - ContentPosition());
        SetContentPosition(position);
    }
    // Tracks the drag's speed so that the content glides on after release. Blending evens out
    // jerky frames: a frame of 0.02 s takes a fifth of the new speed, one of 0.1 s or more takes
    // all of it.
    if (dragging_ && inertia_ && dt > 0) {
        const Vector2 moved = (ContentPosition() - previousPosition_) * (1 / dt);
        const float share = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (moved - velocity_) * share;
    }
    // Measured again because the content may have moved above.
    m = Measured();
    // Compares with the last reported state, so moves made by events, layout or other code since
    // then are noticed too. previous_ keeps the measure from before the listeners ran, so content
    // moved by a listener is reported again next frame.
    if (!havePrevious_ || !(m.view == previous_.view) || !(m.content == previous_.content) ||
        !(ContentPosition() == previousPosition_)) {
        UpdateScrollbars(m, offset);
        onValueChanged_.Raise(NormalizedPosition());
        previous_ = m;
        previousPosition_ = ContentPosition();
        havePrevious_ = true;
    }
    UpdateScrollbarVisibility(m);
}

void ScrollRect::UpdateScrollbars(const Measure& m, Vector2 offset) {
    Scrollbar* bars[2] = {HorizontalScrollbar(), VerticalScrollbar()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        const float contentSize = At(m.content.Size(), axis);
        // The handle shrinks while the content is pulled past an end: view 100, content 400 and
        // offset 20 give 0.2 instead of 0.25.
        const float share = contentSize > 0 ? (At(m.view.Size(), axis) - std::abs(At(offset, axis))) / contentSize : 1;
        bars[axis]->SetSize(share);
        // Set without notifying, or the bar would call back into SetNormalizedOnAxis and stop the
        // glide.
        bars[axis]->SetValueWithoutNotify(NormalizedOnAxis(axis));
    }
}

void ScrollRect::UpdateScrollbarVisibility(const Measure& m) {
    for (int axis = 0; axis < 2; ++axis) {
        Object* bar = scrollbars_[axis].Get();
        if (!bar || visibility_[axis] == ScrollbarVisibility::Permanent) continue;
        // The small tolerance keeps rounding from showing a bar for content that just fits.
        const bool needed = At(m.content.Size(), axis) > At(m.view.Size(), axis) + 0.01f;
        if (bar->ActiveSelf() != needed) bar->SetActive(needed);
        // Only an assigned viewport is resized; the fallback to the component's own rectangle
        // isn't used here.
        RectTransform* viewport = RectOf(viewport_);
        const auto* barRect = bar->GetComponent<RectTransform>();
        if (visibility_[axis] != ScrollbarVisibility::AutoHideAndExpandViewport || !viewport || !barRect) continue;
        // A horizontal bar takes height from the viewport, a vertical one width.
        const int across = 1 - axis;
        Vector2 sizeDelta = viewport->SizeDelta();
        // A bar 20 thick with spacing 5 sets -25, a hidden one 0. In this mode any other size
        // delta set across the bar is overwritten.
        const float wanted = needed ? -(At(barRect->Size(), across) + scrollbarSpacing_[axis]) : 0;
        if (At(sizeDelta, across) != wanted) {
            At(sizeDelta, across) = wanted;
            viewport->SetSizeDelta(sizeDelta);
        }
    }
}

void ScrollRect::ReadFields(const FieldReader& fields) {
    Object* object = nullptr;
    if (fields.Read("content", object)) content_ = object;
    // Cleared before each read so that an earlier reference can't end up in the next slot. Members
    // whose field isn't read keep their value.
    object = nullptr;
    if (fields.Read("viewport", object)) viewport_ = object;
    fields.Read("horizontal", horizontal_);
    fields.Read("vertical", vertical_);
    std::int32_t number = 0;
    if (fields.Read("movementType", number))
        movementType_ = number >= 0 && number <= 2 ? static_cast<MovementType>(number) : MovementType::Elastic;
    fields.Read("elasticity", elasticity_);
    fields.Read("inertia", inertia_);
    fields.Read("decelerationRate", decelerationRate_);
    fields.Read("scrollSensitivity", scrollSensitivity_);
    object = nullptr;
    if (fields.Read("horizontalScrollbar", object)) scrollbars_[0] = object;
    object = nullptr;
    if (fields.Read("verticalScrollbar", object)) scrollbars_[1] = object;
    if (fields.Read("horizontalScrollbarVisibility", number)) visibility_[0] = VisibilityFrom(number);
    if (fields.Read("verticalScrollbarVisibility", number)) visibility_[1] = VisibilityFrom(number);
    fields.Read("horizontalScrollbarSpacing", scrollbarSpacing_[0]);
    fields.Read("verticalScrollbarSpacing", scrollbarSpacing_[1]);
}

// Names and number forms must match ReadFields; enums are written as the integers that it checks
// against 0 to 2.
void ScrollRect::WriteFields(FieldWriter& fields) const {
    fields.Write("content", content_.Get());
    fields.Write("viewport", viewport_.Get());
    fields.Write("horizontal", horizontal_);
    fields.Write("vertical", vertical_);
    fields.Write("movementType", static_cast<std::int32_t>(movementType_));
    fields.Write("elasticity", elasticity_);
    fields.Write("inertia", inertia_);
    fields.Write("decelerationRate", decelerationRate_);
    fields.Write("scrollSensitivity", scrollSensitivity_);
    fields.Write("horizontalScrollbar", scrollbars_[0].Get());
    fields.Write("verticalScrollbar", scrollbars_[1].Get());
    fields.Write("horizontalScrollbarVisibility", static_cast<std::int32_t>(visibility_[0]));
    fields.Write("verticalScrollbarVisibility", static_cast<std::int32_t>(visibility_[1]));
    fields.Write("horizontalScrollbarSpacing", scrollbarSpacing_[0]);
    fields.Write("verticalScrollbarSpacing", scrollbarSpacing_[1]);
}

}  // namespace engine
