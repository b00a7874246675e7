#pragma once
// The bounce of a drop that pops out of a defeated enemy: fixed steps without a time step, as many a
// frame as the rounded animation time scale, so the arc is the same at every battle speed.

#include "engine/Math.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <functional>

class DropBound final : public TvBehaviour {
public:
    /// Each velocity component drawn between the two bounds (both included); the ground line is the
    /// object's local height now.
    void Setup(engine::Vector3 minVelosity, engine::Vector3 maxVelocity, float aerodynamicDrag,
               float coefficientOfRebound, std::function<void()> end);
    /// Stops (true) or restarts the motion of the object's body; the physics go on.
    void Pause(bool flag);
    float BoundLineY() const { return m_BoundLineY; }
    void SetBoundLineY(float y) { m_BoundLineY = y; }

    /// Displacement per physics step.
    engine::Vector3 Velocity{0, 0, 0};
    engine::Vector3 Gravity{0, -1.5f, 0};
    /// The part of the velocity kept each step.
    float AerodynamicDrag = 0.98f;
    float CoefficientOfRebound = 0.7f;
    /// At the end: remove the whole object once its tweens are done (true) or only this behaviour.
    bool IsDestroy = true;
    int32_t MaxBoundCount = 2;
    int32_t m_BoundCount = 0;
    /// Runs once, when the drop ends.
    std::function<void()> EndFunc;

protected:
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    /// Destroys the object once no tween runs on it.
    engine::Routine CheckEnd();
    void PlayMotion(const char* motionName);
    /// One physics step.
    void StepOnce();

    float m_BoundLineY = 0;
    bool removing_ = false;
};
