/*
 * Turns mouse and touch input into pointer events on objects, once in each Input phase. Process
 * first ends pressed touches that have disappeared, then feeds the fingers, or the mouse when
 * there are none, to ProcessPointer, which hit-tests the position and goes on to Press, Drag or
 * Release. Each pointer keeps its own state in pointers_ between frames, while the selection is
 * shared by all of them. Handlers may destroy objects at any step, so targets are held as Ref and
 * fetched again after calls.
 */
#include "engine/EventSystem.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawOrder.h"
#include "engine/ForEachHandler.h"
#include "engine/FramePhase.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Mask.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SelectHandler.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {
namespace {

template <typename... Handlers>
bool Handles(const Component& component) {
    // One matching interface is enough. The dynamic_cast looks across from the component to a
    // handler interface that its concrete class may also implement.
    return ((dynamic_cast<const Handlers*>(&component) != nullptr) || ...) && component.IsActiveAndEnabled();
}

/// The first object at or above `from` with an active, enabled component implementing one of the handlers.
template <typename... Handlers>
Object* FindHandler(Object* from) {
    // Walking up lets a press on a button's label reach the button. A null start skips the loop
    // and yields null.
    for (Object* node = from; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (Handles<Handlers...>(*component)) return node;
    return nullptr;
}

/// Calls every active, enabled handler on the target; a handler that throws is logged and skipped.
template <typename Handler, typename Call>
void Execute(Object* target, Call&& call) {
    if (!target) return;
    // Receivers are collected before any call, because a handler may add or remove components and
    // upset a loop over the target's own list.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->Components())
        if (Handles<Handler>(*component)) receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        // An earlier handler may have destroyed or disabled this one since it was collected.
        if (!component || !component->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& e) {
            // The handler may have destroyed its own component before throwing, so the reference
            // is tested again before the object is named in the log.
            LogHandlerFailure(receiver ? &component->GetObject() : nullptr, "pointer event", e.what());
        }
    }
}

/// Raycast targets in the reverse of draw order.
std::vector<Graphic*> Candidates(const Runtime& runtime) {
    std::vector<Graphic*> graphics = DrawOrder::Graphics(runtime);
    std::erase_if(graphics, [](const Graphic* graphic) { return !graphic->RaycastTarget(); });
    // HitObject relies on this order: its first hit is the one drawn last, on top.
    std::reverse(graphics.begin(), graphics.end());
    return graphics;
}

bool Hits(const Graphic& graphic, Vector2 screen) {
    const RectTransform* rect = graphic.Rect();
    if (!rect) return false;
    const Object& object = graphic.GetObject();
    // The point is mapped through the object's own canvas, and the rectangle, filter and mask
    // tests below all use the mapped point.
    const Vector2 screenPoint = Canvas::ScreenMapOf(object).ToWorld(screen);
    if (!rect->ContainsWorldPoint(screenPoint) || !CanvasGroup::AllowsRaycasts(object)) return false;
    // A single active filter that rejects the point is enough to rule the graphic out; a disabled
    // one has no say.
    for (const auto& component : object.Components())
        if (const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
            filter && component->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(screenPoint))
            return false;
    return Mask::IsPointVisible(object, screenPoint);
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

EventSystem::EventSystem(Runtime& runtime, const Input& input) : runtime_(runtime), input_(input) {
    // The hook captures this, so the event system must stay at its address for as long as the
    // runtime can call it.
    runtime.AddPhaseHook(FramePhase::Input, [this] { Process(); });
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<Graphic*> hits = Candidates(runtime_);
    std::erase_if(hits, [&](const Graphic* graphic) { return !Hits(*graphic, screenPoint); });
    return hits;
}

Object* EventSystem::HitObject(Vector2 screenPoint) {
    for (Graphic* graphic : Candidates(runtime_))
        if (Hits(*graphic, screenPoint)) return &graphic->GetObject();
    return nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto found = pointers_.find(pointerId);
    // For a finger pointerEnter is cleared on release, so a lifted finger no longer counts as over
    // the UI.
    return found != pointers_.end() && found->second.data.pointerEnter;
}

bool EventSystem::IsPointerOverUI() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& entry) { return bool(entry.second.data.pointerEnter); });
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found == pointers_.end() ? nullptr : &found->second.data;
}

void EventSystem::SetSelected(Object* object) {
    // Stops OnDeselect and OnSelect handlers from starting a second change inside the first.
    if (selecting_) {
        Log(LogLevel::Warning, "event system: selection changed while the selection was changing; ignored");
        return;
    }
    if (object == selected_.Get()) return;
    selecting_ = true;
    const Ref<Object> previous = selected_;
    // Set before the handlers run, so OnDeselect already sees the new selection.
    selected_ = object;
    Execute<DeselectHandler>(previous.Get(), [](DeselectHandler& handler) { handler.OnDeselect(); });
    // Read again from selected_, because an OnDeselect handler may have destroyed the new object.
    Execute<SelectHandler>(selected_.Get(), [](SelectHandler& handler) { handler.OnSelect(); });
    selecting_ = false;
}

void EventSystem::Process() {
    // Comes before the choice below so that a finger that vanished as the last touch is still
    // released, even though the mouse branch runs.
    CancelVanishedTouches();
    if (input_.TouchCount() > 0) ProcessTouches();
    else ProcessMouse();
}

