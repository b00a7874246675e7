#pragma once
// Sound through SDL_mixer on the default audio device: one mixer channel per voice, 16-bit stereo.
// Pitch plays a resampled copy of the sound, made on first use of each pitch.

#include "engine/Result.h"
#include "platform/AudioBackend.h"

#include <memory>
#include <vector>

namespace platform {

class SdlAudioBackend final : public AudioBackend {
public:
    /// Opens the default device of SDL's audio driver (SDL_AUDIODRIVER chooses it). Fails when there
    /// is none, or when another backend holds it: SDL_mixer has one device per process.
    static engine::Result<std::unique_ptr<SdlAudioBackend>> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    int OutputRate() const { return rate_; }

    std::string_view Name() const override { return "sdl"; }
    void SetVoiceCount(int count) override;
    std::shared_ptr<const Sound> Prepare(const WaveFile& wave) override;
    void Start(int voice, std::shared_ptr<const Sound> sound, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    void Pause(int voice, bool paused) override;
    void Change(int voice, const VoiceSettings& settings) override;
    void Update() override;

private:
    struct Voice;
    class PcmSound;

    explicit SdlAudioBackend(int rate);
    /// Plays the voice's sound from the position, looping when asked and starting at its beginning.
    void Play(int voice, const VoiceSettings& settings);
    void Release(int voice);

    int rate_;
    std::vector<Voice> voices_;
};

}  // namespace platform
