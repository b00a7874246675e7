#pragma once
// The end-of-animation callbacks of a character's "Image" node: its animation clip's event
// "EndAnimationEvent" runs them.

#include "engine/AnimationEventReceiver.h"
#include "engine/Component.h"
#include "ui/MotionEndEventSource.h"

#include <functional>
#include <vector>

class CharaImageBehaviour final : public engine::Component, public MotionEndEventSource, public engine::AnimationEventReceiver {
public:
    using EndAnimation = std::function<void()>;
    static constexpr std::string_view EndAnimationEventName = "EndAnimationEvent";

    /// Runs every callback once, in the order they came, and empties the list; a callback added
    /// meanwhile waits for the next end.
    void EndAnimationEvent();
    void AddEndEvent(std::function<void()> callback) override { EndEvents.push_back(std::move(callback)); }
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

    std::vector<EndAnimation> EndEvents;
};
