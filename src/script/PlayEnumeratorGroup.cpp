#include "script/PlayEnumeratorGroup.h"

#include "shell/TimeUtil.h"

#include <algorithm>

bool PlayEnumerator::Step(float& waitTime) {
    if (!isWait) return player.Advance();
    if (waitTime <= 0) return false;
    if (callback) callback(waitTime);
    waitTime -= TimeUtil::Updating_Timestep() * WaitTimeScale();
    return true;
}

float PlayEnumerator::WaitTimeScale() {
    const float scale = TimeUtil::AnimationTimeScale();
    return scale > 0 ? scale : 1;
}

void PlayEnumeratorGroup::Step() {
    if (stack.empty()) return;
    current = stack.back().get();
    bool more = false;
    try {
        more = current->Step(waitTime);
    } catch (...) {
        // A routine's failure goes on to the frame loop; its entry counts as finished at the next step.
        current = nullptr;
        throw;
    }
    if (!more) {
        current->player = {};
        // Not necessarily the top: the routine may have pushed a child before it finished.
        const auto found = std::find_if(stack.rbegin(), stack.rend(), [&](const auto& entry) { return entry.get() == current; });
        if (found != stack.rend()) stack.erase(std::next(found).base());
    }
    current = nullptr;
}

void PlayEnumeratorGroup::Clear() {
    current = nullptr;
    stack.clear();
}
