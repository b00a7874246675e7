#pragma once
// One raw event an input source reports: a finger, the mouse, a key or typed text.

#include "engine/KeyCode.h"
#include "engine/Math.h"

#include <string>
#include <utility>

namespace engine {

struct InputEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, MouseWheel, KeyDown, KeyUp, Text };

    Type type = Type::MouseMove;
    /// The finger of a touch event, the button of a mouse event (0 left, 1 right, 2 middle).
    int id = 0;
    /// Screen pixels, origin bottom-left; for MouseWheel the scroll amount (positive y: away from the user).
    Vector2 position;
    KeyCode key = KeyCode::None;
    /// UTF-8 for Text events.
    std::string text;

    /// A touch, mouse-button or mouse-move event.
    static InputEvent Pointer(Type type, int id, Vector2 position) { return {type, id, position, KeyCode::None, {}}; }
    static InputEvent Wheel(Vector2 delta) { return {Type::MouseWheel, 0, delta, KeyCode::None, {}}; }
    static InputEvent ForKey(Type type, KeyCode key) { return {type, 0, {}, key, {}}; }
    static InputEvent Typed(std::string text) { return {Type::Text, 0, {}, KeyCode::None, std::move(text)}; }
};

}  // namespace engine
