#pragma once
// A rectangle collider centred on the offset, turned and scaled with its object.

#include "engine/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    /// Local units, before the object's scale.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    Shape2D WorldShape() const override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
