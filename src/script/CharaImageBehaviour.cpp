/*
 * Runs the end callbacks from a list swapped out beforehand, so a callback that adds another
 * cannot disturb the loop.
 */
#include "script/CharaImageBehaviour.h"

#include <utility>

void CharaImageBehaviour::EndAnimationEvent() {
    for (const EndAnimation& callback : std::exchange(EndEvents, {}))
        if (callback) callback();
}

bool CharaImageBehaviour::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != EndAnimationEventName) return false;
    EndAnimationEvent();
    return true;
}
