#pragma once
// A 2D collider's shape in world units, and the geometry that point, segment and trigger queries need.

#include "engine/Math.h"

#include <optional>
#include <vector>

namespace engine {

struct Shape2D {
    enum class Kind {
        Polygon,   ///< closed outline of points; its inside belongs to the shape
        Polyline,  ///< open chain of segments through the points, no inside
        Circle,    ///< centre points[0], radius
    };

    Kind kind = Kind::Polygon;
    std::vector<Vector2> points;
    float radius = 0;

    /// Points on the outline count as inside.
    bool Contains(Vector2 point) const;
    /// Touching counts as overlapping.
    bool Overlaps(const Shape2D& other) const;
    /// The fraction in [0, 1] along start→end at which the segment first touches the shape: 0 when
    /// start lies in it, nothing when the segment misses it.
    std::optional<float> SegmentEntry(Vector2 start, Vector2 end) const;
};

}  // namespace engine
