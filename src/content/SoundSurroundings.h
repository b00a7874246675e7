#pragma once
// What the sound service asks of the scenes above it: the animation step and the kind of the scene
// that sounds. Until the shell registers its answers, the step is one frame at the runtime's target
// rate and the scene is a menu.

#include "state/SeamRegistration.h"

/// Chooses the scene sound-effect sheet and the voice area.
enum class SoundSceneKind { Menu, Battle, Adv };

class SoundSurroundings {
public:
    virtual ~SoundSurroundings() = default;
    /// Seconds the fades advance by in this frame.
    virtual float AnimationTimestep() const;
    /// Adv while a story-scene view exists; else Battle in the battle scene; else Menu.
    virtual SoundSceneKind SceneKind() const { return SoundSceneKind::Menu; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetSoundSurroundings(const SoundSurroundings* surroundings) {
    SeamRegistration<const SoundSurroundings>::Set(surroundings);
}
inline const SoundSurroundings& GetSoundSurroundings() { return SeamRegistration<const SoundSurroundings>::Get(); }
