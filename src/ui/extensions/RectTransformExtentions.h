#pragma once
// The world rectangle of a UI node, with which scrolling lists decide what lies in their viewport.

#include "engine/Asset.h"

namespace engine { class RectTransform; }

class RectTransformExtentions {
public:
    /// x, y of the bottom-left world corner; width and height as the top-right corner minus it, so
    /// a node turned by 180 degrees has a negative width and height.
    static engine::Rect GetWorldRect(const engine::RectTransform& rect);
    /// Whether the two world rectangles share an area, either possibly of negative width or height;
    /// rectangles that only touch along an edge or at a corner do not overlap.
    static bool Overlaps(engine::Rect a, engine::Rect b);
};
