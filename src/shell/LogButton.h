#pragma once
// A button that takes touches only inside a circle around its position, not in the corners of its
// rectangle.

#include "engine/Button.h"
#include "engine/PointerEvents.h"

class LogButton : public engine::Button, public engine::RaycastFilter {
public:
    static constexpr float DefaultRadius = 50;

    /// Screen units (pixels on a screen-space canvas).
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    /// Strictly inside the circle: a point at exactly the radius misses. Assumes a canvas whose world
    /// units are screen pixels, so no camera is asked.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

private:
    float radius_ = DefaultRadius;
};
