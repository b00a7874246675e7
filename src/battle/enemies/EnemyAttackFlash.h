#pragma once
// Blinks an attacking enemy's body orange twice and fades it back, then removes itself.

#include "engine/Math.h"
#include "script/TvBehaviour.h"

class EnemyAttackFlash final : public TvBehaviour {
public:
    static constexpr engine::Color Orange{0.5f, 0.4f, 0, 0};
    static constexpr float BlinkTime = 0.03f;
    static constexpr float FadeTime = 0.1f;

protected:
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override;

private:
    engine::Routine Flash();
    void ColorTo(engine::Color from, engine::Color to, float time);

    float elapsed_ = 0;  // animation seconds since the start
};
