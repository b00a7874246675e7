// The sound service's sound effects and voices, the menu voices included.
#include "content/SoundManager.h"

#include "content/AcbResource.h"
#include "content/MenuVoiceTable.h"
#include "content/SoundPlayer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "platform/AudioSheet.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

/// The scene sound-effect sheet and the voice area of a scene kind.
struct SceneSounds {
    const char* seSheet;
    const char* voiceArea;
};

// Menu leaves the switch and shares the final return, which also catches any value without a case.
// A new scene kind therefore gets the menu sounds until it has a case of its own.
SceneSounds SoundsOf(SoundSceneKind scene) {
    switch (scene) {
        case SoundSceneKind::Adv: return {"Download/Se/adv.acb.bytes", "Adv"};
        case SoundSceneKind::Battle: return {"Download/Se/battle.acb.bytes", "Battle"};
        case SoundSceneKind::Menu: break;
    }
    return {"Download/Se/menu.acb.bytes", "Menu"};
}

// Gives an empty list while there is no sheet or the sheet has no Acb() object, so callers need no
// test of their own.
std::vector<std::string> CueNames(const std::shared_ptr<AcbResource>& sheet) {
    std::vector<std::string> names;
    if (!sheet || !sheet->Acb()) return names;
    for (const platform::CueInfo& cue : sheet->Acb()->GetCueInfoList()) names.push_back(cue.name);
    return names;
}

}  // namespace

// Sound effects.

platform::Playback SoundManager::PlaySe(const std::string& cueName) {
    return cueName.starts_with("se_cmn") ? PlayCommonSe(cueName) : PlaySceneSe(cueName);
}

platform::Playback SoundManager::PlayCommonSe(const std::string& cueName) {
    if (!IsSetUp()) return {};
    // A request counts as repeated when both the attached sheet and the cue name match one made
    // since the last Update. It is recorded before playing, so it counts whatever Play returns.
    const bool repeated = std::any_of(recentPlayedSeList_.begin(), recentPlayedSeList_.end(), [&](const Request& request) {
        return request.player->AttachedAcbResource() == commonSePlayer_->AttachedAcbResource() &&
               request.cueName == cueName;
    });
    if (repeated) return {};
    recentPlayedSeList_.push_back({commonSePlayer_.get(), cueName});
    return commonSePlayer_->Play(cueName, 0);
}

platform::Playback SoundManager::PlaySceneSe(const std::string& cueName) {
    if (!IsSetUp()) return {};
    const std::string path = SoundsOf(GetSoundSurroundings().SceneKind()).seSheet;
    // The sheet follows the scene kind only when a scene effect is requested. A change of scene
    // alone leaves the old sheet in place, and before the first request there is none, so
    // SceneSeCueNames is empty.
    if (sceneSeAcbResource_ && sceneSeAcbResource_->FilePath() != path) {
        sceneSeAcbResource_->Dispose();
        sceneSeAcbResource_.reset();
    }
    if (!sceneSeAcbResource_) {
        sceneSeAcbResource_ = std::make_shared<AcbResource>(path, *audio_);
        sceneSePlayer_->AttachAcbResource(sceneSeAcbResource_);
    }
    const bool repeated = std::any_of(recentPlayedSeList_.begin(), recentPlayedSeList_.end(),
                                      [&](const Request& request) { return request.cueName == cueName; });
    if (repeated) return {};
    recentPlayedSeList_.push_back({sceneSePlayer_.get(), cueName});
    return sceneSePlayer_->Play(cueName, 0);
}

bool SoundManager::IsPlayingSe(const std::string& cueName) const {
    return IsSetUp() && (commonSePlayer_->IsPlaying(cueName) || sceneSePlayer_->IsPlaying(cueName));
}

std::vector<std::string> SoundManager::CommonSeCueNames() const { return CueNames(commonSeAcbResource_); }

std::vector<std::string> SoundManager::SceneSeCueNames() const { return CueNames(sceneSeAcbResource_); }

