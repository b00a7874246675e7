#pragma once
// A player of the audio middleware: the cue and parameters for the next start, and the cues it
// started. Several cues may sound on one player at once.

#include "platform/Playback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioMixer;
class AudioSheet;

enum class PlayerStatus { Stop, Prep, Playing, PlayEnd, Error };

class AudioPlayer {
public:
    /// Made by Audio::CreatePlayer.
    explicit AudioPlayer(std::shared_ptr<AudioMixer> mixer);
    /// Stops what it plays.
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// The cue that the next Start plays; a name the sheet lacks makes that start an error.
    void SetCue(std::shared_ptr<const AudioSheet> sheet, std::string cueName);
    void SetVoicePriority(int priority) { priority_ = priority; }
    void SetStartTime(std::int64_t milliseconds) { startMs_ = milliseconds; }
    void SetVolume(float volume) { volume_ = volume; }
    void SetPitch(float cents) { pitchCents_ = cents; }

    /// The empty handle, and the Error status, when nothing could start.
    Playback Start();
    void Stop();
    void Pause();
    /// Resumes what Pause paused.
    void Resume();
    /// Gives one of its playbacks the player's current volume and pitch.
    void Update(const Playback& playback);

    /// Error after a start that failed; else Playing (or Prep) while a cue of it sounds, PlayEnd once
    /// they all ended, Stop before any start and after Stop.
    PlayerStatus GetStatus() const;
    /// Position of the cue started last, in milliseconds; 0 once it is gone.
    std::int64_t GetTime() const;

private:
    std::shared_ptr<AudioMixer> mixer_;
    std::uint64_t id_;
    std::shared_ptr<const AudioSheet> sheet_;
    std::string cueName_;
    int priority_ = 0;
    std::int64_t startMs_ = 0;
    float volume_ = 1;
    float pitchCents_ = 0;
    std::vector<std::uint32_t> started_;  // since the last Stop, oldest first
    bool failed_ = false;
};

}  // namespace platform
