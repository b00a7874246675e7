#pragma once
// One finger on the screen as the input state reports it for a frame.

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Movement since the previous frame (zero in the frame it began).
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    /// 1 for a single tap, 2 for the second of a quick double tap, and so on.
    int tapCount = 1;

    bool Finished() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
