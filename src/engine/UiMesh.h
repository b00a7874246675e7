#pragma once
// Triangles in an object's local units, with texture coordinates and colours: what UI graphics draw,
// and what a mesh renderer holds.

#include "engine/Asset.h"
#include "engine/Math.h"

#include <array>
#include <vector>

namespace engine {

struct UiVertex {
    Vector2 position;
    Vector2 uv;   ///< 0..1 of the texture, origin bottom-left
    Vector2 uv1{};  ///< a second set for shaders that sample another texture in step (a mask)
    Color color = Color::White();  ///< multiplies the graphic's colour at this corner
    float z = 0;  ///< depth in local units; drawing ignores it (triangles are drawn in index order)
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  ///< three per triangle

    /// Appends a rectangle whose texture coordinates span uv.
    void AddQuad(const Rect& area, const Rect& uv);
    /// Appends four corners as two triangles (0, 1, 2) and (2, 3, 0): bottom-left, top-left,
    /// top-right, bottom-right for a quad that faces the screen.
    void AddQuad(const std::array<UiVertex, 4>& corners);
    /// Appends a triangle fan around the first point; texture coordinates follow the positions
    /// linearly from area to uv.
    void AddFan(const std::vector<Vector2>& points, const Rect& area, const Rect& uv);
    void Clear();
    bool Empty() const { return indices.empty(); }
};

}  // namespace engine
