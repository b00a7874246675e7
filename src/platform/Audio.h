#pragma once
// The audio middleware: one registered configuration file, cue sheets loaded from bytes, and
// players. Playback follows the frame clock (Update, or UpdateWith a runtime); the backend only
// makes it heard: SDL_mixer on a device, or nothing.
//
// The configuration file is a JSON object; "voices" (1 to 255, 32 when absent) is how many cues
// sound at once. A start beyond that takes the voice of a cue of the same or a lower priority.

#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace engine {
class Runtime;
}

namespace platform {

class AudioBackend;
class AudioMixer;
class AudioPlayer;
class AudioSheet;

enum class AudioBackendChoice { Null, Sdl };

class Audio {
public:
    static constexpr int MaxVoices = 255;

    /// Sdl opens the default audio device, and falls back to the null backend when none opens.
    explicit Audio(AudioBackendChoice choice = AudioBackendChoice::Null);
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// "null" or "sdl".
    std::string_view BackendName() const;

    /// Registering stops what plays. A file that does not read leaves the registration as it was.
    engine::Result<void> RegisterAcf(std::span<const std::uint8_t> bytes);
    void UnregisterAcf();
    bool AcfRegistered() const { return acfRegistered_; }
    int VoiceLimit() const;

    /// A cue sheet (see CueSheet.h); it lives while someone holds it, and a sound that plays holds it.
    engine::Result<std::shared_ptr<const AudioSheet>> LoadCueSheet(std::span<const std::uint8_t> bytes);
    std::unique_ptr<AudioPlayer> CreatePlayer();

    /// Moves playback on by real (unscaled) seconds.
    void Update(double seconds);
    /// Updates once a frame, in the runtime's late phase, by its unscaled frame time, while this or a
    /// player of it lives.
    void UpdateWith(engine::Runtime& runtime);

private:
    std::shared_ptr<AudioMixer> mixer_;
    bool acfRegistered_ = false;
};

}  // namespace platform
