/*
 * Gives the collision system an open chain of points as a world-space polyline, and stores those
 * points as one flat list of coordinates.
 */
#include "engine/EdgeCollider2D.h"

#include "engine/Fields.h"

namespace engine {

Shape2D EdgeCollider2D::WorldShape() const {
    Shape2D shape{Shape2D::Kind::Polyline, {}, 0};
    shape.points.reserve(points_.size());
    // The order is kept because neighbouring points form the segments.
    for (Vector2 point : points_) shape.points.push_back(ToWorld(point));
    return shape;
}

void EdgeCollider2D::ReadFields(const FieldReader& fields) {
    Collider2D::ReadFields(fields);
    std::vector<float> coordinates;
    // A missing or odd-length list leaves the current points untouched, so half a pair never
    // becomes a point.
    if (!fields.Read("points", coordinates) || coordinates.size() % 2 != 0) return;
    points_.clear();
    for (std::size_t i = 0; i < coordinates.size(); i += 2) points_.push_back({coordinates[i], coordinates[i + 1]});
}

void EdgeCollider2D::WriteFields(FieldWriter& fields) const {
    Collider2D::WriteFields(fields);
    std::vector<float> coordinates;
    for (Vector2 point : points_) {
        coordinates.push_back(point.x);
        coordinates.push_back(point.y);
    }
    fields.Write("points", coordinates);
}

}  // namespace engine
