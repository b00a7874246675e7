#pragma once
// Marks an object as holding its alpha until its script clock has passed an end time.

#include "engine/Component.h"

/// Tested after every per-frame step; removes itself once the object's script clock is past the
/// end, or when the object has no script clock.
class KeepAlphaBehaviour final : public engine::Component {
public:
    /// The end is the script clock now plus time (the object gets a clock when it has none); the
    /// alpha is not read.
    void Setup(float alpha, float time);
    /// Seconds on the script clock.
    float End() const { return m_End_; }

protected:
    void LateUpdate() override;

private:
    float m_End_ = 0;
};
