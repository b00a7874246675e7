#include "ui/extensions/RectTransformExtentions.h"

#include "engine/RectTransform.h"

engine::Rect RectTransformExtentions::GetWorldRect(const engine::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}