void EventSystem::CancelVanishedTouches() {
    const auto& touches = input_.Touches();
    for (auto& entry : pointers_) {
        const int id = entry.first;
        PointerState& state = entry.second;
        if (id == MousePointerId || !state.down) continue;
        if (std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; })) continue;
        // A made-up final frame: last position, no movement, released and canceled. The target
        // gets its pointer-up and any end of drag, but no click.
        ProcessPointer(state, {state.data.position, {}, false, true, true});
    }
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : input_.Touches()) {
        PointerState& state = pointers_[touch.fingerId];
        state.data.pointerId = touch.fingerId;
        ProcessPointer(state, {touch.position, touch.deltaPosition, touch.phase == TouchPhase::Began, touch.Finished(),
                               touch.phase == TouchPhase::Canceled});
    }
}

void EventSystem::ProcessMouse() {
    // Without a mouse of its own (a phone) there is no mouse pointer, only fingers.
    if (!input_.MousePresent()) return;
    PointerState& state = pointers_[MousePointerId];
    state.data.pointerId = MousePointerId;
    const Vector2 position = input_.MousePosition();
    // The delta is worked out before ProcessPointer overwrites the stored position: moving from x
    // = 300 to 310 gives 10.
    ProcessPointer(state, {position, position - state.data.position, input_.MouseButtonDown(0), input_.MouseButtonUp(0)});
    const Vector2 wheel = input_.MouseWheel();
    if (wheel.x == 0 && wheel.y == 0) return;
    // Sent after ProcessPointer, so the wheel goes to what is under the mouse in this frame.
    Execute<ScrollHandler>(FindHandler<ScrollHandler>(state.data.pointerEnter.Get()),
                           [&](ScrollHandler& handler) { handler.OnScroll(state.data, wheel); });
}

void EventSystem::ProcessPointer(PointerState& state, const PointerFrame& frame) {
    PointerEventData& data = state.data;
    data.used = false;
    data.position = frame.position;
    data.delta = frame.delta;
    data.pointerEnter = HitObject(frame.position);
    // Press and release are tested separately, so a tap that begins and ends within one frame runs
    // both and can click.
    if (frame.pressed && !state.down) Press(state, data.pointerEnter.Get());
    if (frame.released) {
        if (state.down) Release(state, data.pointerEnter.Get(), frame.canceled);
        // A lifted finger is over nothing, whereas the mouse goes on hovering.
        if (data.pointerId != MousePointerId) data.pointerEnter = nullptr;
    } else if (state.down) {
        Drag(state);
    }
}

void EventSystem::Press(PointerState& state, Object* hitObject) {
    PointerEventData& data = state.data;
    // Selection and pointer-down handlers may destroy the hit object; the later searches then
    // start from null and find nothing.
    const Ref<Object> hit = hitObject;
    state.down = true;
    data.eligibleForClick = true;
    // Drag also runs in the frame of the press, and the zero delta makes it return at once.
    data.delta = {};
    data.dragging = false;
    data.pressPosition = data.position;

    // A press where nothing is selectable passes null and so clears the selection.
    if (Object* selectable = FindHandler<SelectHandler>(hit.Get()); selectable != CurrentSelected()) SetSelected(selectable);

    Ref<Object> press = FindHandler<PointerDownHandler>(hit.Get());
    if (press) Execute<PointerDownHandler>(press.Get(), [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    else press = FindHandler<PointerClickHandler>(hit.Get());

    const double now = runtime_.UnscaledTime();
    // Uses the previous clickTime, so it must come before the update below. Quick presses on the
    // same object count 1, 2, 3; another object or a longer pause starts again at 1.
    const bool again = press && press == state.lastPress && now - data.clickTime < MultiClickSeconds;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = press;
    // Kept apart from pointerPress, which Release clears, so that the next press can be compared
    // with it.
    state.lastPress = press;

    data.pointerDrag = FindHandler<BeginDragHandler, DragHandler>(hit.Get());
    Execute<InitializePotentialDragHandler>(data.pointerDrag.Get(),
                                            [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(PointerState& state, Object* hitObject, bool canceled) {
    PointerEventData& data = state.data;
    const Ref<Object> hit = hitObject;
    const Ref<Object> press = data.pointerPress;
    state.down = false;
    // Goes to the object that was pressed, even if the pointer has since moved off it.
    Execute<PointerUpHandler>(press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // A canceled touch (taken by the system) never clicks.
    if (!canceled && data.eligibleForClick && press && press.Get() == FindHandler<PointerClickHandler>(hit.Get()))
        Execute<PointerClickHandler>(press.Get(), [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    // Runs after the click and before the resets, so a click handler can still see that a drag
    // took place.
    if (data.dragging) Execute<EndDragHandler>(data.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    data.pointerPress = nullptr;
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerState& state) {
    PointerEventData& data = state.data;
    if (!data.pointerDrag || (data.delta.x == 0 && data.delta.y == 0)) return;
    // Measured from the press position, not per frame, so slow movement adds up. The distance must
    // exceed the threshold: with a threshold of 5, a move of (3, 4) does not start a drag yet.
    if (!data.dragging && Distance(data.pressPosition, data.position) > dragThreshold_) {
        Execute<BeginDragHandler>(data.pointerDrag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // The press gives way to a drag taken by someone else (a list scrolled from one of its buttons):
    // it is released and cannot click. A target that takes both may still click, seeing `dragging`.
    if (data.pointerPress != data.pointerDrag) {
        Execute<PointerUpHandler>(data.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        // Cleared so that Release does not send a second pointer-up.
        data.pointerPress = nullptr;
    }
    // The frame that begins the drag also gets this call, so its movement is not lost.
    Execute<DragHandler>(data.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

}  // namespace engine
