#pragma once
// A slider: a value between a minimum and a maximum, set by code or by dragging along its rect.

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

/// The fill rectangle is anchored from the start end to the value; the handle is anchored at the
/// value. Both are children of the areas they move in.
class Slider : public Selectable, public DragHandler {
public:
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    SlideDirection Direction() const { return direction_; }
    void SetDirection(SlideDirection direction);

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    void SetFillRect(Object* fill);
    void SetHandleRect(Object* handle);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void SetUp() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(Vector2 screenPoint);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<Object> fillRect_;
    Ref<Object> handleRect_;
    Event<float> onValueChanged_;
};

}  // namespace engine
