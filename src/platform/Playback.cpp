/*
 * Looks the cue up in the mixer by id on each query; a mixer that is gone reads as removed.
 */
#include "platform/Playback.h"

#include "platform/AudioMixer.h"

namespace platform {

PlaybackStatus Playback::GetStatus() const {
    const auto mixer = mixer_.lock();
    return mixer ? mixer->Status(id_) : PlaybackStatus::Removed;
}

std::optional<PlaybackInfo> Playback::Info() const {
    const auto mixer = mixer_.lock();
    return mixer ? mixer->Info(id_) : std::nullopt;
}

}  // namespace platform
