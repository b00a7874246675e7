/*
 * Turns the raw events of an input source into state that stays fixed for a frame. Each Poll
 * clears what lasted one frame, then applies the events held over from the last frame, then those
 * from the source. The Apply methods return false when an event would hide a change already made
 * this frame, and Poll then keeps that event and all later ones for the next frame. Held states
 * carry over between frames, while the down and up bits, wheel and text start afresh.
 */
#include "engine/Input.h"

#include "engine/FramePhase.h"
#include "engine/InputSource.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Input::Input(Runtime& runtime) : runtime_(runtime) {
    runtime.AddPhaseHook(FramePhase::Input, [this] { Poll(); });
}

// Defined here, where InputSource is a complete type, because the unique_ptr has to delete it.
Input::~Input() = default;

void Input::SetSource(std::unique_ptr<InputSource> source) {
    source_ = std::move(source);
    // Held-over events and ignored fingers belong to the old source; its finger ids could
    // otherwise swallow touches of the new one. The releases queued below go through the next Poll
    // ahead of the new source's events, so readers see ordinary ends and up bits.
    deferred_.clear();
    ignoredFingers_.clear();
    for (const Touch& touch : touches_)
        if (!touch.Finished())
            deferred_.push_back(InputEvent::Pointer(InputEvent::Type::TouchCancel, touch.fingerId, touch.position));
    for (int button = 0; button < MouseButtonCount; ++button)
        if (mouseHeld_[button]) deferred_.push_back(InputEvent::Pointer(InputEvent::Type::MouseUp, button, mousePosition_));
    for (std::size_t key = 0; key < KeyCodeCount; ++key)
        if (keysHeld_[key]) deferred_.push_back(InputEvent::ForKey(InputEvent::Type::KeyUp, static_cast<KeyCode>(key)));
}

// The range is tested first because the bitset's index operator does no checking.
bool Input::MouseButtonHeld(int button) const { return button >= 0 && button < MouseButtonCount && mouseHeld_[button]; }
bool Input::MouseButtonDown(int button) const { return button >= 0 && button < MouseButtonCount && mouseDown_[button]; }
bool Input::MouseButtonUp(int button) const { return button >= 0 && button < MouseButtonCount && mouseUp_[button]; }

void Input::Poll() {
    BeginFrame();
    events_.clear();
    // events_ was just emptied, so the swap puts the held-over events in front and leaves
    // deferred_ empty.
    events_.swap(deferred_);
    if (source_) source_->Poll(events_);
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (Apply(events_[i])) continue;
        // The refused event is kept too, and everything behind it waits even if it concerns
        // another device, so the order is preserved.
        deferred_.assign(events_.begin() + static_cast<std::ptrdiff_t>(i), events_.end());
        break;
    }
}

