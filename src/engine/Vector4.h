#pragma once
// A four-component vector, as shader properties hold them (colours and vectors share the storage).

#include "engine/Math.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(Vector4, Vector4) = default;

    static Vector4 FromColor(Color color) { return {color.r, color.g, color.b, color.a}; }
    Color ToColor() const { return {x, y, z, w}; }
};

}  // namespace engine
