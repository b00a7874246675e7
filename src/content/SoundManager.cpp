/*
 * Runs the lifecycle of the sound service and its music and jingles. Setting up creates the
 * long-lived players and the common effect sheet, and Start then loads the user's options into
 * them. Music alternates between two players, so the old piece can fade out while the new one
 * fades in. PlayBgm and StopBgm only queue a timed fade, and Update advances it frame by frame.
 * That fade list also serves voices, and entries hold plain pointers to players, so a fade has to
 * go before its player does.
 */
#include "content/SoundManager.h"

#include "content/AcbResource.h"
#include "content/AssetBundleCache.h"
#include "content/SoundPlayer.h"
#include "engine/BuiltinResources.h"
#include "engine/Log.h"
#include "platform/Audio.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>

namespace {

// The function-local static is built on first use, so UseAudio may be called at any point of
// start-up. SetUpInstance copies the pointer, so a later UseAudio does not reach a service that is
// already set up.
std::shared_ptr<platform::Audio>& UsedAudio() {
    static std::shared_ptr<platform::Audio> audio;
    return audio;
}

/// The prefix followed by the number in at least three digits ("bgm004").
std::string Numbered(const char* prefix, int number) {
    // Sixteen bytes hold any 32-bit int with its sign and terminator. Longer numbers are not cut:
    // 4 gives "004" and 1234 gives "1234".
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return prefix + std::string(digits);
}

void LogSound(const std::string& line) { engine::Log(engine::LogLevel::Info, line); }

}  // namespace

void SoundManager::UseAudio(std::shared_ptr<platform::Audio> audio) { UsedAudio() = std::move(audio); }

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() = default;

void SoundManager::SetUpInstance() {
    audio_ = UsedAudio();
    if (!audio_) {
        audio_ = std::make_shared<platform::Audio>(platform::AudioBackendChoice::Null);
        audio_->UpdateWith(GetRuntime());
    }
    const auto builtins = AssetBundleCache::Builtins();
    const auto acf = builtins ? builtins->ReadBytes(AcfName) : std::nullopt;
    // A missing or rejected configuration only logs a warning and setup goes on. acfRegistered_
    // then stays false, which keeps OnDestroy from unregistering something that was never
    // registered.
    if (!acf) {
        engine::Log(engine::LogLevel::Warning, "sound: the built-in " + std::string(AcfName) + " is missing");
    } else if (auto registered =
                   audio_->RegisterAcf(std::span(reinterpret_cast<const std::uint8_t*>(acf->data()), acf->size()));
               !registered) {
        engine::Log(engine::LogLevel::Warning, "sound: " + registered.Error());
    } else {
        acfRegistered_ = true;
    }
    // The players start from the field defaults, unmuted at volume 1, until Start applies the
    // stored options.
    for (auto& player : bgmPlayers_)
        player = MakePlayer(optionSettingBgmMute_, optionSettingBgmVolume_, scenarioScriptBgmVolume_, BGM_PRIORITY);
    mePlayer_ = MakePlayer(optionSettingMeMute_, optionSettingMeVolume_, scenarioScriptMeVolume_, ME_PRIORITY);
    commonSePlayer_ = MakePlayer(optionSettingSeMute_, optionSettingSeVolume_, scenarioScriptSeVolume_, SE_PRIORITY);
    sceneSePlayer_ = MakePlayer(optionSettingSeMute_, optionSettingSeVolume_, scenarioScriptSeVolume_, SE_PRIORITY);
    // The common sheet is created once here and kept until OnDestroy, unlike the scene, music and
    // jingle sheets, which are replaced as requests come in.
    commonSeAcbResource_ = std::make_shared<AcbResource>(std::string(CommonSePath), *audio_);
    commonSePlayer_->AttachAcbResource(commonSeAcbResource_);
}

std::unique_ptr<SoundPlayer> SoundManager::MakePlayer(bool mute, float volume, float script, int priority) const {
    return std::make_unique<SoundPlayer>(*audio_, mute, volume, 1.0f, script, priority);
}

void SoundManager::Start() {
    if (IsSetUp()) ApplyOptionSettings();
}

