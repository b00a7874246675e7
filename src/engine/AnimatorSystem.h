#pragma once
// Advances the enabled animators of one runtime in its Animators phase, by the scaled frame time.
// Reach it with runtime.Service<AnimatorSystem>(); animators register themselves.

#include <cstddef>
#include <vector>

namespace engine {

class Animator;
class Runtime;

class AnimatorSystem {
public:
    explicit AnimatorSystem(Runtime& runtime);
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    /// Enabled animators in active hierarchies.
    std::size_t Count() const { return animators_.size(); }

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);
    /// Animators enabled during the pass start in the next frame.
    void Step();

    Runtime& runtime_;
    std::vector<Animator*> animators_;
};

}  // namespace engine
