#pragma once
// One middleware player with its cue sheet: volume from mute, option, fade and scenario-script
// factors, pitch from a frequency ratio, and the cues it started that may still sound.

#include "platform/AudioSheet.h"
#include "platform/Playback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Audio;
class AudioPlayer;
}  // namespace platform

class AcbResource;

struct CuePlayback {
    platform::Playback playback;
    platform::CueInfo cueInfo;
};

/// Main thread only. The audio middleware must outlive the player.
class SoundPlayer {
public:
    /// The factors are stored as given; the setters clamp later values to 0..1.
    SoundPlayer(platform::Audio& audio, bool optionSettingMute, float optionSettingVolume, float fadeVolume,
                float scenarioScriptVolume, int priority);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// Stops what it played and starts over with a fresh middleware player.
    void AttachAcbResource(std::shared_ptr<AcbResource> sheet);
    /// The empty handle, with the log line "Cue Not Found: …", when the sheet lacks the cue.
    platform::Playback Play(const std::string& cueName, std::int64_t startTimeMs);
    void Stop();
    /// Playing or preparing.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view cueName) const;
    std::int64_t PlayingTimeMs() const;

    void SetOptionSettingMute(bool mute);
    void SetOptionSettingVolume(float volume);
    void SetFadeVolume(float volume);
    void SetScenarioScriptVolume(float volume);
    void SetFrequencyRatio(float ratio);
    float FadeVolume() const { return fadeVolume_; }
    float FrequencyRatio() const { return frequencyRatio_; }
    /// What its cues play at now.
    float Volume() const { return Volume(optionSettingMute_, optionSettingVolume_, fadeVolume_, scenarioScriptVolume_); }
    const std::shared_ptr<AcbResource>& AttachedAcbResource() const { return attachedAcbResource_; }
    bool HasPlayer() const { return player_ != nullptr; }

    void onPause();
    void onResume();
    /// Releases the middleware player.
    void Dispose();

    /// 0 when muted; else option x fade x script x script.
    static float Volume(bool mute, float option, float fade, float script);
    /// 1200 x log2(ratio); the lowest pitch the middleware plays for a ratio not above 0.
    static float PitchCents(float frequencyRatio);

private:
    void UpdateVolume();
    void UpdateFrequencyRatio();
    /// Forgets removed playbacks and gives the others the player's current volume and pitch.
    void UpdatePlayer();

    platform::Audio& audio_;
    std::unique_ptr<platform::AudioPlayer> player_;
    std::vector<CuePlayback> cuePlaybackList_;
    std::shared_ptr<AcbResource> attachedAcbResource_;
    bool optionSettingMute_;
    float optionSettingVolume_;
    float fadeVolume_;
    float scenarioScriptVolume_;
    int priority_;
    float frequencyRatio_ = 1;
};
