/*
 * Keeps the list of sounding cues, their clocks and the voices they hold, and tells the backend
 * what to output. An entry holds one voice, whose flag in voices_ is set in Start and cleared in
 * Remove, so the list and the flags must change together. Positions advance only in Update, by the
 * seconds passed in rather than by what the backend reports, and a cue that does not loop ends
 * there.
 */
#include "platform/AudioMixer.h"

#include "platform/AudioSheet.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float Clamped(float pitchCents) {
    return std::clamp(pitchCents, -AudioMixer::MaxPitchCents, AudioMixer::MaxPitchCents);
}

}  // namespace

AudioMixer::AudioMixer(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    SetVoiceLimit(DefaultVoices);
}

AudioMixer::~AudioMixer() {
    for (const Entry& entry : entries_) backend_->Stop(entry.voice);
}

void AudioMixer::SetVoiceLimit(int voices) {
    for (const Entry& entry : entries_) backend_->Stop(entry.voice);
    entries_.clear();
    // At least one voice is kept, so a limit of 0 gives 1.
    voices_.assign(static_cast<std::size_t>(std::max(voices, 1)), false);
    backend_->SetVoiceCount(VoiceLimit());
}

int AudioMixer::FreeVoice(int priority) {
    if (const auto free = std::find(voices_.begin(), voices_.end(), false); free != voices_.end())
        return static_cast<int>(free - voices_.begin());
    // Take the voice of the lowest priority at or below this one; the oldest among equals.
    const Entry* victim = nullptr;
    // Entries are in start order and the comparison is strict, so the oldest wins among equals.
    // With priorities 5, 3, 3 a request of 4 takes the first 3, and a request of 2 gets no voice.
    for (const Entry& entry : entries_)
        if (entry.priority <= priority && (!victim || entry.priority < victim->priority)) victim = &entry;
    if (!victim) return -1;
    // Copied first, because Remove erases the entry that victim points to.
    const int voice = victim->voice;
    Remove(victim->id);
    return voice;
}

std::uint32_t AudioMixer::Start(const StartRequest& request) {
    const int voice = FreeVoice(request.priority);
    // An id of 0 tells the caller that no voice could be had.
    if (voice < 0) return 0;
    voices_[static_cast<std::size_t>(voice)] = true;
    const double length = request.sheet->LengthMs(request.cue);
    const bool loop = request.sheet->GetCueInfoList()[static_cast<std::size_t>(request.cue)].loop;
    const auto start = static_cast<double>(std::max<std::int64_t>(request.startMs, 0));
    Entry entry{++lastId_, request.player, request.sheet, request.cue, voice, request.priority,
                std::max(request.volume, 0.0f), Clamped(request.pitchCents), start, length, loop};
    backend_->Start(voice, request.sheet->SoundOf(request.cue), Settings(entry));
    entries_.push_back(std::move(entry));
    return lastId_;
}

VoiceSettings AudioMixer::Settings(const Entry& entry) const {
    // A looping entry's position grows without wrapping, so it is folded here: 4500 ms into a 2000
    // ms loop is 500. Info reports the unfolded 4500.
    const double position = entry.loop ? std::fmod(entry.positionMs, entry.lengthMs) : entry.positionMs;
    return {entry.volume, entry.pitchCents, position, entry.loop};
}

void AudioMixer::Remove(std::uint32_t id) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (found == entries_.end()) return;
    backend_->Stop(found->voice);
    voices_[static_cast<std::size_t>(found->voice)] = false;
    entries_.erase(found);
}

void AudioMixer::Stop(std::uint32_t id) { Remove(id); }

void AudioMixer::StopPlayer(std::uint64_t player) {
    // Remove erases from entries_, so the ids are gathered before the first one is removed.
    std::vector<std::uint32_t> ids;
    for (const Entry& entry : entries_)
        if (entry.player == player) ids.push_back(entry.id);
    for (const std::uint32_t id : ids) Remove(id);
}

void AudioMixer::PausePlayer(std::uint64_t player, bool paused) {
    for (Entry& entry : entries_) {
        if (entry.player != player || entry.paused == paused) continue;
        entry.paused = paused;
        backend_->Pause(entry.voice, paused);
    }
}

void AudioMixer::Apply(std::uint32_t id, float volume, float pitchCents) {
    Entry* entry = Find(id);
    if (!entry) return;
    entry->volume = std::max(volume, 0.0f);
    entry->pitchCents = Clamped(pitchCents);
    backend_->Change(entry->voice, Settings(*entry));
}

AudioMixer::Entry* AudioMixer::Find(std::uint32_t id) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    return found == entries_.end() ? nullptr : &*found;
}

const AudioMixer::Entry* AudioMixer::Find(std::uint32_t id) const { return const_cast<AudioMixer*>(this)->Find(id); }

PlaybackStatus AudioMixer::Status(std::uint32_t id) const {
    const Entry* entry = Find(id);
    // Ended, stopped, displaced and unknown ids all look the same here.
    if (!entry) return PlaybackStatus::Removed;
    return entry->preparing ? PlaybackStatus::Prep : PlaybackStatus::Playing;
}

std::optional<PlaybackInfo> AudioMixer::Info(std::uint32_t id) const {
    const Entry* entry = Find(id);
    if (!entry) return std::nullopt;
    const auto& cue = entry->sheet->GetCueInfoList()[static_cast<std::size_t>(entry->cue)];
    return PlaybackInfo{cue.name, entry->volume, entry->pitchCents, entry->priority,
                        static_cast<std::int64_t>(entry->positionMs), entry->paused};
}

void AudioMixer::Update(double seconds) {
    std::vector<std::uint32_t> ended;
    for (Entry& entry : entries_) {
        // The first Update after a start turns the status from Prep to Playing, paused or not.
        entry.preparing = false;
        // Pitch also changes speed, doubling it per 1200 cents: half a second at +1200 moves the
        // position on by 1000 ms, at -1200 by 250 ms.
        if (!entry.paused) entry.positionMs += seconds * 1000.0 * std::exp2(entry.pitchCents / 1200.0);
        if (!entry.loop && entry.positionMs >= entry.lengthMs) ended.push_back(entry.id);
    }
    for (const std::uint32_t id : ended) Remove(id);
    backend_->Update();
}

}  // namespace platform
