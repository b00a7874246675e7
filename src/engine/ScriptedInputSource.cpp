/*
 * Turns scripted calls into input events held in a queue of frames: Add appends to the back frame,
 * NextFrame opens a new back one and Poll empties and drops the front. Finger and mouse positions
 * are remembered across frames, so releases, cancels and button events carry the last position
 * given.
 */
#include "engine/ScriptedInputSource.h"

namespace engine {

using Type = InputEvent::Type;

void ScriptedInputSource::Press(Vector2 position, int fingerId) {
    fingers_[fingerId] = position;
    Add(InputEvent::Pointer(Type::TouchDown, fingerId, position));
}

void ScriptedInputSource::Move(Vector2 position, int fingerId) {
    fingers_[fingerId] = position;
    Add(InputEvent::Pointer(Type::TouchMove, fingerId, position));
}

void ScriptedInputSource::Release(int fingerId) {
    Add(InputEvent::Pointer(Type::TouchUp, fingerId, FingerPosition(fingerId)));
}

void ScriptedInputSource::Cancel(int fingerId) {
    Add(InputEvent::Pointer(Type::TouchCancel, fingerId, FingerPosition(fingerId)));
}

void ScriptedInputSource::MouseMove(Vector2 position) {
    mouse_ = position;
    Add(InputEvent::Pointer(Type::MouseMove, 0, position));
}

void ScriptedInputSource::MouseDown(int button) { Add(InputEvent::Pointer(Type::MouseDown, button, mouse_)); }

void ScriptedInputSource::MouseUp(int button) { Add(InputEvent::Pointer(Type::MouseUp, button, mouse_)); }

void ScriptedInputSource::Wheel(Vector2 delta) { Add(InputEvent::Wheel(delta)); }

void ScriptedInputSource::KeyDown(KeyCode key) { Add(InputEvent::ForKey(Type::KeyDown, key)); }

void ScriptedInputSource::KeyUp(KeyCode key) { Add(InputEvent::ForKey(Type::KeyUp, key)); }

// Leaves the script in the later frame, so calls that follow share a frame with the key's release.
void ScriptedInputSource::KeyPress(KeyCode key) {
    KeyDown(key);
    NextFrame();
    KeyUp(key);
}

void ScriptedInputSource::TypeText(std::string text) { Add(InputEvent::Typed(std::move(text))); }

void ScriptedInputSource::NextFrame() {
    // With nothing queued, the current frame has no entry yet. An empty one goes in first, or the
    // events that follow would reach the next poll instead of the one after it.
    if (frames_.empty()) frames_.emplace_back();
    frames_.emplace_back();
}

void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    if (frames_.empty()) return;
    for (auto& event : frames_.front()) events.push_back(std::move(event));
    frames_.pop_front();
}

void ScriptedInputSource::Add(InputEvent event) {
    if (frames_.empty()) frames_.emplace_back();
    frames_.back().push_back(std::move(event));
}

Vector2 ScriptedInputSource::FingerPosition(int fingerId) const {
    auto found = fingers_.find(fingerId);
    // A finger never pressed or moved gets the default position; entries outlive a release.
    return found == fingers_.end() ? Vector2{} : found->second;
}

}  // namespace engine
