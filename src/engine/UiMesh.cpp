/*
 * Appends quads and fans to one vertex list and one index list. Each append offsets its indices by
 * the vertex count it found, so triangles already in the mesh stay valid.
 */
#include "engine/UiMesh.h"

namespace engine {
namespace {

Vector2 MapPoint(Vector2 point, const Rect& from, const Rect& to) {
    const float u = from.width == 0 ? 0 : (point.x - from.x) / from.width;
    const float v = from.height == 0 ? 0 : (point.y - from.y) / from.height;
    return {to.x + u * to.width, to.y + v * to.height};
}

}  // namespace

void UiMesh::AddQuad(const Rect& area, const Rect& uv) {
    AddQuad({UiVertex{{area.x, area.y}, {uv.x, uv.y}}, UiVertex{{area.x, area.YMax()}, {uv.x, uv.YMax()}},
             UiVertex{{area.XMax(), area.YMax()}, {uv.XMax(), uv.YMax()}}, UiVertex{{area.XMax(), area.y}, {uv.XMax(), uv.y}}});
}

void UiMesh::AddQuad(const std::array<UiVertex, 4>& corners) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(first + i);
}

// Fewer than three points add nothing; n points give n - 2 triangles, so five give (0, 1, 2), (0,
// 2, 3) and (0, 3, 4).
void UiMesh::AddFan(const std::vector<Vector2>& points, const Rect& area, const Rect& uv) {
    if (points.size() < 3) return;
    const int first = static_cast<int>(vertices.size());
    for (Vector2 point : points) vertices.push_back({point, MapPoint(point, area, uv)});
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices.push_back(first);
        indices.push_back(first + i);
        indices.push_back(first + i + 1);
    }
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

}  // namespace engine
