#pragma once
// Where the primary pointer is, in the world a camera shows.

#include "engine/Camera.h"
#include "engine/Math.h"

/// The screen point (depth 0) through the camera, x and y kept. Without a camera the screen point
/// itself, as on a canvas whose world units are screen pixels.
inline engine::Vector2 PointerWorldPosition(const engine::Camera* camera, engine::Vector2 screenPoint) {
    if (!camera) return screenPoint;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    return {world.x, world.y};
}
