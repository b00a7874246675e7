#pragma once
// The drawing order of the system layer a scenario object lies in, which its own canvases are
// raised by so that they keep their order above the screen under them.

#include <cstdint>
#include <optional>

namespace engine {
class Object;
}

/// The order the canvas of "SystemCanvas" is drawn in, when the object is that object or lies under
/// it; none otherwise, or when it has no canvas.
std::optional<std::int32_t> SystemCanvasOrder(const engine::Object& object);
