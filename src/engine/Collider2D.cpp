/*
 * Registers a collider with the runtime's physics service while it is live and places its local
 * points in the world for the derived shapes.
 */
#include "engine/Collider2D.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Runtime.h"

namespace engine {

void Collider2D::OnEnable() { GetRuntime().Service<Physics2D>().Add(*this); }

void Collider2D::OnDisable() { GetRuntime().Service<Physics2D>().Remove(*this); }

Vector2 Collider2D::ToWorld(Vector2 local) const {
    // The offset is added before the transform, so it turns and scales with the object. The depth
    // of the result is dropped.
    const Vector3 world = GetObject().TransformPoint({local.x + offset_.x, local.y + offset_.y, 0});
    return {world.x, world.y};
}

void Collider2D::ReadFields(const FieldReader& fields) {
    fields.Read("offset", offset_);
    fields.Read("isTrigger", isTrigger_);
}

void Collider2D::WriteFields(FieldWriter& fields) const {
    fields.Write("offset", offset_);
    fields.Write("isTrigger", isTrigger_);
}

}  // namespace engine
