#pragma once
// A button that also reports pointer-down, pointer-up and long presses, and hands drags on to the
// scroll views around it so that a list of such buttons still scrolls under the finger.

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

class ButtonExtra : public engine::Button,
                    public engine::BeginDragHandler,
                    public engine::DragHandler,
                    public engine::EndDragHandler {
public:
    /// Seconds a press must be held, on the real-time clock.
    static constexpr float LongPressTime = 0.4f;
    /// The master game constant holding how far (pixels) a long press may wander from its press point.
    static constexpr const char* LongTouchLengthKey = "LONG_TOUCH_LENGTH";

    /// Raised on every pointer-down and pointer-up, interactable or not.
    engine::Event<>& onPointerDown() { return onPointerDown_; }
    engine::Event<>& onPointerUp() { return onPointerUp_; }
    /// Raised at most once per press.
    engine::Event<>& onLongPress() { return onLongPress_; }

    /// Whether a press is being watched for a long press.
    bool IsWatchingLongPress() const { return pointerEventDataForLongPress_ != nullptr; }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    /// Dropped when the press turned into a drag inside a scroll view.
    void OnPointerClick(engine::PointerEventData& event) override;
    /// Passed on to every scroll view on this object and its ancestors, nearest first.
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void updateLonpPressCheck();
    bool InsideScrollView() const;

    engine::Event<> onPointerDown_;
    engine::Event<> onPointerUp_;
    engine::Event<> onLongPress_;
    /// The event system's record of the watched press; it outlives the press.
    engine::PointerEventData* pointerEventDataForLongPress_ = nullptr;
};
