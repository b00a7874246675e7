#include "shell/ButtonExtra.h"

#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"

#include <cmath>
#include <vector>

namespace {

/// The scroll views on the object and its ancestors, nearest first.
std::vector<engine::ScrollRect*> ScrollViewsFrom(const engine::Object* object) {
    std::vector<engine::ScrollRect*> found;
    for (; object; object = object->Parent())
        for (engine::ScrollRect* scroll : object->GetComponents<engine::ScrollRect>()) found.push_back(scroll);
    return found;
}

/// Before the master tables are read (the title screen) the constant is missing: no movement is allowed
/// then, rather than failing every frame of a press.
float LongTouchLength() {
    const auto found = MasterData::gameConstant().find(ButtonExtra::LongTouchLengthKey);
    return found == MasterData::gameConstant().end() ? 0.0f : static_cast<float>(found->second->GetInt());
}

}  // namespace

void ButtonExtra::OnPointerDown(engine::PointerEventData& event) {
    Button::OnPointerDown(event);
    onPointerDown_.Raise();
    pointerEventDataForLongPress_ = &event;
}

void ButtonExtra::OnPointerUp(engine::PointerEventData& event) {
    Button::OnPointerUp(event);
    onPointerUp_.Raise();
    pointerEventDataForLongPress_ = nullptr;
}

void ButtonExtra::OnPointerClick(engine::PointerEventData& event) {
    if (event.dragging && InsideScrollView()) return;
    Button::OnPointerClick(event);
}

void ButtonExtra::OnBeginDrag(engine::PointerEventData& event) {
    for (engine::ScrollRect* scroll : ScrollViewsFrom(&GetObject())) scroll->OnBeginDrag(event);
}

void ButtonExtra::OnDrag(engine::PointerEventData& event) {
    for (engine::ScrollRect* scroll : ScrollViewsFrom(&GetObject())) scroll->OnDrag(event);
}

void ButtonExtra::OnEndDrag(engine::PointerEventData& event) {
    for (engine::ScrollRect* scroll : ScrollViewsFrom(&GetObject())) scroll->OnEndDrag(event);
}

void ButtonExtra::Update() { updateLonpPressCheck(); }

void ButtonExtra::OnDisable() {
    Button::OnDisable();
    // A disabled button gets no pointer-up, so the press would stay watched with stale positions.
    pointerEventDataForLongPress_ = nullptr;
}

void ButtonExtra::updateLonpPressCheck() {
    engine::PointerEventData* event = pointerEventDataForLongPress_;
    if (!event || !IsInteractable()) return;
    const float tolerance = LongTouchLength();
    const engine::Vector2 moved = event->position - event->pressPosition;
    if (std::hypot(moved.x, moved.y) > tolerance) {
        pointerEventDataForLongPress_ = nullptr;
        return;
    }
    // The press time is on the engine's unscaled clock, so the hold is measured on the same clock.
    if (GetRuntime().UnscaledTime() <= event->clickTime + LongPressTime) return;
    pointerEventDataForLongPress_ = nullptr;
    onLongPress_.Raise();
    // A drag already under way is ended, so the scroll views behind do not stay in mid-drag.
    if (event->dragging && event->pointerDrag == &GetObject()) OnEndDrag(*event);
    event->pointerDrag = nullptr;
}

bool ButtonExtra::InsideScrollView() const {
    const engine::Object* parent = GetObject().Parent();
    return parent && parent->GetComponentInParent<engine::ScrollRect>();
}
