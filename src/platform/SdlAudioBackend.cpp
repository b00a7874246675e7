/*
 * Plays each voice on the SDL_mixer channel of the same number, from samples converted beforehand
 * to the output format. Start and a pitch change both go through Release and then Play, which
 * wraps part of the sound's samples in a chunk without copying them. The voice therefore has to
 * hold its sound for as long as the channel may read it. Update must be called regularly, because
 * a loop entered in the middle is completed there.
 */
#include "platform/SdlAudioBackend.h"

#include "engine/Log.h"
#include "platform/WaveFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {
namespace {

constexpr int RequestedRate = 44100;
constexpr int OutputChannels = 2;

bool deviceHeld = false;  // SDL_mixer keeps one device per process

// Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of SDL_mixer's 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

/// A wave as 16-bit stereo at the output rate, one copy per pitch played.
class SdlAudioBackend::PcmSound final : public Sound {
public:
    PcmSound(const WaveFile& wave, int rate) : wave_(wave), rate_(rate) {}

    /// The mixer thread reads copies made earlier while a new one is added; a map leaves them in place.
    const std::vector<std::int16_t>& At(int cents) const {
        auto found = copies_.find(cents);
        if (found == copies_.end())
            found = copies_.emplace(cents, wave_.ToStereo16(rate_, std::exp2(cents / 1200.0))).first;
        return found->second;
    }

private:
    WaveFile wave_;
    int rate_;
    // Mutable, so that At can add a copy through the const pointers the voices share.
    mutable std::map<int, std::vector<std::int16_t>> copies_;
};

// The sound outlives the chunk: Release frees the chunk but keeps the sound, so that Change can
// play it again at another pitch.
struct SdlAudioBackend::Voice {
    std::shared_ptr<const PcmSound> sound;
    Mix_Chunk* chunk = nullptr;  // refers into the sound's samples
    int cents = 0;
    float volume = 1;
    bool paused = false;
    bool loopPending = false;  // started inside a looping sound: loops whole once that part ends
};

engine::Result<std::unique_ptr<SdlAudioBackend>> SdlAudioBackend::Open() {
    if (deviceHeld) return engine::Fail("the audio device is in use");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return engine::Fail(std::string("no audio driver: ") + SDL_GetError());
    // No changes allowed: SDL converts to exactly this format, which the sounds are made in.
    if (Mix_OpenAudioDevice(RequestedRate, AUDIO_S16SYS, OutputChannels, 1024, nullptr, 0) != 0) {
        // Copied first, since later SDL calls may overwrite the message. The quit below balances
        // the successful init.
        const std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return engine::Fail("no audio device: " + error);
    }
    int rate = RequestedRate;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // Set only once the device is open, so a failed attempt does not block the next one.
    deviceHeld = true;
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(rate));
}

SdlAudioBackend::SdlAudioBackend(int rate) : rate_(rate) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels are halted and chunks freed while the mixer is still open; the sounds themselves go
    // later, with voices_.
    for (int voice = 0; voice < static_cast<int>(voices_.size()); ++voice) Release(voice);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceHeld = false;
}

void SdlAudioBackend::SetVoiceCount(int count) {
    // Assigning new voices drops the sounds, so no channel may still be reading their samples.
    for (int voice = 0; voice < static_cast<int>(voices_.size()); ++voice) Release(voice);
    voices_.assign(static_cast<std::size_t>(count), Voice{});
    Mix_AllocateChannels(count);
}

std::shared_ptr<const AudioBackend::Sound> SdlAudioBackend::Prepare(const WaveFile& wave) {
    auto sound = std::make_shared<PcmSound>(wave, rate_);
    // Makes the unpitched copy now, so that a first start at 0 cents needs no conversion.
    sound->At(0);
    return sound;
}

void SdlAudioBackend::Release(int voice) {
    Voice& state = voices_[static_cast<std::size_t>(voice)];
    if (state.chunk) {
        // Halted before the chunk is freed, as the mixer thread reads from it.
        Mix_HaltChannel(voice);
        Mix_FreeChunk(state.chunk);  // frees the chunk only: its samples belong to the sound
        state.chunk = nullptr;
    }
    state.loopPending = false;
}

