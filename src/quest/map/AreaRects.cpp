/*
 * Treats an area as the union of its children's rectangles, so one hit is enough and an area
 * without rectangles contains nothing.
 */
#include "quest/map/AreaRects.h"

#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace area_rects {

std::vector<engine::Ref<engine::RectTransform>> Collect(const engine::Object& area) {
    std::vector<engine::Ref<engine::RectTransform>> rects;
    for (engine::Object* child : area.Children())
        if (auto* rect = child->GetComponent<engine::RectTransform>()) rects.emplace_back(rect);
    return rects;
}

bool Contains(const std::vector<engine::Ref<engine::RectTransform>>& rects, engine::Vector3 point) {
    for (const auto& ref : rects) {
        const engine::RectTransform* rect = ref.Get();
        if (!rect) continue;
        // Shifts the point into the rectangle's own coordinates: for a child at (100, 50), the
        // point (120, 40) is tested as (20, -10). Rotation and scale of the child play no part.
        const engine::Vector3 local = rect->GetObject().LocalPosition();
        if (rect->LocalRect().Contains({point.x - local.x, point.y - local.y})) return true;
    }
    return false;
}

}  // namespace area_rects
