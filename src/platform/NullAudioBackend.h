#pragma once
// The silent backend: for tests and headless runs, where playback follows the frame clock alone.

#include "platform/AudioBackend.h"

namespace platform {

class NullAudioBackend final : public AudioBackend {
public:
    std::string_view Name() const override { return "null"; }
    void SetVoiceCount(int) override {}
    std::shared_ptr<const Sound> Prepare(const WaveFile&) override { return nullptr; }
    void Start(int, std::shared_ptr<const Sound>, const VoiceSettings&) override {}
    void Stop(int) override {}
    void Pause(int, bool) override {}
    void Change(int, const VoiceSettings&) override {}
    void Update() override {}
};

}  // namespace platform
