#pragma once
// A while in which enemy hits pass over a party member (after the tutorial revival, a member swapped in
// for a dead one, the continue): the body blinks faded and white, faster as the time runs out, and the
// behaviour removes itself at the end.

#include "engine/Math.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

class PcNoDamage final : public TvBehaviour {
public:
    static constexpr float BlinkTime = 0.08f;
    static constexpr float BlinkMinTime = 0.06f;
    static constexpr engine::Color FadedColor{1, 1, 1, 0.3f};

    /// Call right after adding the behaviour.
    void Setup(float seconds);
    float TimeLeft() const { return m_time; }

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine Blink();
    void SetBodyColor(engine::Color color);

    float m_time = 0;
    float m_max = 0;
};