void SoundManager::SetSeFrequencyRatio(float ratio) {
    if (!IsSetUp()) return;
    commonSePlayer_->SetFrequencyRatio(ratio);
    sceneSePlayer_->SetFrequencyRatio(ratio);
}

// Voices.

std::string SoundManager::VoiceSheetPath(const std::string& resourceId, SoundSceneKind scene) {
    // The first letter of the id picks the folder: "c0101" in a battle scene gives
    // "Download/VoiceBattleCharacter/c0101.acb.bytes". An empty id or another first letter falls
    // through to the empty path.
    static constexpr std::array<std::pair<char, const char*>, 3> kinds = {
        {{'c', "Character/"}, {'m', "Monster/"}, {'b', "Boss/"}}};
    for (const auto& [letter, kind] : kinds)
        if (!resourceId.empty() && resourceId.front() == letter)
            return "Download/Voice" + std::string(SoundsOf(scene).voiceArea) + kind + resourceId + ".acb.bytes";
    return {};
}

// Returns 0 only when the service is not set up; real keys start at 1, and PlayVoiceSimple relies
// on that. The scene kind is read once here, so the player keeps its sheet when the scene changes
// later.
int SoundManager::AddVoicePlayer(const std::string& resourceId) {
    if (!IsSetUp()) return 0;
    auto player = MakePlayer(optionSettingVoiceMute_, optionSettingVoiceVolume_, scenarioScriptVoiceVolume_, VOICE_PRIORITY);
    if (const std::string path = VoiceSheetPath(resourceId, GetSoundSurroundings().SceneKind()); !path.empty()) {
        // Indexing inserts a null entry for a new path, which the next line fills. Players of the
        // same path share one sheet.
        auto& cached = voiceAcbResourceCache_[path];
        if (!cached) cached = std::make_shared<AcbResource>(path, *audio_);
        player->AttachAcbResource(cached);
    }
    // With keys 1 and 3 held, the new player gets 2, so a removed key can be handed out again.
    int key = 1;
    while (voicePlayers_.contains(key)) ++key;
    voicePlayers_.emplace(key, std::move(player));
    return key;
}

void SoundManager::RemoveVoicePlayer(int key) {
    const auto found = voicePlayers_.find(key);
    if (found == voicePlayers_.end()) return;
    // This copy keeps the sheet alive after the player is gone, for the sharing test, the disposal
    // and the erase by its path.
    const std::shared_ptr<AcbResource> sheet = found->second->AttachedAcbResource();
    // The fade refers to the player directly and would be run by the next Update, so it must go
    // before the player is erased.
    DropFade(*found->second);
    found->second->Dispose();
    voicePlayers_.erase(found);
    if (!sheet) return;
    // The removed player has already left the map, so a match here means that another player still
    // uses the sheet. Only the last user disposes of it and frees the cache entry.
    const bool shared = std::any_of(voicePlayers_.begin(), voicePlayers_.end(), [&](const auto& entry) {
        return entry.second->AttachedAcbResource() && entry.second->AttachedAcbResource()->FilePath() == sheet->FilePath();
    });
    if (shared) return;
    sheet->Dispose();
    voiceAcbResourceCache_.erase(sheet->FilePath());
}

void SoundManager::PlayVoice(int key, const std::string& cueName) {
    const auto found = voicePlayers_.find(key);
    if (found == voicePlayers_.end()) return;
    SoundPlayer& player = *found->second;
    // Two players on the same sheet asking for the same cue in one frame give one voice, not two
    // on top of each other. The test comes before Stop, so a repeated request does not cut off and
    // restart the voice just begun.
    const bool repeated = std::any_of(recentPlayedVoiceList_.begin(), recentPlayedVoiceList_.end(), [&](const Request& request) {
        return request.player->AttachedAcbResource() == player.AttachedAcbResource() && request.cueName == cueName;
    });
    if (repeated) return;
    recentPlayedVoiceList_.push_back({&player, cueName});
    player.Stop();
    // A fade-out ends in fade volume 0; a new voice on that player must be heard.
    DropFade(player);
    player.SetFadeVolume(1);
    player.Play(cueName, 0);
}

