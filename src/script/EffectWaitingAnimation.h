#pragma once
// The waiting animation of the blocking popups as the character manager builds it: the effect
// "e10999" repeating its motion "e10999" at three frames per picture.

#include "content/WaitingAnimationPlacer.h"

#include <cstdint>

class EffectWaitingAnimation final : public WaitingAnimationPlacer {
public:
    static constexpr int32_t EffectId = 10999;
    static constexpr const char* Motion = "e10999";
    static constexpr const char* Material = "DefaultUIMaterial";
    static constexpr int32_t FramesPerPicture = 3;

    /// nullptr while no character manager is registered.
    std::unique_ptr<WaitingAnimation> Place(engine::Object& parent, float motionTime) override;
    engine::Routine Preload() override;
};
