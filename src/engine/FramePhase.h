#pragma once
// The phases of one frame, in the order they run.

namespace engine {

enum class FramePhase {
    Idle,       // between frames
    Load,       // the load-time hooks, once before the first frame
    Input,      // input sources and messages from other threads
    Start,      // Start of components that have not started
    Update,     // per-frame steps
    Routines,   // step routines
    Tweens,
    Animators,
    Late,       // late per-frame steps
    Destroy,    // deferred destruction
    Render,
    EndOfFrame, // routines waiting for the end of the frame
};

constexpr int FramePhaseCount = static_cast<int>(FramePhase::EndOfFrame) + 1;

const char* FramePhaseName(FramePhase phase);

}  // namespace engine
