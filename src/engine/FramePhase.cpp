/*
 * Maps each frame phase to a fixed lower-case name, returned as a string literal that callers need
 * not free.
 */
#include "engine/FramePhase.h"

namespace engine {

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Idle: return "idle";
        case FramePhase::Load: return "load";
        case FramePhase::Input: return "input";
        case FramePhase::Start: return "start";
        case FramePhase::Update: return "update";
        case FramePhase::Routines: return "routines";
        case FramePhase::Tweens: return "tweens";
        case FramePhase::Animators: return "animators";
        case FramePhase::Late: return "late";
        case FramePhase::Destroy: return "destroy";
        case FramePhase::Render: return "render";
        case FramePhase::EndOfFrame: return "end of frame";
    }
    // Reached only by a value outside the enumerators; with no default case above, compilers can
    // warn when a new phase lacks a name.
    return "?";
}

}  // namespace engine
