#pragma once
// One collider met by a segment cast.

#include "engine/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;        ///< where the segment enters the collider (its start when it starts inside)
    float distance = 0;   ///< from the segment's start to point, world units
    float fraction = 0;   ///< distance over the segment's length
};

}  // namespace engine
