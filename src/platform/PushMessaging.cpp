/*
 * Counts frames down to the registration, then holds the token until somebody listens.
 */
#include "platform/PushMessaging.h"

#include "engine/FramePhase.h"
#include "engine/Runtime.h"

#include <utility>

namespace platform {

PushMessaging::PushMessaging(std::string token, std::optional<int> tokenFrames)
    : token_(std::move(token)), framesLeft_(tokenFrames) {}

void PushMessaging::Step() {
    if (delivered_ || !framesLeft_) return;
    // With tokenFrames 1 the first step reaches 0 and can raise at once.
    if (*framesLeft_ > 0) --*framesLeft_;
    if (*framesLeft_ > 0 || tokenReceived_.Empty()) return;
    // Set before raising, so a listener that calls Step does not get the token twice.
    delivered_ = true;
    tokenReceived_.Raise(token_);
}

void PushMessaging::StepEachFrame(const std::shared_ptr<PushMessaging>& client, engine::Runtime& runtime) {
    runtime.AddPhaseHook(engine::FramePhase::Input, [weak = std::weak_ptr(client)] {
        if (const auto alive = weak.lock()) alive->Step();
    });
}

}  // namespace platform
