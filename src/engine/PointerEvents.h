#pragma once
// Pointer events and the handler interfaces the event system calls on components.

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Object;

/// One pointer's state as the event system tracks it (screen pixels, origin bottom-left).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    double clickTime = 0;        ///< unscaled seconds of the last press
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<Object> pointerEnter;    ///< the object under the pointer
    Ref<Object> pointerPress;    ///< the object that took the press
    Ref<Object> pointerDrag;     ///< the object that takes drags; clear it to stop the drag
    bool used = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event, Vector2 scrollDelta) = 0;
};

/// A component that narrows where its object's graphic takes hits (a circular button, say).
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine
