#pragma once
// Pushes an enemy back to the right for a few frames with a decaying speed, then removes itself. An
// enemy whose data switches knockback off is never moved.

#include "engine/Component.h"

class EnemyKnockback final : public engine::Component {
public:
    static inline float KnockBackFirstSpeed = 70;
    static inline float AttenuationTime = 1;
    static inline float AttenuationSpeedRate = 0.45f;
    static inline float SubTimeRate = 20;
    static inline float WaitTime = 0.1f;

    /// The running state from the arguments, so that the first step keeps them; without it the first
    /// step takes the statics at full speed.
    void Setup(float firstSpeed, float attenuationTime, float attenuationSpeedRate, float subTimeRate, float waitTime);

    float Speed() const { return v; }

protected:
    void Update() override;

private:
    float v = 0;
    float a = 0;
    float b = 0;
    float timeR = 0;
    float wait = 0;
    float time = -1;
};
