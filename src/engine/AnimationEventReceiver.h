#pragma once
// Animation events: a clip names a method and an argument at a time; the components of the
// animator's object that implement AnimationEventReceiver are asked to run it.

#include <cstdint>
#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0;  ///< seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    std::int32_t intParameter = 0;
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    /// True when this component has the named method and ran it.
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
