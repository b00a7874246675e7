#pragma once
// The handle of one started cue. It stays valid as a value after the cue and the middleware are gone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class AudioMixer;

enum class PlaybackStatus { Prep, Playing, Removed };

struct PlaybackInfo {
    std::string cueName;
    float volume = 1;
    float pitchCents = 0;
    int priority = 0;
    std::int64_t timeMs = 0;  // position in the cue; keeps counting through loops
    bool paused = false;
};

class Playback {
public:
    /// The empty handle: what a start that played nothing returns.
    Playback() = default;
    Playback(std::weak_ptr<AudioMixer> mixer, std::uint32_t id) : mixer_(std::move(mixer)), id_(id) {}

    bool Empty() const { return id_ == 0; }
    std::uint32_t Id() const { return id_; }
    /// Removed once the cue ended or was stopped, and for the empty handle.
    PlaybackStatus GetStatus() const;
    /// The parameters it plays with; none once removed.
    std::optional<PlaybackInfo> Info() const;

private:
    std::weak_ptr<AudioMixer> mixer_;
    std::uint32_t id_ = 0;
};

}  // namespace platform
