#pragma once
// A jump of its object along an arc to a world position: a straight line in a time set by the speed,
// with a parabolic height on top whose peak grows with the distance. It removes itself when it lands.

#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>

class JumpArcMover : public engine::Component {
public:
    using EndFunc = std::function<void()>;

    /// Starts the jump afresh from the object's world position; reads Rate. A zero distance keeps the
    /// last height scale and lands at the first update. With removeMoveTweens the object's running tweens
    /// named BattleFieldPort::MoveTweenName stop first.
    void SetTarget(engine::Vector3 target, float speed, bool removeMoveTweens);
    /// The arc's current height above the straight line from start to end, as (0, h, 0).
    engine::Vector3 JumpOffset() const { return m_JumpOffset; }
    /// The jump has landed; the behaviour goes at the end of the frame.
    bool Landed() const { return landed_; }

    /// Factor on the arc's height; set before SetTarget.
    float Rate = 1;
    /// Called once when the jump lands; set after SetTarget.
    EndFunc Func;

protected:
    /// callBeforePlacement: the landing callback runs before the object is put exactly on the target
    /// (else after).
    explicit JumpArcMover(bool callBeforePlacement) : callBeforePlacement_(callBeforePlacement) {}
    void Update() override;

private:
    void EndMove();
    void CallEnd();

    engine::Vector3 start{0, 0, 0};
    engine::Vector3 end{0, 0, 0};
    engine::Vector3 m_JumpOffset{0, 0, 0};
    float time = 0;
    float length = 0;
    float endTime = 0;
    bool landed_ = false;
    bool callBeforePlacement_;
};
