#pragma once
// Fades an object's alpha to a value over a time, on the body's material colour and on its canvas
// group or else its image's material, then removes itself.

#include "engine/Component.h"

#include <functional>

/// Advances by the animation step after every per-frame step; stands still while disabled.
class CharaAlphaAnimationBehaviour final : public engine::Component {
public:
    /// From the current alpha (the canvas group's, else the body's material colour, else the image
    /// colour) to alpha over time seconds; a time of 0 or less applies the end alpha at once. The
    /// callback runs once, at the first step that reaches the end.
    void setData(float alpha, float time, std::function<void()> callback);

    /// False: the behaviour stays after its end and writes the end alpha in every frame.
    bool EndDestroy = true;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void LateUpdate() override;

private:
    void Apply(float alpha);

    float m_StartAlpha_ = 0;
    float m_endAlpha_ = 0;
    float m_time_ = 0;
    float m_endTime_ = 0;
    std::function<void()> Action_;
};
