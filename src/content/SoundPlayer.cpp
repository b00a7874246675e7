/*
 * Starts cues from the attached sheet on one middleware player and keeps that player's volume and
 * pitch in step with the stored factors. AttachAcbResource creates the player; before it, and
 * after Dispose, the player is null, yet the setters still store their values and the next attach
 * applies them. Play records each non-empty playback in a list that the query by cue name reads.
 * Volume and pitch changes go through UpdateVolume or UpdateFrequencyRatio, which set the player's
 * value and let UpdatePlayer prune the list and pass the change to the remaining playbacks.
 */
#include "content/SoundPlayer.h"

#include "content/AcbResource.h"
#include "engine/Log.h"
#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/AudioPlayer.h"

#include <algorithm>
#include <cmath>

SoundPlayer::SoundPlayer(platform::Audio& audio, bool optionSettingMute, float optionSettingVolume, float fadeVolume,
                         float scenarioScriptVolume, int priority)
    : audio_(audio),
      optionSettingMute_(optionSettingMute),
      optionSettingVolume_(optionSettingVolume),
      fadeVolume_(fadeVolume),
      scenarioScriptVolume_(scenarioScriptVolume),
      priority_(priority) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::AttachAcbResource(std::shared_ptr<AcbResource> sheet) {
    // Stop must run while player_ is still the old player: it also empties the list, so no
    // playback of the old player reaches the new one's Update.
    Stop();
    attachedAcbResource_ = std::move(sheet);
    player_ = audio_.CreatePlayer();
    // The new player has received none of the stored factors yet, so both go to it before a cue
    // can start.
    UpdateVolume();
    UpdateFrequencyRatio();
}

platform::Playback SoundPlayer::Play(const std::string& cueName, std::int64_t startTimeMs) {
    const auto* acb = attachedAcbResource_ ? attachedAcbResource_->Acb().get() : nullptr;
    const auto cue = acb ? acb->GetCueInfo(cueName) : std::nullopt;
    // After Dispose the sheet is still attached and the cue may be found, but player_ is null;
    // that case ends here too.
    if (!cue || !player_) {
        // A sheet that failed to load counts as one without the cue.
        engine::Log(engine::LogLevel::Info, "Cue Not Found: cue name = " + cueName + ", acb = " +
                                                (attachedAcbResource_ ? attachedAcbResource_->FilePath() : ""));
        return {};
    }
    // The same shape as the line above, so that what listens to the log hears every cue asked for.
    engine::Log(engine::LogLevel::Debug, "Cue: cue name = " + cueName + ", acb = " + attachedAcbResource_->FilePath());
    player_->SetCue(attachedAcbResource_->Acb(), cueName);
    player_->SetVoicePriority(priority_);
    player_->SetStartTime(startTimeMs);
    // Besides setting the volume before Start, this drops removed playbacks, so the list does not
    // grow with every cue played.
    UpdateVolume();
    platform::Playback playback = player_->Start();
    if (!playback.Empty()) cuePlaybackList_.push_back({playback, *cue});
    return playback;
}

void SoundPlayer::Stop() {
    if (!player_) return;
    player_->Stop();
    cuePlaybackList_.clear();
}

bool SoundPlayer::IsPlaying() const {
    if (!player_) return false;
    const platform::PlayerStatus status = player_->GetStatus();
    return status == platform::PlayerStatus::Playing || status == platform::PlayerStatus::Prep;
}

// Asks each entry for its status, because an ended cue stays listed until the next UpdatePlayer. A
// cue started several times has several entries; one that is not removed is enough.
bool SoundPlayer::IsPlaying(std::string_view cueName) const {
    if (!player_) return false;
    return std::any_of(cuePlaybackList_.begin(), cuePlaybackList_.end(), [&](const CuePlayback& entry) {
        return entry.cueInfo.name == cueName && entry.playback.GetStatus() != platform::PlaybackStatus::Removed;
    });
}

std::int64_t SoundPlayer::PlayingTimeMs() const { return player_ ? player_->GetTime() : 0; }

void SoundPlayer::SetOptionSettingMute(bool mute) {
    optionSettingMute_ = mute;
    UpdateVolume();
}

void SoundPlayer::SetOptionSettingVolume(float volume) {
    optionSettingVolume_ = std::clamp(volume, 0.0f, 1.0f);
    UpdateVolume();
}

void SoundPlayer::SetFadeVolume(float volume) {
    fadeVolume_ = std::clamp(volume, 0.0f, 1.0f);
    UpdateVolume();
}

void SoundPlayer::SetScenarioScriptVolume(float volume) {
    scenarioScriptVolume_ = std::clamp(volume, 0.0f, 1.0f);
    UpdateVolume();
}

void SoundPlayer::SetFrequencyRatio(float ratio) {
    frequencyRatio_ = ratio;
    UpdateFrequencyRatio();
}

void SoundPlayer::onPause() {
    if (player_) player_->Pause();
}

void SoundPlayer::onResume() {
    if (player_) player_->Resume();
}

void SoundPlayer::Dispose() {
    player_.reset();
    cuePlaybackList_.clear();
}

// The script factor counts squared: option 0.8, fade 0.5 and script 0.5 give 0.8 * 0.5 * 0.25 =
// 0.1.
float SoundPlayer::Volume(bool mute, float option, float fade, float script) {
    return mute ? 0.0f : option * fade * script * script;
}

// An octave is 1200 cents: ratio 2 gives 1200, 1 gives 0 and 0.5 gives -1200. The negated
// comparison sends NaN to the lowest pitch as well.
float SoundPlayer::PitchCents(float frequencyRatio) {
    // log2 has no value there; the lowest pitch the middleware plays stands in.
    if (!(frequencyRatio > 0)) return -platform::AudioMixer::MaxPitchCents;
    return std::log2(frequencyRatio) * 1200.0f;
}

void SoundPlayer::UpdateVolume() {
    if (!player_) return;
    player_->SetVolume(Volume());
    UpdatePlayer();
}

void SoundPlayer::UpdateFrequencyRatio() {
    if (!player_) return;
    player_->SetPitch(PitchCents(frequencyRatio_));
    UpdatePlayer();
}

void SoundPlayer::UpdatePlayer() {
    if (!player_) return;
    std::erase_if(cuePlaybackList_, [](const CuePlayback& entry) {
        return entry.playback.GetStatus() == platform::PlaybackStatus::Removed;
    });
    for (const CuePlayback& entry : cuePlaybackList_) player_->Update(entry.playback);
}
