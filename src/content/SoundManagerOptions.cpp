// The sound service's volume options and scenario-script factors.
#include "content/SoundManager.h"

#include "content/SoundPlayer.h"
#include "state/PlayerCaches.h"

namespace {

// Used when the store has no volume yet. ApplyOptionSettings passes it through the setters, so the
// key is written on the first run.
constexpr float DefaultVolume = 0.5f;

}  // namespace

// Each stored value goes through its public setter, which updates the fields and the players and
// writes the same value back. Jingles have no reading of their own: SE_Mute and SE_Volume decide
// for them too.
void SoundManager::ApplyOptionSettings() {
    if (!IsSetUp()) return;
    // The six settings go to the store in one durable write, not one each.
    holdOptionSaves_ = true;
    SetOptionSettingBgmMute(PlayerCaches::GetInt("BGM_Mute", 0) != 0);
    SetOptionSettingSeAndMeMute(PlayerCaches::GetInt("SE_Mute", 0) != 0);
    SetOptionSettingVoiceMute(PlayerCaches::GetInt("Voice_Mute", 0) != 0);
    SetOptionSettingBgmVolume(PlayerCaches::GetFloat("BGM_Volume", DefaultVolume));
    SetOptionSettingSeAndMeVolume(PlayerCaches::GetFloat("SE_Volume", DefaultVolume));
    SetOptionSettingVoiceVolume(PlayerCaches::GetFloat("Voice_Volume", DefaultVolume));
    // The hold has to be released before SaveOptions, which would otherwise skip the one save
    // meant for all six settings.
    holdOptionSaves_ = false;
    SaveOptions();
}

void SoundManager::SaveOptions() const {
    if (!holdOptionSaves_) PlayerCaches::Save();
}

// An empty second key means that only the first is written. Both values are set before the single
// save.
void SoundManager::SaveOption(const std::string& key, float value, const std::string& secondKey) {
    PlayerCaches::SetFloat(key, value);
    if (!secondKey.empty()) PlayerCaches::SetFloat(secondKey, value);
    SaveOptions();
}

void SoundManager::SetOptionSettingBgmMute(bool mute) {
    if (!IsSetUp()) return;
    optionSettingBgmMute_ = mute;
    for (auto& player : bgmPlayers_) player->SetOptionSettingMute(mute);
    // Stored as 1 or 0, and read back as muted for anything other than 0.
    PlayerCaches::SetInt("BGM_Mute", mute ? 1 : 0);
    SaveOptions();
}

void SoundManager::SetOptionSettingBgmVolume(float volume) {
    if (!IsSetUp()) return;
    optionSettingBgmVolume_ = volume;
    for (auto& player : bgmPlayers_) player->SetOptionSettingVolume(volume);
    SaveOption("BGM_Volume", volume);
}

void SoundManager::SetOptionSettingSeAndMeMute(bool mute) {
    if (!IsSetUp()) return;
    // One switch governs effects and jingles, so both fields and all three players change
    // together, and so do the two stored keys below.
    optionSettingSeMute_ = optionSettingMeMute_ = mute;
    for (SoundPlayer* player : {commonSePlayer_.get(), sceneSePlayer_.get(), mePlayer_.get()})
        player->SetOptionSettingMute(mute);
    PlayerCaches::SetInt("SE_Mute", mute ? 1 : 0);
    PlayerCaches::SetInt("ME_Mute", mute ? 1 : 0);
    SaveOptions();
}

void SoundManager::SetOptionSettingSeAndMeVolume(float volume) {
    if (!IsSetUp()) return;
    optionSettingSeVolume_ = optionSettingMeVolume_ = volume;
    for (SoundPlayer* player : {commonSePlayer_.get(), sceneSePlayer_.get(), mePlayer_.get()})
        player->SetOptionSettingVolume(volume);
    SaveOption("SE_Volume", volume, "ME_Volume");
}

void SoundManager::SetOptionSettingVoiceMute(bool mute) {
    if (!IsSetUp()) return;
    // Besides updating the voice players now held, the field is what AddVoicePlayer hands to later
    // ones, so a voice created after the change is muted as well.
    optionSettingVoiceMute_ = mute;
    for (auto& [key, player] : voicePlayers_) player->SetOptionSettingMute(mute);
    PlayerCaches::SetInt("Voice_Mute", mute ? 1 : 0);
    SaveOptions();
}

void SoundManager::SetOptionSettingVoiceVolume(float volume) {
    if (!IsSetUp()) return;
    // Kept for players still to be created, since voice players come and go while the option
    // stays.
    optionSettingVoiceVolume_ = volume;
    for (auto& [key, player] : voicePlayers_) player->SetOptionSettingVolume(volume);
    SaveOption("Voice_Volume", volume);
}

// The script factor is separate from the user's option: it is neither stored nor touched by
// ApplyOptionSettings, and a new service starts again at 1.
void SoundManager::SetScenarioScriptBgmVolume(float volume) {
    if (!IsSetUp()) return;
    scenarioScriptBgmVolume_ = volume;
    for (auto& player : bgmPlayers_) player->SetScenarioScriptVolume(volume);
}

void SoundManager::SetScenarioScriptSeAndMeVolume(float volume) {
    if (!IsSetUp()) return;
    scenarioScriptSeVolume_ = scenarioScriptMeVolume_ = volume;
    for (SoundPlayer* player : {commonSePlayer_.get(), sceneSePlayer_.get(), mePlayer_.get()})
        player->SetScenarioScriptVolume(volume);
}

void SoundManager::SetScenarioScriptVoiceVolume(float volume) {
    if (!IsSetUp()) return;
    // As with the options, voice players added later start with this factor.
    scenarioScriptVoiceVolume_ = volume;
    for (auto& [key, player] : voicePlayers_) player->SetScenarioScriptVolume(volume);
}