// Fades advance before the finished voices are collected, so a voice whose fade-out ends in this
// update is already stopped when its check runs. Clearing the two request lists last lets the same
// cue be played again in the next frame.
void SoundManager::Update() {
    if (!IsSetUp()) return;
    std::erase_if(bgmFadeFuncList_, [](const FadeFunc& fade) { return fade.Func(); });
    std::erase_if(voicePlayerAutoDestroyFuncList_, [](const std::function<bool()>& done) { return done(); });
    recentPlayedVoiceList_.clear();
    recentPlayedSeList_.clear();
}

// The teardown order matters: first the fades and checks that refer to players, then the players,
// then the sheets they play from, and the registered configuration last. Music, jingle and scene
// sheets may still be null if nothing of that kind was played.
void SoundManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    if (!IsSetUp()) return;
    bgmFadeFuncList_.clear();
    voicePlayerAutoDestroyFuncList_.clear();
    ForEachPlayer([](SoundPlayer& player) { player.Dispose(); });
    voicePlayers_.clear();
    for (auto& sheet : bgmAcbResources_)
        if (sheet) sheet->Dispose();
    for (const auto& sheet : {meAcbResource_, commonSeAcbResource_, sceneSeAcbResource_})
        if (sheet) sheet->Dispose();
    for (auto& [path, sheet] : voiceAcbResourceCache_) sheet->Dispose();
    voiceAcbResourceCache_.clear();
    if (acfRegistered_) audio_->UnregisterAcf();
    acfRegistered_ = false;
}

// Dereferences every fixed player, so call it only when IsSetUp() holds. The template body lives
// in this source file, so its callers have to be here too.
template <typename Visit>
void SoundManager::ForEachPlayer(Visit&& visit) {
    for (auto& player : bgmPlayers_) visit(*player);
    visit(*mePlayer_);
    for (auto& [key, player] : voicePlayers_) visit(*player);
    visit(*commonSePlayer_);
    visit(*sceneSePlayer_);
}

void SoundManager::onPause() {
    if (IsSetUp()) ForEachPlayer([](SoundPlayer& player) { player.onPause(); });
}

void SoundManager::onResume() {
    if (IsSetUp()) ForEachPlayer([](SoundPlayer& player) { player.onResume(); });
}

// Fades.

void SoundManager::DropFade(const SoundPlayer& player) {
    // Removes the fade without stopping the player or resetting its fade volume, which stays
    // wherever the fade had brought it. Callers that go on using the player set the volume
    // themselves.
    std::erase_if(bgmFadeFuncList_, [&](const FadeFunc& fade) { return fade.soundPlayer == &player; });
}

// fadeTime must be above zero because the step divides by it; callers handle zero and less as an
// immediate change. With a fade time of 2 and a timestep of 0.5 each update moves the volume by
// 0.25, so a fade-in from 0 takes four updates. A fade-out starts from the present volume, so from
// 0.5 it needs only two, and then stops the player.
void SoundManager::AddFade(SoundPlayer& player, float fadeTime, bool fadeOut) {
    DropFade(player);
    auto advance = [&player, fadeTime, fadeOut] {
        const float step = GetSoundSurroundings().AnimationTimestep() / fadeTime;
        player.SetFadeVolume(player.FadeVolume() + (fadeOut ? -step : step));
        if (!fadeOut) return player.FadeVolume() >= 1.0f;
        if (player.FadeVolume() > 0.0f) return false;
        player.Stop();
        return true;
    };
    bgmFadeFuncList_.push_back({advance, &player, fadeOut});
}

bool SoundManager::IsFadingOut(const SoundPlayer& player) const {
    return std::any_of(bgmFadeFuncList_.begin(), bgmFadeFuncList_.end(),
                       [&](const FadeFunc& fade) { return fade.soundPlayer == &player && fade.fadeOut; });
}

// Music.

void SoundManager::PlayBgm(int number, float fadeTime) { PlayBgm(Numbered("bgm", number), fadeTime, 0); }

