/*
 * Keeps the settings for the next start and the ids of the cues started since the last Stop, and
 * leaves the playing to the shared mixer. Start sends the mixer a request, and the status, the
 * time and Update then work from the kept ids.
 */
#include "platform/AudioPlayer.h"

#include "platform/AudioMixer.h"
#include "platform/AudioSheet.h"

#include <algorithm>

namespace platform {
// The id comes from mixer_, not from the parameter, which has been moved from by then; this relies
// on mixer_ being declared before id_.
AudioPlayer::AudioPlayer(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)), id_(mixer_->NewPlayerId()) {}

AudioPlayer::~AudioPlayer() { mixer_->StopPlayer(id_); }

void AudioPlayer::SetCue(std::shared_ptr<const AudioSheet> sheet, std::string cueName) {
    sheet_ = std::move(sheet);
    cueName_ = std::move(cueName);
}

Playback AudioPlayer::Start() {
    // Forgets cues the mixer has removed, so repeated starts don't make the list grow without end.
    std::erase_if(started_, [&](std::uint32_t id) { return mixer_->Status(id) == PlaybackStatus::Removed; });
    const auto cue = sheet_ ? sheet_->GetCueInfo(cueName_) : std::nullopt;
    // A missing sheet, an unknown name and a refusal by the mixer all end as id 0.
    const std::uint32_t id =
        cue ? mixer_->Start({id_, sheet_, cue->id, volume_, pitchCents_, priority_, startMs_}) : 0;
    failed_ = id == 0;
    if (failed_) return {};
    started_.push_back(id);
    return Playback(mixer_, id);
}

void AudioPlayer::Stop() {
    mixer_->StopPlayer(id_);
    started_.clear();
    failed_ = false;
}

void AudioPlayer::Pause() { mixer_->PausePlayer(id_, true); }

void AudioPlayer::Resume() { mixer_->PausePlayer(id_, false); }

void AudioPlayer::Update(const Playback& playback) {
    // Handles of other players, or from before a Stop, are ignored.
    if (std::find(started_.begin(), started_.end(), playback.Id()) != started_.end())
        mixer_->Apply(playback.Id(), volume_, pitchCents_);
}

PlayerStatus AudioPlayer::GetStatus() const {
    if (failed_) return PlayerStatus::Error;
    bool preparing = false;
    for (const std::uint32_t id : started_) {
        const PlaybackStatus status = mixer_->Status(id);
        if (status == PlaybackStatus::Playing) return PlayerStatus::Playing;
        preparing = preparing || status == PlaybackStatus::Prep;
    }
    if (preparing) return PlayerStatus::Prep;
    return started_.empty() ? PlayerStatus::Stop : PlayerStatus::PlayEnd;
}

std::int64_t AudioPlayer::GetTime() const {
    if (started_.empty()) return 0;
    const auto info = mixer_->Info(started_.back());
    return info ? info->timeMs : 0;
}

}  // namespace platform
