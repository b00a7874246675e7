#pragma once
// A background object of the home screen that jolts now and then: each round is a vertical shake
// (one round in eight, on average) or a still pause.

#include "script/TvBehaviour.h"

class MyPageBgShake final : public TvBehaviour {
public:
    static constexpr float JoltHeight = 2;
    static constexpr float JoltTime = 0.4f;
    static constexpr float PauseTime = 1.0f;
    /// A round jolts when the draw from [0, Rounds) is 0.
    static constexpr int32_t Rounds = 8;

protected:
    void TvStart() override {}
    /// Starts the next round once no tween of the object runs.
    void TvUpdate() override;
    void TvDestroy() override {}
};