// The name serves both as the file name and as the cue to play in that sheet.
void SoundManager::PlayBgm(const std::string& name, float fadeTime, std::int64_t startTimeMs) {
    if (!IsSetUp()) return;
    const std::string path = "Download/Bgm/" + name + ".acb.bytes";
    SoundPlayer& current = *bgmPlayers_[static_cast<std::size_t>(currentBgmPlayerIndex_)];
    // Music that is fading out still counts as playing; asking for it again must bring it back, not
    // let the fade end in silence.
    const auto& currentSheet = bgmAcbResources_[static_cast<std::size_t>(currentBgmPlayerIndex_)];
    if (currentSheet && currentSheet->FilePath() == path && current.IsPlaying() && !IsFadingOut(current)) return;
    StopBgm(fadeTime);
    // Flips between 0 and 1. With only two players, a third piece requested during a cross-fade
    // takes over the player of the oldest one, whose sheet is disposed of even if its fade-out is
    // unfinished.
    currentBgmPlayerIndex_ = 1 - currentBgmPlayerIndex_;
    const auto index = static_cast<std::size_t>(currentBgmPlayerIndex_);
    if (bgmAcbResources_[index]) bgmAcbResources_[index]->Dispose();
    bgmAcbResources_[index] = std::make_shared<AcbResource>(path, *audio_);
    SoundPlayer& next = *bgmPlayers_[index];
    next.AttachAcbResource(bgmAcbResources_[index]);
    next.Play(name, startTimeMs);
    if (fadeTime <= 0) {
        // A fade-out left from the player's last music would stop this one.
        DropFade(next);
        next.SetFadeVolume(1);
        return;
    }
    // The player may have been left at any level by an earlier fade, so the fade-in sets its own
    // starting point.
    next.SetFadeVolume(0);
    AddFade(next, fadeTime, /*fadeOut=*/false);
}

// The index and the sheet stay as they are, so GetCurrentBgmName still gives the last music after
// it has stopped.
void SoundManager::StopBgm(float fadeTime) {
    if (!IsSetUp()) return;
    LogSound("StopBGM current id:" + std::to_string(currentBgmPlayerIndex_));
    if (const auto& sheet = bgmAcbResources_[static_cast<std::size_t>(currentBgmPlayerIndex_)])
        LogSound("StopBGM FilePath:" + sheet->FilePath());
    SoundPlayer& current = *bgmPlayers_[static_cast<std::size_t>(currentBgmPlayerIndex_)];
    if (fadeTime <= 0) current.Stop();
    else AddFade(current, fadeTime, /*fadeOut=*/true);
}

std::string SoundManager::GetCurrentBgmName() const {
    const auto& sheet = bgmAcbResources_[static_cast<std::size_t>(currentBgmPlayerIndex_)];
    if (!sheet) return {};
    std::string_view name = sheet->FilePath();
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so nothing is removed.
    // "Download/Bgm/bgm004.acb.bytes" becomes "bgm004".
    name.remove_prefix(name.rfind('/') + 1);
    if (name.ends_with(".acb.bytes")) name.remove_suffix(std::string_view(".acb.bytes").size());
    return std::string(name);
}

int SoundManager::GetCurrentBgmId() const {
    const std::string name = GetCurrentBgmName();
    std::string_view digits = name;
    if (digits.starts_with("bgm")) digits.remove_prefix(3);
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole rest must be a number that fits an int: "bgm004" gives 4, while "bgm004b", an
    // empty name or an overflowing number gives 0.
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? id : 0;
}

std::int64_t SoundManager::GetCurrentBgmPlayingTimeMs() const {
    return IsSetUp() ? bgmPlayers_[static_cast<std::size_t>(currentBgmPlayerIndex_)]->PlayingTimeMs() : 0;
}

bool SoundManager::IsPlayingBgm() const {
    return IsSetUp() && bgmPlayers_[static_cast<std::size_t>(currentBgmPlayerIndex_)]->IsPlaying();
}

// Jingles.

void SoundManager::PlayME(int number) { PlayME(Numbered("me", number)); }

// Unlike PlayBgm, this has no test for the same name, so a repeated request replaces the sheet and
// starts the jingle again.
void SoundManager::PlayME(const std::string& name) {
    if (!IsSetUp()) return;
    if (meAcbResource_) meAcbResource_->Dispose();
    meAcbResource_ = std::make_shared<AcbResource>("Download/Me/" + name + ".acb.bytes", *audio_);
    mePlayer_->AttachAcbResource(meAcbResource_);
    mePlayer_->Play(name, 0);
}

void SoundManager::StopME() {
    if (IsSetUp()) mePlayer_->Stop();
}
