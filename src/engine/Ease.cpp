/*
 * Maps ease names to enum values and back, and computes the eased fraction for a point in time.
 * EvaluateEase clamps t and then picks the curve: many families run through Tweeny by way of Unit,
 * while the expo, elastic, spring and punch curves are computed by the helpers here. The Names
 * table ties text to the enumeration purely by position.
 */
#include "engine/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The order must match the enumeration, since both lookups treat a position as the value.
constexpr std::array<std::string_view, 33> Names{
    "easeInQuad", "easeOutQuad", "easeInOutQuad",
    "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInSine", "easeOutSine", "easeInOutSine",
    "easeInExpo", "easeOutExpo", "easeInOutExpo",
    "easeInCirc", "easeOutCirc", "easeInOutCirc",
    "linear", "spring",
    "easeInBounce", "easeOutBounce", "easeInOutBounce",
    "easeInBack", "easeOutBack", "easeInOutBack",
    "easeInElastic", "easeOutElastic", "easeInOutElastic",
    "punch",
};
// This relies on punch staying the last value. It catches a missing or extra name but not two
// swapped ones.
static_assert(Names.size() == static_cast<std::size_t>(Ease::punch) + 1);

constexpr float Pi = std::numbers::pi_v<float>;

template <typename Curve>
float Unit(const Curve& curve, float t) {
    // Running the curve from 0 to 1 makes its result the eased fraction itself.
    return curve.run(t, 0.0f, 1.0f);
}

// The out and in-out forms of a Penner family follow from its in form.
template <typename In>
float Out(In in, float t) {
    // The in curve turned about the centre: with ExpoIn and t = 0.9 it gives 1 - 2^-9, about
    // 0.998.
    return 1 - in(1 - t);
}

template <typename In>
float InOut(In in, float t) {
    // Each half plays the in curve at double speed and half height. With ExpoIn, t = 0.25 gives
    // 2^-5 / 2, about 0.016, and t = 0.75 gives 1 minus that. The halves meet at 0.5 because in(1)
    // is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Tweeny's expo and elastic curves miss the exact ends (expo is 2^-10 off at one end, elastic snaps
// to the end from t = 0.999), so these two families are ours.
float ExpoIn(float t) {
    // The power alone would give 2^-10 at t = 0, hence the separate case; at t = 1 it is exactly
    // 1.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float Elastic(float t, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The swing doubles with every 0.1 of t, and period is the length of one swing in units of t.
    // The period / 4 shift puts the sine at -1 when t = 1, so the curve arrives at 1 on a peak.
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * Pi / period);
}

float ElasticIn(float t) { return Elastic(t, 0.3f); }

// The in-out form swings more slowly than the one-sided ones.
float ElasticInSlow(float t) { return Elastic(t, 0.45f); }

float Spring(float t) {
    // The sine term vanishes at both ends, leaving 0 at t = 0 and 1 at t = 1. In between the curve
    // passes its target: t = 0.5 already gives about 1.05. Beyond t = 1 pow would get a negative
    // base, so the caller's clamp matters.
    return (std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

// A decaying shake about the start value that settles back on it.
float Punch(float t) {
    // The sine is not zero at t = 1, so the end is set by hand to return exactly to the start.
    if (t <= 0 || t >= 1) return 0;
    return std::exp2(-10 * t) * std::sin(2 * Pi * t / 0.3f);
}

}  // namespace

std::optional<Ease> EaseFromName(std::string_view name) {
    const auto found = std::find(Names.begin(), Names.end(), name);
    if (found == Names.end()) return std::nullopt;
    // The offset of the match in the table is the enum value.
    return static_cast<Ease>(found - Names.begin());
}

std::span<const std::string_view> EaseNames() { return Names; }

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    // A value outside the table is named linear, in step with what EvaluateEase returns for it.
    return index < Names.size() ? Names[index] : Names[static_cast<std::size_t>(Ease::linear)];
}

float EvaluateEase(Ease ease, float t) {
    using tweeny::easing;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::easeInQuad: return Unit(easing::quadraticIn, t);
    case Ease::easeOutQuad: return Unit(easing::quadraticOut, t);
    case Ease::easeInOutQuad: return Unit(easing::quadraticInOut, t);
    case Ease::easeInCubic: return Unit(easing::cubicIn, t);
    case Ease::easeOutCubic: return Unit(easing::cubicOut, t);
    case Ease::easeInOutCubic: return Unit(easing::cubicInOut, t);
    case Ease::easeInQuart: return Unit(easing::quarticIn, t);
    case Ease::easeOutQuart: return Unit(easing::quarticOut, t);
    case Ease::easeInOutQuart: return Unit(easing::quarticInOut, t);
    case Ease::easeInQuint: return Unit(easing::quinticIn, t);
    case Ease::easeOutQuint: return Unit(easing::quinticOut, t);
    case Ease::easeInOutQuint: return Unit(easing::quinticInOut, t);
    case Ease::easeInSine: return Unit(easing::sinusoidalIn, t);
    case Ease::easeOutSine: return Unit(easing::sinusoidalOut, t);
    case Ease::easeInOutSine: return Unit(easing::sinusoidalInOut, t);
    case Ease::easeInExpo: return ExpoIn(t);
    case Ease::easeOutExpo: return Out(ExpoIn, t);
    case Ease::easeInOutExpo: return InOut(ExpoIn, t);
    case Ease::easeInCirc: return Unit(easing::circularIn, t);
    case Ease::easeOutCirc: return Unit(easing::circularOut, t);
    case Ease::easeInOutCirc: return Unit(easing::circularInOut, t);
    case Ease::linear: return t;
    case Ease::spring: return Spring(t);
    case Ease::easeInBounce: return Unit(easing::bounceIn, t);
    case Ease::easeOutBounce: return Unit(easing::bounceOut, t);
    case Ease::easeInOutBounce: return Unit(easing::bounceInOut, t);
    case Ease::easeInBack: return Unit(easing::backIn, t);
    case Ease::easeOutBack: return Unit(easing::backOut, t);
    case Ease::easeInOutBack: return Unit(easing::backInOut, t);
    case Ease::easeInElastic: return ElasticIn(t);
    case Ease::easeOutElastic: return Out(ElasticIn, t);
    case Ease::easeInOutElastic: return InOut(ElasticInSlow, t);
    case Ease::punch: return Punch(t);
    }
    return t;  // a value cast from outside the enumeration eases linearly
}

}  // namespace engine
