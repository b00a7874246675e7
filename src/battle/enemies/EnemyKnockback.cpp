/*
 * Moves an enemy along x by a speed that shrinks with every step, and destroys this component once
 * that speed is used up.
 */
#include "battle/enemies/EnemyKnockback.h"

#include "battle/enemies/EnemyData.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"

void EnemyKnockback::Setup(float firstSpeed, float attenuationTime, float attenuationSpeedRate, float subTimeRate,
                           float waitTime) {
    v = firstSpeed;
    b = attenuationTime;
    a = attenuationSpeedRate;
    timeR = subTimeRate;
    wait = waitTime;
    time = 0;
}

void EnemyKnockback::Update() {
    // A negative time means Setup has not run yet; Setup puts it at 0.
    if (time < 0) Setup(KnockBackFirstSpeed, AttenuationTime, AttenuationSpeedRate, SubTimeRate, WaitTime);
    if (const auto* data = GetComponent<EnemyData>(); data && !data->IsKnockBack) {
        GetRuntime().Destroy(*this);
        return;
    }
    // The move is per frame; only the wait and the growing loss follow the animation clock.
    if (time >= wait) {
        engine::Object& enemy = GetObject();
        engine::Vector3 position = enemy.LocalPosition();
        position.x += v;
        enemy.SetLocalPosition(position);
        // With the static defaults and time equal to wait, 70 loses 1 + 70 * 0.45 = 32.5, so the
        // next step moves 37.5.
        v -= b + v * a + (time - wait) * timeR;
        if (v <= 0.01f) GetRuntime().Destroy(*this);
    }
    time += TimeUtil::AnimationTimestep();
}