void SoundManager::PlayVoiceSimple(const std::string& resourceId, const std::string& cueName) {
    const int key = AddVoicePlayer(resourceId);
    if (key == 0) return;
    PlayVoice(key, cueName);
    // The check captures the key and looks the player up anew each time. Removing the player
    // changes the player map and the fade list but not the list Update is walking through. If the
    // cue never started, for instance as a repeat, the player is silent and goes at the next
    // check.
    voicePlayerAutoDestroyFuncList_.push_back([this, key] {
        if (IsPlayingVoice(key)) return false;
        RemoveVoicePlayer(key);
        return true;
    });
}

int SoundManager::PlayVoiceSimple(const std::string& resourceId, VoiceType voiceType, int voiceNumber) {
    const std::vector<std::string>* names = GetMenuVoiceTable().MenuVoiceNames(resourceId, voiceType);
    if (!names) {
        engine::Log(engine::LogLevel::Warning, "sound: " + resourceId + " has no menu voices");
        return voiceNumber;
    }
    // Numbers count the non-empty names only: from "a", "" and "b", number 1 is "b". The order of
    // the table is kept.
    std::vector<std::string> kept;
    std::copy_if(names->begin(), names->end(), std::back_inserter(kept),
                 [](const std::string& name) { return !name.empty(); });
    if (kept.empty()) return voiceNumber;
    const int count = static_cast<int>(kept.size());
    if (voiceNumber == -1) voiceNumber = GetRuntime().GetRandom().Range(0, count);
    // Only -1 asks for a random voice. Other negative numbers, and those from the count upward,
    // log a warning, play nothing and come back unchanged.
    if (voiceNumber < 0 || voiceNumber >= count) {
        engine::Log(engine::LogLevel::Warning,
                    "sound: " + resourceId + " has no menu voice " + std::to_string(voiceNumber));
        return voiceNumber;
    }
    PlayVoiceSimple(resourceId, kept[static_cast<std::size_t>(voiceNumber)]);
    return voiceNumber;
}

void SoundManager::StopVoice(int key) {
    if (const auto found = voicePlayers_.find(key); found != voicePlayers_.end()) found->second->Stop();
}

bool SoundManager::IsPlayingVoice(int key) const {
    const auto found = voicePlayers_.find(key);
    return found != voicePlayers_.end() && found->second->IsPlaying();
}

// The players stay in the map, silent, until they are removed. Their fades run in the same list as
// the music's, so Update advances both.
void SoundManager::StopAllVoice(float fadeTime) {
    for (auto& [key, player] : voicePlayers_) {
        if (fadeTime <= 0) player->Stop();
        else AddFade(*player, fadeTime, /*fadeOut=*/true);
    }
}

const SoundPlayer* SoundManager::VoicePlayer(int key) const {
    const auto found = voicePlayers_.find(key);
    return found == voicePlayers_.end() ? nullptr : found->second.get();
}

VoiceType SoundManager::GetVoiceTypeByName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, VoiceType>, 8> names = {{
        {"GachaCharaAppear", VoiceType::GachaCharaAppear},
        {"MainIn", VoiceType::MainIn},
        {"MainCharaAct", VoiceType::MainCharaAct},
        {"MainCharaChange", VoiceType::MainCharaChange},
        {"Awakening", VoiceType::Awakening},
        {"OrganizationCharaChange", VoiceType::OrganizationCharaChange},
        {"CommonCharaAct", VoiceType::CommonCharaAct},
        {"QuestresultLevelup", VoiceType::QuestresultLevelup},
    }};
    // The match is exact and case-sensitive. An unknown name gives MainIn, the same result as the
    // name "MainIn" itself, so callers cannot tell the two apart.
    for (const auto& [text, type] : names)
        if (text == name) return type;
    return VoiceType::MainIn;
}
