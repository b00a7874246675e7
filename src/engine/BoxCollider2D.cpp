/*
 * Builds the box as a four-corner polygon around the local origin, leaving placement to ToWorld,
 * and stores its size after the base collider's fields.
 */
#include "engine/BoxCollider2D.h"

#include "engine/Fields.h"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
    const float hx = size_.x / 2, hy = size_.y / 2;
    // Size (2, 1) gives corners from (-1, -0.5) round to (-1, 0.5).
    return {Shape2D::Kind::Polygon,
            {ToWorld({-hx, -hy}), ToWorld({hx, -hy}), ToWorld({hx, hy}), ToWorld({-hx, hy})}, 0};
}

void BoxCollider2D::ReadFields(const FieldReader& fields) {
    Collider2D::ReadFields(fields);
    fields.Read("size", size_);
}

void BoxCollider2D::WriteFields(FieldWriter& fields) const {
    Collider2D::WriteFields(fields);
    fields.Write("size", size_);
}

}  // namespace engine
