#pragma once
// A scrollbar: a handle whose length is the visible share (size) and whose place is the value.

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

/// The handle is anchored inside its parent (the sliding area); value and size are 0..1.
class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler {
public:
    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return size_; }
    void SetSize(float size);
    /// 0 or 1: continuous; otherwise the value snaps to that many steps.
    std::int32_t NumberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(std::int32_t steps);
    SlideDirection Direction() const { return direction_; }
    void SetDirection(SlideDirection direction);
    void SetHandleRect(Object* handle);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void SetUp() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    RectTransform* Handle() const;
    RectTransform* Container() const;

    float value_ = 0;
    float size_ = 0.2f;
    std::int32_t numberOfSteps_ = 0;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<Object> handleRect_;
    Vector2 dragOffset_;
    Event<float> onValueChanged_;
};

}  // namespace engine
