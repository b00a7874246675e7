#pragma once
// The playing time of an animator's layer 0, in seconds.

namespace engine {
class Animator;
}  // namespace engine

class AnimatorExtentions {
public:
    /// The current clip's length times the state's normalised time (past the length for a loop); 0
    /// without a clip.
    static float GetTime(const engine::Animator& animator);
    /// Plays the current state from that time; the state is not changed.
    static void SetTime(engine::Animator& animator, float seconds);
};
