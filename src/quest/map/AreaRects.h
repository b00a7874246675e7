#pragma once
// The child rectangles that together make up one area of the world map, and the test whether a point
// of the map's content lies in one of them.

#include "engine/Math.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace area_rects {

/// The rect transforms of the object's direct children, in child order.
std::vector<engine::Ref<engine::RectTransform>> Collect(const engine::Object& area);
/// Whether the point, taken relative to a rectangle's local position in x and y, lies in that
/// rectangle's local rect; rectangles gone since they were collected count for nothing.
bool Contains(const std::vector<engine::Ref<engine::RectTransform>>& rects, engine::Vector3 point);

}  // namespace area_rects