void Input::BeginFrame() {
    // Finished touches stayed listed for the frame in which they ended and go now. The rest become
    // Stationary, which lets a lift that was waiting on Began go through in this frame.
    std::erase_if(touches_, [](const Touch& touch) { return touch.Finished(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    mouseDown_.reset();
    mouseUp_.reset();
    mouseWheel_ = {};
    keysDown_.reset();
    keysUp_.reset();
    text_.clear();
}

bool Input::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::TouchDown:
        case Type::TouchMove:
        case Type::TouchUp:
        case Type::TouchCancel: return ApplyTouch(event);
        case Type::MouseMove:
            mousePresent_ = true;
            mousePosition_ = event.position;
            return true;
        case Type::MouseDown:
        case Type::MouseUp:
            // The position is taken over only once the button change is accepted, as a refused
            // event is applied again next frame.
            if (!ApplyMouseButton(event.id, event.type == Type::MouseDown)) return false;
            mousePresent_ = true;
            mousePosition_ = event.position;
            return true;
        case Type::MouseWheel:
            mousePresent_ = true;
            mouseWheel_ = mouseWheel_ + event.position;
            return true;
        case Type::KeyDown:
        case Type::KeyUp: return ApplyKey(event.key, event.type == Type::KeyDown);
        case Type::Text: text_ += event.text; return true;
    }
    return true;
}

bool Input::ApplyTouch(const InputEvent& event) {
    using Type = InputEvent::Type;
    const auto ignored = std::find(ignoredFingers_.begin(), ignoredFingers_.end(), event.id);
    if (ignored != ignoredFingers_.end()) {
        if (event.type == Type::TouchUp || event.type == Type::TouchCancel) ignoredFingers_.erase(ignored);
        return true;
    }
    Touch* touch = FindTouch(event.id);
    const bool primary = primaryFinger_ == event.id;

    if (event.type == Type::TouchDown) {
        // A repeated press of a finger that is still down is consumed without effect.
        if (touch) return !touch->Finished();  // a new press of a finger lifted this frame waits
        if (!multiTouch_ && !touches_.empty()) {
            if (!HasActiveTouch()) return false;  // the one touch of this frame lifted: the next one waits
            ignoredFingers_.push_back(event.id);
            return true;
        }
        const bool becomesPrimary = !HasActiveTouch();
        // The left button already went up this frame, so a new simulated press has to wait for
        // that release to be seen.
        if (becomesPrimary && simulateMouse_ && mouseUp_[0]) return false;
        const double now = runtime_.UnscaledTime();
        // The pause runs from the last lift to this press. A lift at 1.0 s and a press at 1.2 s,
        // 10 pixels away, continue the series, so the second tap gets count 2. Cancelled touches
        // leave lastTap_ unchanged.
        const bool series = lastTap_.count > 0 && now - lastTap_.time <= MultiTapSeconds &&
                            Distance(event.position, lastTap_.position) <= MultiTapDistance;
        touches_.push_back({event.id, event.position, {}, TouchPhase::Began, series ? lastTap_.count + 1 : 1});
        if (becomesPrimary) {
            primaryFinger_ = event.id;
            if (simulateMouse_) {
                mousePosition_ = event.position;
                if (!mouseHeld_[0]) mouseDown_[0] = true;
                mouseHeld_[0] = true;
            }
        }
        return true;
    }

    if (!touch) return true;
    if (touch->Finished()) return false;
    // A finger that went down this frame can't end in it, or its Began phase would never be seen.
    if (event.type != Type::TouchMove && touch->phase == TouchPhase::Began) return false;

    // Several moves in a frame add up: from x 10 to 14 to 20 gives a delta of 10.
    touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
    touch->position = event.position;
    if (primary && simulateMouse_) mousePosition_ = event.position;
    if (event.type == Type::TouchMove) {
        // Began is left in place, so a finger that lands and moves in one frame still reports its
        // start.
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
        return true;
    }
    if (event.type == Type::TouchUp) {
        touch->phase = TouchPhase::Ended;
        lastTap_ = {runtime_.UnscaledTime(), touch->position, touch->tapCount};
    } else {
        touch->phase = TouchPhase::Canceled;
    }
    // No remaining finger takes over as primary; the next one is chosen when a finger goes down
    // with no other still active.
    if (primary) {
        primaryFinger_.reset();
        if (simulateMouse_ && mouseHeld_[0]) {
            mouseHeld_[0] = false;
            mouseUp_[0] = true;
        }
    }
    return true;
}

bool Input::ApplyMouseButton(int button, bool down) {
    if (button < 0 || button >= MouseButtonCount) return true;
    // Repeats of the current state are consumed and set no new down or up bit.
    if (mouseHeld_[button] == down) return true;
    // If press and release arrive together, the first frame shows held and down, and the release
    // is refused until the next frame shows up.
    if (down ? mouseUp_[button] : mouseDown_[button]) return false;
    mouseHeld_[button] = down;
    (down ? mouseDown_ : mouseUp_)[button] = true;
    return true;
}

bool Input::ApplyKey(KeyCode key, bool down) {
    const std::size_t index = Index(key);
    if (key == KeyCode::None || index >= KeyCodeCount) return true;
    if (keysHeld_[index] == down) return true;
    if (down ? keysUp_[index] : keysDown_[index]) return false;
    keysHeld_[index] = down;
    (down ? keysDown_ : keysUp_)[index] = true;
    return true;
}

// The pointer is valid only until touches_ next grows or shrinks.
Touch* Input::FindTouch(int fingerId) {
    auto found = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return found == touches_.end() ? nullptr : &*found;
}

bool Input::HasActiveTouch() const {
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return !t.Finished(); });
}

}  // namespace engine
