#pragma once
// The state machine an Animator runs: named states of one layer, each playing a clip, parameters,
// and transitions that parameters and exit times take.

#include "engine/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;  ///< also a trigger's
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  ///< nullptr: an empty state that lasts one second
    float speed = 1;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// If / IfNot test a bool or trigger; the others compare a float or int with the threshold.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

/// Taken at once (no blending) when every condition holds and, with an exit time, once the state's
/// normalised time has reached it (in every pass of a looping state). Triggers it tests are reset.
struct AnimatorTransition {
    std::string from;  ///< empty: from any state but the target itself
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1;  ///< normalised
    std::vector<AnimatorCondition> conditions;
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;  ///< layer 0
    std::string defaultState;           ///< empty: the first state
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view name) const;
    /// nullptr when the controller has no states.
    const AnimatorState* DefaultState() const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    /// The states' clips in state order, each once.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;
};

}  // namespace engine
