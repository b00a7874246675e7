#pragma once
// An open chain of line segments through local points: it has no inside, so only what crosses or
// touches its lines hits it.

#include "engine/Collider2D.h"

#include <utility>
#include <vector>

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    /// Local units, before the offset and the object's scale.
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }

    Shape2D WorldShape() const override;

    /// "points" is a flat list of coordinates: x0, y0, x1, y1, …
    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
