#pragma once
// The waiting animation of the blocking popups (the request indicator, the download indicator with
// a back cover): the repeating sprite effect "e10999" that the character manager builds. Until the
// action-script engine registers its placer at start-up, no animation is placed.

#include "engine/Routine.h"
#include "state/SeamRegistration.h"

#include <memory>
#include <optional>

namespace engine {
class Object;
}

/// One placed animation; it goes with the popup it stands on.
class WaitingAnimation {
public:
    virtual ~WaitingAnimation() = default;
    /// Moves the motion to this time (seconds).
    virtual void SetMotionTime(float /*seconds*/) {}
    /// The motion time plus one animation step; none once the animation is gone.
    virtual std::optional<float> NextMotionTime() const { return std::nullopt; }
};

class WaitingAnimationPlacer {
public:
    virtual ~WaitingAnimationPlacer() = default;
    /// Places the repeating animation under parent, three frames per picture, its motion at
    /// motionTime (seconds). nullptr: nothing placed.
    virtual std::unique_ptr<WaitingAnimation> Place(engine::Object& /*parent*/, float /*motionTime*/) { return nullptr; }
    /// Decodes what Place reads on worker threads, one step per frame, so that placing it later only
    /// instantiates.
    virtual engine::Routine Preload() { return {}; }
};

/// nullptr restores the default; the placer must outlive its registration.
inline void SetWaitingAnimationPlacer(WaitingAnimationPlacer* placer) { SeamRegistration<WaitingAnimationPlacer>::Set(placer); }
inline WaitingAnimationPlacer& GetWaitingAnimationPlacer() { return SeamRegistration<WaitingAnimationPlacer>::Get(); }
