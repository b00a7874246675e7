#pragma once
// The sound effects the shell plays, which the sound service owns. Until the sound service
// registers itself at start-up, the default plays nothing.

#include "state/SeamRegistration.h"

#include <string>

class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    /// Plays the cue once.
    virtual void PlaySe(const std::string& /*cueName*/) {}
    virtual bool IsPlayingSe(const std::string& /*cueName*/) const { return false; }
};

/// nullptr restores the default; the sound service must outlive its registration.
inline void SetSoundEffects(SoundEffects* sounds) { SeamRegistration<SoundEffects>::Set(sounds); }
inline SoundEffects& GetSoundEffects() { return SeamRegistration<SoundEffects>::Get(); }
