#pragma once
// The flight of a pickup from the field to its counter: a velocity in units per animation second,
// thinned once a frame by its drag. The vacuum that pulls the pickup adds to the velocity.

#include "engine/Math.h"
#include "script/TvBehaviour.h"

class Drop : public TvBehaviour {
public:
    engine::Vector3 Velocity() const { return velocity; }
    void SetVelocity(engine::Vector3 value) { velocity = value; }
    void AddVelocity(engine::Vector3 value) { velocity = velocity + value; }
    /// Animation seconds flown.
    float ElapsedTime() const { return elapsedTime; }

    /// The part of the velocity taken away each frame (not scaled by the step).
    float AerodynamicDrag = 0;

protected:
    void TvStart() override {}
    void TvUpdate() override;
    void TvDestroy() override {}

    engine::Vector3 velocity{0, 0, 0};
    float elapsedTime = 0;
};

/// The unit vector along v; zero for the zero vector.
inline engine::Vector3 UnitVector(engine::Vector3 v) {
    const float length = v.Magnitude();
    return length > 0 ? v * (1 / length) : engine::Vector3{0, 0, 0};
}
