#pragma once
// The fades of an area's environment effect, on the effect object "env" + three digits; it also plays
// the set-up of the effect's action script from its pack.

#include "engine/Component.h"
#include "engine/Routine.h"

/// Works on its object's canvas group; fades step 1/30 of full alpha a frame.
class AreaEffectInOut final : public engine::Component {
public:
    static constexpr float FadeStep = 1.0f / 30;

    void EnvEffectOn();
    /// Stops the fade-in and fades out from the alpha now; the object is destroyed at alpha 0.
    void EnvEffectOff();

protected:
    void Start() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
};
