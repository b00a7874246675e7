#pragma once
// What an Animator reports of the state it is playing.

#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name;  ///< empty: no state (no controller, or one without states)
    /// Passes of the state's clip so far: a looping state's passes add up, a finished one stays ≥ 1.
    double normalizedTime = 0;
    float length = 0;  ///< seconds of one pass at speed 1
    float speed = 1;   ///< the state's own speed
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
