/*
 * Finds what the masks on the way from an object up to the root leave visible, as a rectangle for
 * drawing or as a yes or no for one point.
 */
#include "engine/Mask.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

Rect ScreenBounds(const RectTransform& rect) {
    // A rotated rectangle grows here: a 100 by 100 square turned by 45 degrees has bounds of about
    // 141 by 141.
    const auto corners = rect.WorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float xMax = std::min(a.XMax(), b.XMax()), yMax = std::min(a.YMax(), b.YMax());
    // Without the clamp, spans 0 to 10 and 20 to 30 would give a width of -10; they give 0 at x =
    // 20.
    return {x, y, std::max(0.0f, xMax - x), std::max(0.0f, yMax - y)};
}

template <typename Visit>
void ForEachMaskRect(const Object& object, Visit&& visit) {
    // Starts at the object itself, so a mask also clips its own object.
    for (const Object* node = &object; node; node = node->Parent()) {
        const Mask* mask = node->GetComponent<Mask>();
        const auto* rect = node->GetComponent<RectTransform>();
        if (mask && rect && mask->IsActiveAndEnabled()) visit(*rect);
    }
}

}  // namespace

std::optional<Rect> Mask::ClipRect(const Object& object) {
    std::optional<Rect> clip;
    ForEachMaskRect(object, [&](const RectTransform& rect) {
        const Rect bounds = ScreenBounds(rect);
        // The first mask sets the clip and later ones can only shrink it.
        clip = clip ? Intersect(*clip, bounds) : bounds;
    });
    return clip;
}

bool Mask::IsPointVisible(const Object& object, Vector2 screenPoint) {
    bool visible = true;
    // Asks the rectangle itself, not the bounds that ClipRect uses.
    ForEachMaskRect(object, [&](const RectTransform& rect) { visible = visible && rect.ContainsWorldPoint(screenPoint); });
    return visible;
}

void Mask::ReadFields(const FieldReader& fields) { fields.Read("showMaskGraphic", showMaskGraphic_); }

void Mask::WriteFields(FieldWriter& fields) const { fields.Write("showMaskGraphic", showMaskGraphic_); }

}  // namespace engine
