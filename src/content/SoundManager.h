#pragma once
// The sound service: music on two cross-fading players, jingles, common and scene sound effects, and
// keyed voice players, with the user's volume options and fades on the animation step.

#include "content/SoundSurroundings.h"
#include "content/VoiceType.h"
#include "engine/SingletonComponent.h"
#include "platform/Playback.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Audio;
}

class AcbResource;
class SoundPlayer;

/// Main thread only; one live instance, reached through Instance().
class SoundManager : public SingletonComponent<SoundManager> {
public:
    static constexpr int BGM_PRIORITY = 3;
    static constexpr int ME_PRIORITY = 2;
    static constexpr int VOICE_PRIORITY = 1;
    static constexpr int SE_PRIORITY = 0;
    static constexpr std::string_view AcfName = "quillhaven.acf";
    static constexpr std::string_view CommonSePath = "Download/Se/common.acb.bytes";

    /// The middleware the next service plays through; without one it makes its own silent middleware
    /// and moves it on with its runtime.
    static void UseAudio(std::shared_ptr<platform::Audio> audio);

    SoundManager();
    ~SoundManager() override;

    // Music. Fade times in seconds of the animation step.
    void PlayBgm(int number, float fadeTime);
    void PlayBgm(const std::string& name, float fadeTime, std::int64_t startTimeMs);
    void StopBgm(float fadeTime);
    std::string GetCurrentBgmName() const;
    int GetCurrentBgmId() const;
    std::int64_t GetCurrentBgmPlayingTimeMs() const;
    bool IsPlayingBgm() const;

    // Jingles.
    void PlayME(int number);
    void PlayME(const std::string& name);
    void StopME();

    // Sound effects: names beginning "se_cmn" play from the common sheet, others from the scene's.
    /// The empty handle for a request already made since the last frame update.
    platform::Playback PlaySe(const std::string& cueName);
    platform::Playback PlayCommonSe(const std::string& cueName);
    platform::Playback PlaySceneSe(const std::string& cueName);
    bool IsPlayingSe(const std::string& cueName) const;
    std::vector<std::string> CommonSeCueNames() const;
    std::vector<std::string> SceneSeCueNames() const;
    void SetSeFrequencyRatio(float ratio);

    // Voices. Keys are those AddVoicePlayer returned and RemoveVoicePlayer has not removed.
    /// The smallest free key from 1. A resource id without a voice sheet gets a player that plays nothing.
    int AddVoicePlayer(const std::string& resourceId);
    void RemoveVoicePlayer(int key);
    void PlayVoice(int key, const std::string& cueName);
    /// A player of its own that is removed once silent.
    void PlayVoiceSimple(const std::string& resourceId, const std::string& cueName);
    /// The voiceNumber-th non-empty name of the character's menu voices of that type (a uniform
    /// random one for -1), played as above; returns the number played. Without such names (no
    /// row, a type without list, only empty cells) nothing plays and voiceNumber comes back.
    /// Callers keep their own numbers below the count.
    int PlayVoiceSimple(const std::string& resourceId, VoiceType voiceType, int voiceNumber);
    void StopVoice(int key);
    bool IsPlayingVoice(int key) const;
    void StopAllVoice(float fadeTime);
    static VoiceType GetVoiceTypeByName(std::string_view name);
    /// "Download/Voice" + area + kind + "/" + id + ".acb.bytes"; empty for an id of no known kind.
    static std::string VoiceSheetPath(const std::string& resourceId, SoundSceneKind scene);

    // Options, kept in PlayerCaches; each setter saves the store.
    void ApplyOptionSettings();
    void SetOptionSettingBgmMute(bool mute);
    void SetOptionSettingBgmVolume(float volume);
    void SetOptionSettingSeAndMeMute(bool mute);
    void SetOptionSettingSeAndMeVolume(float volume);
    void SetOptionSettingVoiceMute(bool mute);
    void SetOptionSettingVoiceVolume(float volume);
    void SetScenarioScriptBgmVolume(float volume);
    void SetScenarioScriptSeAndMeVolume(float volume);
    void SetScenarioScriptVoiceVolume(float volume);
    bool OptionSettingBgmMute() const { return optionSettingBgmMute_; }
    bool OptionSettingSeMute() const { return optionSettingSeMute_; }
    bool OptionSettingVoiceMute() const { return optionSettingVoiceMute_; }
    float OptionSettingBgmVolume() const { return optionSettingBgmVolume_; }
    float OptionSettingSeVolume() const { return optionSettingSeVolume_; }
    float OptionSettingVoiceVolume() const { return optionSettingVoiceVolume_; }

