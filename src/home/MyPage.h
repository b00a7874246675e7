#pragma once
// The home screen: the background stage of the last started quest with its carriage, the standing
// picture of a member of the current team with voices, the arrival's requests, the hand-over to the
// login bonus sequence and the tutorial steps played at home.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MainMenu;
class MasterChara;
class SaveParty;

/// Resolved at the start of the arrival's last stage.
struct MyPage_NodeGroup {
    MyPage_NodeGroup() = default;
    explicit MyPage_NodeGroup(const engine::Object& root);

    /// "Ref_GameWorld/Ref_CharacterStandingArea/CharaChangeAnimation", animation state "In".
    engine::Ref<engine::Object> CharaChangeAnimation;
    engine::Ref<engine::Object> CharacterChangeImage;      ///< ".../Ref_pos/Ref_Character/Ref_Image"
    engine::Ref<engine::Object> CharacterChangeImageNext;  ///< ".../Ref_pos/Ref_Character_Next/Ref_Image"
    engine::Ref<engine::Object> CharacterDetaileButton;    ///< "Ref_CharacterDetailButton", tap and long press
    engine::Ref<engine::Object> Bg;                        ///< "Ref_GameWorld/Ref_Bg", the stage's parent
    engine::Ref<engine::Object> GameWorld;                 ///< "Ref_GameWorld"
    engine::Ref<engine::Object> Carriage;                  ///< "Ref_GameWorld/Ref_Carriage"
};

/// The root view of the home scene. Main thread only.
class MyPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_MyPage";
    static constexpr const char* StageBundlePrefix = "Download/BgStage/Pack_bg";
    static constexpr const char* DefaultStageSuffix = "0003";
    static constexpr const char* CurrentQuestKey = "CurrentQuestID";
    static constexpr const char* HomeBgm = "bgm003";
    static constexpr const char* EffectScript = "MyPageEffect";
    static constexpr const char* EffectTag = "IN";
    static constexpr const char* TutorialMaskTemplate = "Download/UiScene/Pack_MyPage/Tutorial/Mask.prefab";
    static constexpr const char* TutorialMaskName = "TutorialMask";
    static constexpr const char* ChangeState = "In";
    /// The stage's ground runs at a fifth of the battle's.
    static constexpr float GroundSpeedDivisor = 5;
    static constexpr float DestroyVoiceFade = 0.5f;

    /// The stage of the quest "CurrentQuestID" names (quest 1 when the user lacks it) as four digits;
    /// DefaultStageSuffix for a battle_bg of 0 and when the user has neither quest.
    static std::string BgStageSuffix();

    /// The next member; with one member it stays and replays the change.
    void CharacterChangeExec();
    /// Rebuilds the members and shows the first with the leader's greeting.
    void ResetCharacterStanding();
    void OnCharacterVoice();
    void OnCharacterDetaile();
    /// The login bonus sequence's close action; acts once.
    void LoginBounsEndAction();
    /// Sends "present/badge"; the thumbnail wait and Success follow its answer.
    void GetPresentBadge();

    const MyPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::vector<std::shared_ptr<SaveParty>>& PartyList() const { return m_PartyList; }
    int32_t CharaCount() const { return m_CharaCount; }
    int32_t CharaId() const { return m_CharaId; }
    /// Success has run.
    bool Arrived() const { return arrived_; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The arrival.
    void Start() override;
    /// The tutorial steps played at home.
    void OnAfterAppear() override;
    void OnDestroy() override;

private:
    void LoginBonusRequest();
    engine::Routine LoadWait();
    void Success();
    void BuildPartyList();
    void PlaceBgStage();
    void changeCharacterStanding(int32_t nextCharacterId);
    /// The character's standing picture on the image, at its layout row's place (the template's
    /// without a row); false, changing nothing, when the master table lacks the character.
    bool ShowStanding(engine::Object& image, int32_t charaId);
    /// The picture name of the character's standing: its standing id's "npc" picture, else its own.
    static std::string StandingName(const MasterChara& chara);
    /// Decodes the character's standing pictures on worker threads for a later ShowStanding.
    void PreloadStanding(int32_t charaId);
    /// The member at the index's character id; 0 when none.
    int32_t MemberCharaId(std::size_t index) const;
    void PlayMemberVoice(int32_t charaId, int32_t voiceType) const;
    void PlaceTutorialMask();
    MainMenu* Menu() const;
    void SetMenuButtonInteractable(bool interactable) const;

    MyPage_NodeGroup m_NodeGroup;
    std::vector<std::shared_ptr<SaveParty>> m_PartyList;
    int32_t m_CharaCount = 0;
    int32_t m_CharaId = 0;
    engine::Vector3 m_DefaultCharaScale = engine::Vector3::One();
    engine::Vector3 defaultCharaPosition_;
    bool arrived_ = false;
    bool bonusEnded_ = false;
    std::clock_t arrivalStartedAt_ = 0;
};
