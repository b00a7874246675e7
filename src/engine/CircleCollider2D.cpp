/*
 * Gives the circle's world shape, computed afresh from the object's placement on each call, and
 * adds the radius to the fields the base class stores.
 */
#include "engine/CircleCollider2D.h"

#include "engine/Fields.h"
#include "engine/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape2D CircleCollider2D::WorldShape() const {
    const Vector3 scale = GetObject().LossyScale();
    // The absolute values keep a mirrored object's radius positive: radius 0.5 at scale (-3, 2)
    // gives 1.5.
    return {Shape2D::Kind::Circle, {ToWorld({0, 0})}, radius_ * std::max(std::abs(scale.x), std::abs(scale.y))};
}

void CircleCollider2D::ReadFields(const FieldReader& fields) {
    Collider2D::ReadFields(fields);
    fields.Read("radius", radius_);
}

void CircleCollider2D::WriteFields(FieldWriter& fields) const {
    Collider2D::WriteFields(fields);
    fields.Write("radius", radius_);
}

}  // namespace engine
