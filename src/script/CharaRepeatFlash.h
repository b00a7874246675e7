#pragma once
// A character that flashes without end: a brighter additive colour and a lower alpha, and back.

#include "engine/Math.h"
#include "script/TvBehaviour.h"

/// Each half takes HalfTime seconds on the animation clock.
class CharaRepeatFlash final : public TvBehaviour {
public:
    static constexpr float HalfTime = 0.4f;
    static constexpr float FlashAlpha = 0.3f;
    static constexpr float FlashAdditive = 0.6f;

protected:
    /// Starts the flash under the tag "NoName".
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine Flash();
    /// An additive-colour animation between the two and an alpha animation to alpha.
    void Fade(engine::Color fromAdditive, engine::Color toAdditive, float alpha);
};