    // Application.
    void onPause();
    void onResume();

    // The players, for the settings screen and tests. nullptr for a key that is not held.
    const SoundPlayer& BgmPlayer(int index) const { return *bgmPlayers_[static_cast<std::size_t>(index)]; }
    int CurrentBgmPlayerIndex() const { return currentBgmPlayerIndex_; }
    const SoundPlayer& MePlayer() const { return *mePlayer_; }
    const SoundPlayer& CommonSePlayer() const { return *commonSePlayer_; }
    const SoundPlayer& SceneSePlayer() const { return *sceneSePlayer_; }
    const SoundPlayer* VoicePlayer(int key) const;
    std::size_t VoiceAcbResourceCount() const { return voiceAcbResourceCache_.size(); }

protected:
    void SetUpInstance() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct FadeFunc {
        std::function<bool()> Func;  // advances the fade; true once it is over
        SoundPlayer* soundPlayer;
        bool fadeOut;
    };
    struct Request {
        const SoundPlayer* player;
        std::string cueName;
    };

    /// False on a second instance, which destroys itself without setting up.
    bool IsSetUp() const { return mePlayer_ != nullptr; }
    std::unique_ptr<SoundPlayer> MakePlayer(bool mute, float volume, float script, int priority) const;
    void DropFade(const SoundPlayer& player);
    /// Drops any running fade of the player and adds one over the fade time.
    void AddFade(SoundPlayer& player, float fadeTime, bool fadeOut);
    bool IsFadingOut(const SoundPlayer& player) const;
    void SaveOption(const std::string& key, float value, const std::string& secondKey = {});
    /// Saves the store, unless ApplyOptionSettings holds the saves for its single one.
    void SaveOptions() const;
    template <typename Visit> void ForEachPlayer(Visit&& visit);

    std::shared_ptr<platform::Audio> audio_;
    bool acfRegistered_ = false;
    bool holdOptionSaves_ = false;

    bool optionSettingBgmMute_ = false;
    float optionSettingBgmVolume_ = 1;
    float scenarioScriptBgmVolume_ = 1;
    std::array<std::unique_ptr<SoundPlayer>, 2> bgmPlayers_;
    std::array<std::shared_ptr<AcbResource>, 2> bgmAcbResources_;
    int currentBgmPlayerIndex_ = 0;
    std::vector<FadeFunc> bgmFadeFuncList_;

    bool optionSettingMeMute_ = false;
    float optionSettingMeVolume_ = 1;
    float scenarioScriptMeVolume_ = 1;
    std::unique_ptr<SoundPlayer> mePlayer_;
    std::shared_ptr<AcbResource> meAcbResource_;

    bool optionSettingVoiceMute_ = false;
    float optionSettingVoiceVolume_ = 1;
    float scenarioScriptVoiceVolume_ = 1;
    std::map<int, std::unique_ptr<SoundPlayer>> voicePlayers_;
    std::map<std::string, std::shared_ptr<AcbResource>> voiceAcbResourceCache_;
    std::vector<Request> recentPlayedVoiceList_;
    std::vector<std::function<bool()>> voicePlayerAutoDestroyFuncList_;

    bool optionSettingSeMute_ = false;
    float optionSettingSeVolume_ = 1;
    float scenarioScriptSeVolume_ = 1;
    std::unique_ptr<SoundPlayer> commonSePlayer_;
    std::shared_ptr<AcbResource> commonSeAcbResource_;
    std::unique_ptr<SoundPlayer> sceneSePlayer_;
    std::shared_ptr<AcbResource> sceneSeAcbResource_;
    std::vector<Request> recentPlayedSeList_;
};
