/*
 * Turns drags on a handle into a value between 0 and 1 and places the handle to match. A drag
 * passes through SetValue to Set, which clamps and snaps the value, moves the handle and then
 * raises the event. The handle is placed by its anchors alone, so its parent is both the sliding
 * area and the frame in which the pointer is measured. OnBeginDrag must run before OnDrag, which
 * relies on the grip offset stored there.
 */
#include "engine/Scrollbar.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN becomes 0 because std::clamp would pass it through.
float Clamp01(float value) { return std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f); }
float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* Scrollbar::Handle() const { return handleRect_ ? handleRect_->GetComponent<RectTransform>() : nullptr; }

RectTransform* Scrollbar::Container() const {
    const RectTransform* handle = Handle();
    const Object* parent = handle ? handle->GetObject().Parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void Scrollbar::SetSize(float size) {
    size_ = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(std::int32_t steps) {
    numberOfSteps_ = std::max(0, steps);
    // Snaps the present value to the new steps and notifies if that moves it: 0.4 with 3 steps
    // becomes 0.5.
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(SlideDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(Object* handle) {
    handleRect_ = handle;
    UpdateVisuals();
}

float Scrollbar::Clamp(float value) const {
    value = Clamp01(value);
    // Both ends count as steps, so 5 steps lie 0.25 apart and 0.4 snaps to 0.5. One step is
    // excluded, since it would divide by zero.
    if (numberOfSteps_ > 1) value = std::round(value * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    return value;
}

void Scrollbar::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // Compares after snapping, so a drag within one step raises nothing.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged_.Raise(value_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = Handle();
    if (!handle) return;
    const int axis = SlideAxis(direction_);
    // The handle travels only the room it leaves free. Value 0.25 and size 0.2 give anchors 0.2 to
    // 0.4, or 0.6 to 0.8 when reversed.
    const float movement = value_ * (1 - size_);
    Vector2 min{0, 0}, max{1, 1};
    if (SlideReversed(direction_)) {
        AxisOf(min, axis) = 1 - movement - size_;
        AxisOf(max, axis) = 1 - movement;
    } else {
        AxisOf(min, axis) = movement;
        AxisOf(max, axis) = movement + size_;
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(PointerEventData& event) {
    // Cleared first, so a press outside the handle centres it on the pointer.
    dragOffset_ = {};
    RectTransform* handle = Handle();
    if (!IsInteractable() || !handle) return;
    // Grabbing the handle off-centre keeps that grip point under the pointer.
    if (handle->ContainsWorldPoint(event.pressPosition)) {
        const Vector2 grip = PointFromCorner(*handle, event.pressPosition);
        const Vector2 size = handle->Size();
        dragOffset_ = {grip.x - size.x / 2, grip.y - size.y / 2};
    }
}

void Scrollbar::OnDrag(PointerEventData& event) {
    RectTransform* container = Container();
    RectTransform* handle = Handle();
    if (!IsInteractable() || !container || !handle) return;
    const int axis = SlideAxis(direction_);
    Vector2 point = PointFromCorner(*container, event.position);
    Vector2 handleSize = handle->Size();
    Vector2 containerSize = container->Size();
    // The handle's near edge. With a container of 200, size 0.2, a handle of 40 and the pointer at
    // 100, it is 80 of 160 free, so the value is 0.5.
    const float corner = AxisOf(point, axis) - AxisOf(dragOffset_, axis) - AxisOf(handleSize, axis) / 2;
    const float remaining = AxisOf(containerSize, axis) * (1 - size_);
    // A handle that fills the area has nowhere to go, and the division below needs a positive
    // length.
    if (remaining <= 0) return;
    const float value = corner / remaining;
    SetValue(SlideReversed(direction_) ? 1 - value : value);
}

// Stores the fields directly, raising no event and leaving the handle to SetUp.
void Scrollbar::ReadFields(const FieldReader& fields) {
    Selectable::ReadFields(fields);
    float number = value_;
    if (fields.Read("value", number)) value_ = Clamp01(number);
    number = size_;
    if (fields.Read("size", number)) size_ = Clamp01(number);
    std::int32_t integer = 0;
    if (fields.Read("numberOfSteps", integer)) numberOfSteps_ = std::max(0, integer);
    if (fields.Read("direction", integer) && integer >= 0 && integer <= 3) direction_ = static_cast<SlideDirection>(integer);
    Object* object = nullptr;
    if (fields.Read("handleRect", object)) handleRect_ = object;
}

void Scrollbar::WriteFields(FieldWriter& fields) const {
    Selectable::WriteFields(fields);
    fields.Write("value", value_);
    fields.Write("size", size_);
    fields.Write("numberOfSteps", numberOfSteps_);
    fields.Write("direction", static_cast<std::int32_t>(direction_));
    fields.Write("handleRect", handleRect_.Get());
}

}  // namespace engine