void SdlAudioBackend::Start(int voice, std::shared_ptr<const Sound> sound, const VoiceSettings& settings) {
    // Comes before the sound is replaced: the voice may hold the last reference to the samples
    // being played.
    Release(voice);
    Voice& state = voices_[static_cast<std::size_t>(voice)];
    // A null sound or one of another backend gives null here, and Play then leaves the voice
    // silent.
    state.sound = std::dynamic_pointer_cast<const PcmSound>(std::move(sound));
    state.cents = static_cast<int>(std::lround(settings.pitchCents));
    state.volume = settings.volume;
    state.paused = false;
    Play(voice, settings);
}

void SdlAudioBackend::Play(int voice, const VoiceSettings& settings) {
    Voice& state = voices_[static_cast<std::size_t>(voice)];
    if (!state.sound) return;
    const auto& samples = state.sound->At(state.cents);
    const auto frames = static_cast<std::int64_t>(samples.size() / OutputChannels);
    // The position counts time in the unpitched sound, while the copy is shorter or longer by the
    // pitch ratio. At 44100 Hz, 1000 ms at +1200 cents is frame 44100 / 2 = 22050 of the copy.
    auto offset = static_cast<std::int64_t>(settings.positionMs / 1000.0 * rate_ / std::exp2(state.cents / 1200.0));
    if (offset >= frames) {
        if (!settings.loop) return;
        // With 44100 frames, offset 100000 wraps to 11800. Without looping, a position past the
        // end plays nothing.
        offset %= frames;
    }
    auto* start = const_cast<std::int16_t*>(samples.data() + offset * OutputChannels);
    state.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(start),
                                    static_cast<Uint32>((frames - offset) * OutputChannels * sizeof(std::int16_t)));
    if (!state.chunk) {
        engine::Log(engine::LogLevel::Warning, std::string("audio: ") + Mix_GetError());
        return;
    }
    Mix_Volume(voice, MixVolume(state.volume));
    // -1 repeats the chunk endlessly, 0 plays it once. A chunk that begins inside the sound would
    // repeat only its tail, so it plays once and Update starts the whole loop afterwards.
    if (Mix_PlayChannel(voice, state.chunk, settings.loop && offset == 0 ? -1 : 0) < 0)
        engine::Log(engine::LogLevel::Warning, std::string("audio: ") + Mix_GetError());
    state.loopPending = settings.loop && offset > 0;
    // A newly started channel runs, so a voice whose pitch changes during a pause has to be paused
    // again.
    if (state.paused) Mix_Pause(voice);
}

void SdlAudioBackend::Stop(int voice) {
    Release(voice);
    voices_[static_cast<std::size_t>(voice)].sound.reset();
}

void SdlAudioBackend::Pause(int voice, bool paused) {
    voices_[static_cast<std::size_t>(voice)].paused = paused;
    if (paused) Mix_Pause(voice);
    else Mix_Resume(voice);
}

void SdlAudioBackend::Change(int voice, const VoiceSettings& settings) {
    Voice& state = voices_[static_cast<std::size_t>(voice)];
    state.volume = settings.volume;
    Mix_Volume(voice, MixVolume(state.volume));
    // Rounded to whole cents, which limits the number of copies: going from 100 to 100.4 changes
    // nothing.
    const int cents = static_cast<int>(std::lround(settings.pitchCents));
    if (cents == state.cents || !state.sound) return;
    // Another pitch is another copy of the sound: go on in it from where the voice is.
    Release(voice);
    state.cents = cents;
    Play(voice, settings);
}

void SdlAudioBackend::Update() {
    for (int voice = 0; voice < static_cast<int>(voices_.size()); ++voice) {
        Voice& state = voices_[static_cast<std::size_t>(voice)];
        // Mix_Playing also counts a paused channel as playing, so a paused voice is not restarted
        // here.
        if (!state.loopPending || Mix_Playing(voice)) continue;
        Release(voice);
        // Position 0 with looping makes Play choose the endless loop and clears loopPending.
        Play(voice, {state.volume, static_cast<float>(state.cents), 0, true});
    }
}

}  // namespace platform
