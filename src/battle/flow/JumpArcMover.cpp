/*
 * Moves an object to a target by the elapsed fraction of a fixed time and lifts it by a parabola
 * on the way. SetTarget resets the clock and the landed flag, so it can also redirect a running
 * jump. Update places the object until the fraction reaches 1, then EndMove puts it on the target
 * and destroys the mover.
 */
#include "battle/flow/JumpArcMover.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BattleFieldPort.h"
#include "shell/TimeUtil.h"

#include <algorithm>

void JumpArcMover::SetTarget(engine::Vector3 target, float speed, bool removeMoveTweens) {
    engine::Object& object = GetObject();
    if (removeMoveTweens) GetRuntime().Tweens().Stop(object, BattleFieldPort::MoveTweenName);
    const engine::Vector3 from = object.Position();
    const float distance = (target - from).Magnitude();
    if (distance > 0) {
        length = distance * 0.3f;
        endTime = speed > 0 ? distance / speed : 0;
    } else {
        endTime = 0;
    }
    length *= Rate;
    time = 0;
    start = from;
    end = target;
    landed_ = false;
}

void JumpArcMover::Update() {
    if (landed_) return;
    if (endTime < 0.01f) {
        EndMove();
        return;
    }
    const float t = std::clamp(time / endTime, 0.0f, 1.0f);
    const float x = start.x + (end.x - start.x) * t;
    const float y = start.y + (end.y - start.y) * t;
    // The peak, at t = 0.5, is length / 6: a distance of 600 at Rate 1 gives length 180 and a
    // height of 30.
    const float height = (t - 1) * (t * length) / -1.5f;
    m_JumpOffset = {0, height, 0};
    time += TimeUtil::AnimationTimestep();
    engine::Object& object = GetObject();
    object.SetPosition({x, y + height, object.Position().z});
    if (t >= 1) EndMove();
}

void JumpArcMover::EndMove() {
    landed_ = true;
    if (callBeforePlacement_) CallEnd();
    GetObject().SetPosition(end);
    GetRuntime().Destroy(*this);
    // The callback may start the next jump on the same object.
    if (!callBeforePlacement_) CallEnd();
}

void JumpArcMover::CallEnd() {
    // Func is emptied before the call, so a callback that sets a new Func does not have it wiped.
    if (EndFunc func = std::move(Func)) {
        Func = nullptr;
        func();
    }
}
