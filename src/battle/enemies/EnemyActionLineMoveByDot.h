#pragma once
// An enemy's change of lanes, a step of height every frame: now and then, from x 300 on or at its stop
// line, it tries and, by chance, walks up or down to one of the two other lanes while it stands in x.

#include "engine/Component.h"

#include <cstdint>

class EnemyActionLineMoveByDot final : public engine::Component {
public:
    /// Lane changes are tried only left of this, or at the stop line.
    static constexpr float MoveLine = 300;
    /// No try while the attack wait is at least this full.
    static constexpr float AttackWaitLimit = 0.9f;

    /// The bounds in seconds of the time between tries and the chance in percent that a try changes lanes.
    void Setup(float intervalMin, float intervalMax, int32_t prob);

    bool IsMove() const { return m_Move; }
    bool IsMoveUp() const { return m_Add > 0; }
    bool IsMoveDown() const { return m_Add < 0; }

    float m_IntervalMin = 0;
    float m_IntervalMax = 0;
    float m_Prob = 0;
    /// The height added each frame: above 0 while moving up a lane, below 0 while moving down.
    float m_Add = 0;
    /// The enemy's walking speed, taken when first stepped: the height step of a change.
    float Speed = 1;

protected:
    void Start() override;
    void Update() override;

private:
    void NextInterval();
    /// Starts a change to one of the two other lanes; a step of 0 (a standing enemy) would never arrive.
    bool TryMove();

    bool m_Move = false;
    float m_Time = 0;
    float m_NextTime = 0;
    float m_NextY = 0;
};
