/*
 * Reads a node's world rectangle from two opposite corners and compares such rectangles axis by
 * axis.
 */
#include "ui/extensions/RectTransformExtentions.h"

#include "engine/RectTransform.h"

#include <algorithm>

engine::Rect RectTransformExtentions::GetWorldRect(const engine::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

bool RectTransformExtentions::Overlaps(engine::Rect a, engine::Rect b) {
    // Put the edges in order whatever the sign: x 10 with width -4 spans 6 to 10.
    const auto low = [](float at, float size) { return std::min(at, at + size); };
    const auto high = [](float at, float size) { return std::max(at, at + size); };
    // Strict comparisons keep rectangles that merely touch apart.
    return high(b.x, b.width) > low(a.x, a.width) && low(b.x, b.width) < high(a.x, a.width) &&
           high(b.y, b.height) > low(a.y, a.height) && low(b.y, b.height) < high(a.y, a.height);
}
