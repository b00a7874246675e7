#pragma once
// Tints the red, green and blue of a body's material colour towards a colour over a time, keeping
// whatever alpha the body has, then removes itself.

#include "engine/Component.h"
#include "engine/Math.h"

/// Needs a character body on its object; without one it does nothing. Advances by the animation
/// step after every per-frame step.
class CharaColorAnimationBehaviour final : public engine::Component {
public:
    /// From the body's colour now to the colour (its alpha not read) over time seconds; a time of 0
    /// or less gives the end colour at the first step.
    void setData(engine::Color color, float time);

    /// False: the behaviour stays after its end and holds the end colour.
    bool EndDestroy = true;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void LateUpdate() override;

private:
    engine::Color m_StartColor_;
    engine::Color m_endColor_;
    float m_time_ = 0;
    float m_endTime_ = 0;
};
