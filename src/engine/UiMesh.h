#pragma once
// Triangles of a drawn UI element in its object's local units, with texture coordinates.

#include "engine/Asset.h"
#include "engine/Math.h"

#include <vector>

namespace engine {

struct UiVertex {
    Vector2 position;
    Vector2 uv;  ///< 0..1 of the texture, origin bottom-left
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  ///< three per triangle

    /// Appends a rectangle whose texture coordinates span uv.
    void AddQuad(const Rect& area, const Rect& uv);
    /// Appends a triangle fan around the first point; texture coordinates follow the positions
    /// linearly from area to uv.
    void AddFan(const std::vector<Vector2>& points, const Rect& area, const Rect& uv);
    bool Empty() const { return indices.empty(); }
};

}  // namespace engine
