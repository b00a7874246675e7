#pragma once
// A circle collider centred on the offset; its radius grows with the larger of the object's x and y
// scales, so it stays a circle.

#include "engine/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    /// Local units, before the object's scale.
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    Shape2D WorldShape() const override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
