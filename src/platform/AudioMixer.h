#pragma once
// The audio middleware's playing cues: voices, priorities, positions by the frame clock, and the
// backend that makes them heard. Shared by the middleware, its players and the playback handles.

#include "platform/AudioBackend.h"
#include "platform/Playback.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class AudioSheet;

class AudioMixer {
public:
    static constexpr int DefaultVoices = 32;
    static constexpr float MaxPitchCents = 4800;

    struct StartRequest {
        std::uint64_t player = 0;
        std::shared_ptr<const AudioSheet> sheet;
        std::int32_t cue = 0;
        float volume = 1;
        float pitchCents = 0;
        int priority = 0;
        std::int64_t startMs = 0;
    };

    explicit AudioMixer(std::unique_ptr<AudioBackend> backend);
    ~AudioMixer();

    AudioBackend& Backend() { return *backend_; }
    int VoiceLimit() const { return static_cast<int>(voices_.size()); }
    /// Stops everything that plays.
    void SetVoiceLimit(int voices);

    std::uint64_t NewPlayerId() { return ++lastPlayerId_; }
    /// 0 when no voice is free and none plays at this priority or below, whose voice it could take.
    std::uint32_t Start(const StartRequest& request);
    void Stop(std::uint32_t id);
    void StopPlayer(std::uint64_t player);
    void PausePlayer(std::uint64_t player, bool paused);
    void Apply(std::uint32_t id, float volume, float pitchCents);

    PlaybackStatus Status(std::uint32_t id) const;
    std::optional<PlaybackInfo> Info(std::uint32_t id) const;

    /// Moves every unpaused cue on by the seconds, at its pitch; ends the cues that reach their end.
    void Update(double seconds);

private:
    struct Entry {
        std::uint32_t id;
        std::uint64_t player;
        std::shared_ptr<const AudioSheet> sheet;
        std::int32_t cue;
        int voice;
        int priority;
        float volume;
        float pitchCents;
        double positionMs;
        double lengthMs;
        bool loop;
        bool paused = false;
        bool preparing = true;
    };

    Entry* Find(std::uint32_t id);
    const Entry* Find(std::uint32_t id) const;
    int FreeVoice(int priority);
    VoiceSettings Settings(const Entry& entry) const;
    void Remove(std::uint32_t id);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<bool> voices_;  // in use
    std::vector<Entry> entries_;
    std::uint32_t lastId_ = 0;
    std::uint64_t lastPlayerId_ = 0;
};

}  // namespace platform
