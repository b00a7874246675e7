#pragma once
// One animated number over time: keyframes joined by straight lines, or held until the next key.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;   ///< seconds into the clip
    float value = 0;
};

class AnimationCurve {
public:
    enum class Interpolation {
        Linear,    ///< straight from key to key
        Constant,  ///< each key's value holds until the next key
    };

    AnimationCurve() = default;
    /// The keys are sorted by time.
    AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation);

    /// Before the first key its value, after the last key that one's; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }
    Interpolation GetInterpolation() const { return interpolation_; }

private:
    std::vector<Keyframe> keys_;
    Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace engine
