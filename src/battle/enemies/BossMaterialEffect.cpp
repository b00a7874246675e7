/*
 * Writes one material value a frame from a clock that Setup resets, so a fade of positive duration
 * shows its exact start value first.
 */
#include "battle/enemies/BossMaterialEffect.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodySkeleton.h"
#include "shell/TimeUtil.h"

#include <algorithm>

void BossMaterialEffect::Setup(float start, float end, float duration, const std::string& color) {
    start_ = start;
    end_ = end;
    duration_ = duration;
    time_ = 0;
    if (auto* body = GetComponent<CharacterBodySkeleton>())
        body->SetMaterialNameColor("_EndColor", color == "black" ? engine::Color::Black() : engine::Color::White());
}

void BossMaterialEffect::LateUpdate() {
    auto* body = GetComponent<CharacterBodySkeleton>();
    // Tested before the clock steps, so the closing frame writes end_ itself; fading 0 to 0.3 over
    // 1, time 0.5 writes 0.15.
    if (time_ >= duration_) {
        if (body) body->SetMaterialFloat("_FIX", end_);
        GetRuntime().Destroy(*this);
        return;
    }
    const float fraction = duration_ > 0 ? std::clamp(time_ / duration_, 0.0f, 1.0f) : 1.0f;
    if (body) body->SetMaterialFloat("_FIX", start_ + (end_ - start_) * fraction);
    time_ += TimeUtil::AnimationTimestep();
}
