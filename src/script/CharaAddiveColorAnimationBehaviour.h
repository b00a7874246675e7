#pragma once
// Moves an object's additive colour towards a colour over a time, on its body or else its image's
// material, then removes itself; the material keeps the last colour.

#include "engine/Component.h"
#include "engine/Math.h"

/// While it runs the written alpha is 0; only a time of 0 or less writes the end colour's alpha.
/// Advances by the animation step after every per-frame step.
class CharaAddiveColorAnimationBehaviour final : public engine::Component {
public:
    /// From the additive colour now (the body's, else the image material's).
    void setData(engine::Color endColor, float time);
    void setData(engine::Color startColor, engine::Color endColor, float time);

protected:
    void LateUpdate() override;

private:
    engine::Color m_StartColor_;
    engine::Color m_endColor_;
    float m_time_ = 0;
    float m_endTime_ = 0;
};
