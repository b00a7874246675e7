/*
 * Puts an audio backend behind one shared mixer and hands out the sheets and players that use it.
 * Players share the mixer, so it can outlive the Audio object, while the frame hook holds it only
 * weakly. The configuration sets just the voice limit; sheets and players can be made without one.
 */
#include "platform/Audio.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/AudioMixer.h"
#include "platform/AudioPlayer.h"
#include "platform/AudioSheet.h"
#include "platform/CueSheet.h"
#include "platform/NullAudioBackend.h"
#include "platform/SdlAudioBackend.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

std::unique_ptr<AudioBackend> MakeBackend(AudioBackendChoice choice) {
    if (choice == AudioBackendChoice::Sdl) {
        auto opened = SdlAudioBackend::Open();
        if (opened) return std::move(opened).Value();
        engine::Log(engine::LogLevel::Info, "audio: " + opened.Error() + "; playing silently");
    }
    return std::make_unique<NullAudioBackend>();
}

}  // namespace

Audio::Audio(AudioBackendChoice choice) : Audio(MakeBackend(choice)) {}

Audio::Audio(std::unique_ptr<AudioBackend> backend) : mixer_(std::make_shared<AudioMixer>(std::move(backend))) {}

Audio::~Audio() = default;

std::string_view Audio::BackendName() const { return mixer_->Backend().Name(); }

int Audio::VoiceLimit() const { return mixer_->VoiceLimit(); }

// Checks the whole file before touching the mixer, because setting the voice limit stops what
// plays and a rejected file must leave playback alone.
engine::Result<void> Audio::RegisterAcf(std::span<const std::uint8_t> bytes) {
    const auto config = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (config.is_discarded() || !config.is_object()) return engine::Fail("audio configuration: not a JSON object");
    int voices = AudioMixer::DefaultVoices;
    if (const auto found = config.find("voices"); found != config.end()) {
        // The type test comes first, so 0, 256, 1.5 and a quoted number all fail here.
        if (!found->is_number_integer() || *found < 1 || *found > MaxVoices)
            return engine::Fail("audio configuration: 'voices' must be a whole number from 1 to 255");
        voices = found->get<int>();
    }
    mixer_->SetVoiceLimit(voices);
    acfRegistered_ = true;
    return {};
}

void Audio::UnregisterAcf() {
    // Without a registration this returns early, so playback is not cut off for nothing.
    if (!acfRegistered_) return;
    mixer_->SetVoiceLimit(AudioMixer::DefaultVoices);
    acfRegistered_ = false;
}

engine::Result<std::shared_ptr<const AudioSheet>> Audio::LoadCueSheet(std::span<const std::uint8_t> bytes) {
    auto sheet = CueSheet::Parse(bytes);
    if (!sheet) return engine::Fail(sheet.Error());
    return std::shared_ptr<const AudioSheet>(std::make_shared<AudioSheet>(*sheet, mixer_->Backend()));
}

std::unique_ptr<AudioPlayer> Audio::CreatePlayer() { return std::make_unique<AudioPlayer>(mixer_); }

void Audio::Update(double seconds) { mixer_->Update(seconds); }

void Audio::UpdateWith(engine::Runtime& runtime) {
    // The hook does nothing once the mixer is gone. Each call adds another hook, so a second call
    // would move playback on twice a frame.
    runtime.AddPhaseHook(engine::FramePhase::Late, [weak = std::weak_ptr(mixer_), &runtime] {
        if (const auto mixer = weak.lock()) mixer->Update(runtime.UnscaledDeltaTime());
    });
}

}  // namespace platform
