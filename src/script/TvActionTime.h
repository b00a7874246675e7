#pragma once
// The script clock of one object, shared by every script player on it.

#include "engine/Component.h"

/// Starts at 0 and never resets. Advances by the animation step in the late step, after every
/// per-frame step, so that everything stepped within one frame reads the same value; stands still
/// while disabled.
class TvActionTime final : public engine::Component {
public:
    /// Seconds on the animation clock.
    float FMActionTime() const { return time_; }

protected:
    void LateUpdate() override;

private:
    float time_ = 0;
};
