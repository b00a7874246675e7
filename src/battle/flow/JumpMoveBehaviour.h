#pragma once
// A jump of its object along an arc to a world position; it removes itself when it lands.

#include "engine/Component.h"
#include "engine/Math.h"
#include "script/BattleFieldPort.h"

#include <functional>

class JumpMoveBehaviour final : public engine::Component {
public:
    using EndFunc = std::function<void()>;

    /// Speeds in units a second.
    static constexpr float JumpDefaultSpeed = BattleFieldPort::JumpDefaultSpeed;
    static constexpr float PcPanelToEnemySpeed = BattleFieldPort::PcPanelToEnemySpeed;
    static constexpr float PcEnemyToPanelSpeed = 2000;
    static constexpr float PcPanelToPanelSpeed = 3000;

    /// Starts the jump afresh from the object's world position; reads Rate. With removeMoveTweens the
    /// object's running tweens named BattleFieldPort::MoveTweenName stop first.
    void SetTarget(engine::Vector3 pos, float speed, bool removeMoveTweens);
    /// The arc's current height above the straight line from start to end, as (0, h, 0).
    engine::Vector3 JumpOffset() const { return m_JumpOffset; }
    /// The jump has landed; the behaviour goes at the end of the frame.
    bool Landed() const { return landed_; }

    /// Factor on the arc's height; set before SetTarget.
    float Rate = 1;
    /// Called once when the jump lands; set after SetTarget.
    EndFunc Func;

protected:
    void Update() override;

private:
    void EndMove();

    engine::Vector3 start{0, 0, 0};
    engine::Vector3 end{0, 0, 0};
    engine::Vector3 m_JumpOffset{0, 0, 0};
    float time = 0;
    float length = 0;
    float endTime = 0;
    bool landed_ = false;
};
