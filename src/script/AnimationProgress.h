#pragma once
// The shared arithmetic of the timed colour and alpha animations.

#include "engine/Math.h"

#include <algorithm>

/// Elapsed over duration, clamped to 0..1; a duration of 0 or less is complete at once.
inline float AnimationProgress(float elapsed, float duration) {
    return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

inline float Lerp(float from, float to, float progress) { return from + (to - from) * progress; }

/// Red, green and blue between the two; alpha is the caller's.
inline engine::Color LerpRgb(engine::Color from, engine::Color to, float progress, float alpha) {
    return {Lerp(from.r, to.r, progress), Lerp(from.g, to.g, progress), Lerp(from.b, to.b, progress), alpha};
}
