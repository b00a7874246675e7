#pragma once
// Routes pointers (touches, or the mouse without touches) to the handler components of the UI.

#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

#include <map>
#include <vector>

namespace engine {

class Graphic;
class Input;
class Object;
class Runtime;

/// Runs in the input phase after the input poll. A pointer hits the topmost raycast-target graphic
/// under it (reverse draw order, honouring canvas groups and raycast filters); handlers are found
/// on the hit object or bubbling up its parents, and every active, enabled component of the target
/// object that implements the interface receives the event.
class EventSystem {
public:
    static constexpr int MousePointerId = -1;
    static constexpr float DefaultDragThreshold = 10;
    /// Presses of the same target closer together than this (unscaled seconds) count up clickCount.
    static constexpr double MultiClickSeconds = 0.3;

    /// Registers the processing as a hook of the runtime's input phase; add it after the input's.
    EventSystem(Runtime& runtime, const Input& input);

    /// Pixels a press must move before it turns into a drag.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    /// Every graphic a pointer at the screen point would hit, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
    /// Whether the pointer is over a UI object; without an id, whether any pointer is.
    bool IsPointerOverUI(int pointerId) const;
    bool IsPointerOverUI() const;
    /// The state of a pointer seen since the runtime started (nullptr for one never seen).
    const PointerEventData* Pointer(int pointerId) const;

    /// The selected object gets Select and the one it replaces Deselect. A press selects the first
    /// select handler at or above what it hit, or nothing.
    Object* CurrentSelected() const { return selected_.Get(); }
    void SetSelected(Object* object);

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        Ref<Object> lastPress;
    };
    struct PointerFrame {
        Vector2 position;
        Vector2 delta;
        bool pressed = false;
        bool released = false;
        bool canceled = false;
    };

    void Process();
    void CancelVanishedTouches();
    void ProcessTouches();
    void ProcessMouse();
    void ProcessPointer(PointerState& state, const PointerFrame& frame);
    void Press(PointerState& state, Object* hit);
    void Release(PointerState& state, Object* hit, bool canceled);
    void Drag(PointerState& state);
    Object* HitObject(Vector2 screenPoint);

    Runtime& runtime_;
    const Input& input_;
    float dragThreshold_ = DefaultDragThreshold;
    std::map<int, PointerState> pointers_;
    Ref<Object> selected_;
    bool selecting_ = false;
};

}  // namespace engine
