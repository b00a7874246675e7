#pragma once
// Named ease curves of value tweens: a tween's value is start + (end - start) * EvaluateEase(ease, t).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

/// Each value is its index in EaseNames().
enum class Ease : uint8_t {
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    linear, spring,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
    punch,
};

/// Exact, case-sensitive match on the curve's name.
std::optional<Ease> EaseFromName(std::string_view name);
inline Ease EaseFromNameOr(std::string_view name, Ease fallback) { return EaseFromName(name).value_or(fallback); }

/// Every name, in value order (for pickers).
std::span<const std::string_view> EaseNames();
std::string_view EaseName(Ease ease);

/// The eased fraction at t, which is clamped to [0, 1]. Back, elastic and spring overshoot [0, 1];
/// punch starts and ends at 0.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
