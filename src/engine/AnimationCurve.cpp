/*
 * Evaluates a keyframed number by binary search, which relies on the constructor having sorted the
 * keys.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    // Stable, so keys sharing a time keep their given order, and from that time on the last of
    // them counts.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key after time; the one before it is where time lies.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& from = *std::prev(next);
    if (interpolation_ == Interpolation::Constant) return from.value;
    // With keys (1, 10) and (3, 20), time 2 gives t 0.5 and value 15.
    const float span = next->time - from.time;
    const float t = span > 0 ? (time - from.time) / span : 1;
    return from.value + (next->value - from.value) * t;
}

}  // namespace engine
