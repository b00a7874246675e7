#pragma once
// The waiting animation of a download indicator with a back cover: the sprite-sheet character
// "e10999" that the character manager builds. Until the character manager registers itself at
// start-up, no animation is placed.

#include "state/SeamRegistration.h"

#include <memory>
#include <optional>

namespace engine {
class Object;
}

/// One placed animation; destroyed with its indicator.
class WaitingAnimation {
public:
    virtual ~WaitingAnimation() = default;
    /// The motion time plus one animation step; none once the character is gone.
    virtual std::optional<float> NextMotionTime() const { return std::nullopt; }
};

class DownloadWaitingAnimation {
public:
    virtual ~DownloadWaitingAnimation() = default;
    /// Places the repeating character under parent, three frames per picture, its motion at
    /// motionTime (seconds). nullptr: nothing placed.
    virtual std::unique_ptr<WaitingAnimation> Place(engine::Object& /*parent*/, float /*motionTime*/) { return nullptr; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetDownloadWaitingAnimation(DownloadWaitingAnimation* animation) {
    SeamRegistration<DownloadWaitingAnimation>::Set(animation);
}
inline DownloadWaitingAnimation& GetDownloadWaitingAnimation() {
    return SeamRegistration<DownloadWaitingAnimation>::Get();
}
