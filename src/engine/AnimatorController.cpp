/*
 * Looks up states and parameters by name with linear scans, the first match winning when names
 * repeat. The pointers returned point into the controller's own vectors, so adding or removing
 * elements there can leave them dangling.
 */
#include "engine/AnimatorController.h"

#include <algorithm>

namespace engine {

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    auto found = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
    return found == states.end() ? nullptr : &*found;
}

const AnimatorState* AnimatorController::DefaultState() const {
    // A default name that matches no state falls through to the first state, just as an empty one
    // does.
    if (const AnimatorState* named = FindState(defaultState); named && !defaultState.empty()) return named;
    return states.empty() ? nullptr : &states.front();
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    auto found = std::find_if(parameters.begin(), parameters.end(),
                              [&](const AnimatorParameter& p) { return p.name == name; });
    return found == parameters.end() ? nullptr : &*found;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    // Clips are compared by pointer, so two states sharing one clip object yield one entry.
    for (const AnimatorState& state : states)
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) clips.push_back(state.clip);
    return clips;
}

}  // namespace engine
