#pragma once
// Where the audio middleware's sound goes. The middleware keeps time and status itself; a backend
// only makes the sound heard, so that every backend plays by the same clock.

#include <memory>
#include <string_view>

namespace platform {

class WaveFile;

struct VoiceSettings {
    float volume = 1;
    float pitchCents = 0;
    double positionMs = 0;  // within the sound
    bool loop = false;      // a looping voice starts over at the end of its sound
};

/// Main thread only.
class AudioBackend {
public:
    /// A wave made ready for output; its cue sheet and whatever plays it share it.
    class Sound {
    public:
        virtual ~Sound() = default;
    };

    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;
    /// Voices are numbered from 0; the middleware never uses more than it set here.
    virtual void SetVoiceCount(int count) = 0;
    /// Null when the backend outputs nothing.
    virtual std::shared_ptr<const Sound> Prepare(const WaveFile& wave) = 0;
    /// Starts the voice with the sound, ending what it played before.
    virtual void Start(int voice, std::shared_ptr<const Sound> sound, const VoiceSettings& settings) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice, bool paused) = 0;
    /// New volume and pitch for a sounding voice, which has reached settings.positionMs.
    virtual void Change(int voice, const VoiceSettings& settings) = 0;
    /// Once a frame.
    virtual void Update() = 0;
};

}  // namespace platform
