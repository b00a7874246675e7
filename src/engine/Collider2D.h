#pragma once
// Base of the 2D colliders: a shape placed by its object, known to the runtime's Physics2D while it
// is enabled in an active hierarchy.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Shape2D.h"

namespace engine {

class Collider2D : public Component {
public:
    /// Shifts the shape in the object's local space.
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    /// Triggers report contacts (TriggerHandler); the casts and point queries find both kinds.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    /// The shape in world space for the object's placement now (position, z rotation, scale).
    virtual Shape2D WorldShape() const = 0;
    bool OverlapPoint(Vector2 worldPoint) const { return WorldShape().Contains(worldPoint); }

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void OnEnable() final;
    void OnDisable() final;
    /// A point of the local shape (before the offset) in world space.
    Vector2 ToWorld(Vector2 local) const;

private:
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace engine
