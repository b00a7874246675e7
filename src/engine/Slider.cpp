/*
 * Keeps a number inside a range and shows it by moving the anchors of a fill and a handle
 * rectangle. Code and pointer input both end in Set, which clamps, stores, redraws and then raises
 * the change event if asked. A drag runs the drawing backwards: screen point to fraction of the
 * area, fraction to value. Loading fields bypasses Set, so it neither redraws nor notifies; SetUp
 * does the first drawing.
 */
#include "engine/Slider.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

RectTransform* RectOf(const Ref<Object>& object) { return object ? object->GetComponent<RectTransform>() : nullptr; }

RectTransform* ParentRect(const RectTransform* rect) {
    const Object* parent = rect ? rect->GetObject().Parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    // Set returns early when the value still fits, yet its place within the new range may have
    // moved, hence the separate redraw below.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(SlideDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(Object* fill) {
    fillRect_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(Object* handle) {
    handleRect_ = handle;
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // NaN would pass through std::clamp and never equal the stored value.
    if (std::isnan(value)) value = minValue_;
    // std::clamp needs its bounds in order, and the range may run downwards, as from 10 to 0.
    value = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(value) : value;
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (minValue_ == maxValue_) return 0;
    // A downward range works too: 7.5 in 10 to 0 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue_ + (maxValue_ - minValue_) * normalized); }

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    // Raised last, so that listeners find the new value stored and drawn.
    if (notify) onValueChanged_.Raise(value_);
}

void Slider::UpdateVisuals() {
    const int axis = SlideAxis(direction_);
    const float position = NormalizedValue();
    if (RectTransform* fill = RectOf(fillRect_)) {
        Vector2 min{0, 0}, max{1, 1};
        // At 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed.
        if (SlideReversed(direction_)) (axis == 0 ? min.x : min.y) = 1 - position;
        else (axis == 0 ? max.x : max.y) = position;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = RectOf(handleRect_)) {
        // Both anchors meet at the value along the slide axis; across it they span the whole
        // parent.
        Vector2 min{0, 0}, max{1, 1};
        const float at = SlideReversed(direction_) ? 1 - position : position;
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(Vector2 screenPoint) {
    RectTransform* area = ParentRect(RectOf(handleRect_));
    if (!area) area = ParentRect(RectOf(fillRect_));
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    const int axis = SlideAxis(direction_);
    const float length = axis == 0 ? area->Size().x : area->Size().y;
    if (length <= 0) return;
    const Vector2 point = PointFromCorner(*area, screenPoint);
    float normalized = std::clamp((axis == 0 ? point.x : point.y) / length, 0.0f, 1.0f);
    // Undoes the mirroring in UpdateVisuals: 50 along a length of 200 is 0.25, reversed 0.75, so
    // 7.5 in 0 to 10, or 8 in whole numbers.
    if (SlideReversed(direction_)) normalized = 1 - normalized;
    SetNormalizedValue(normalized);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) UpdateDrag(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) UpdateDrag(event.position);
}

void Slider::ReadFields(const FieldReader& fields) {
    Selectable::ReadFields(fields);
    fields.Read("minValue", minValue_);
    fields.Read("maxValue", maxValue_);
    fields.Read("wholeNumbers", wholeNumbers_);
    float value = value_;
    // Clamp uses the range and rounding, so those are read first.
    if (fields.Read("value", value)) value_ = Clamp(value);
    std::int32_t direction = 0;
    // A number outside the four directions leaves the current one in place.
    if (fields.Read("direction", direction) && direction >= 0 && direction <= 3)
        direction_ = static_cast<SlideDirection>(direction);
    Object* object = nullptr;
    if (fields.Read("fillRect", object)) fillRect_ = object;
    object = nullptr;
    if (fields.Read("handleRect", object)) handleRect_ = object;
}

void Slider::WriteFields(FieldWriter& fields) const {
    Selectable::WriteFields(fields);
    fields.Write("minValue", minValue_);
    fields.Write("maxValue", maxValue_);
    fields.Write("wholeNumbers", wholeNumbers_);
    fields.Write("value", value_);
    fields.Write("direction", static_cast<std::int32_t>(direction_));
    fields.Write("fillRect", fillRect_.Get());
    fields.Write("handleRect", handleRect_.Get());
}

}  // namespace engine
