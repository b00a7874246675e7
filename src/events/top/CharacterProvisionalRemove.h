#pragma once
// The notice that event characters have left: their thumbnails, and on OK their removal from every
// team, "party/save", "character/list", then the confirmation and the current screen's refresh.

#include "engine/Ref.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"

#include <cstdint>
#include <memory>
#include <vector>

class SaveCharacter;

struct CharacterProvisionalRemove_NodeGroup {
    CharacterProvisionalRemove_NodeGroup() = default;
    explicit CharacterProvisionalRemove_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Thum;      ///< "Ref_Offset/Ref_Character/Ref_Thum"
    engine::Ref<engine::Object> OkButton;  ///< "Ref_Offset/Ref_Button_Ok"
};

/// Main thread only.
class CharacterProvisionalRemove final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_CharacterProvisionalRemove";
    static constexpr const char* TemplatePath = "CharacterProvisionalRemove.prefab";
    static constexpr const char* PartySaveApi = "party/save";
    static constexpr const char* CharacterListApi = "character/list";
    /// The master character that becomes the only member of a team left empty.
    static constexpr int32_t ASH_CHARA_ID = 1;

    /// The notice with the removal list at the application time, under the popup root, not shown
    /// yet; nullptr (logged) when the template cannot be loaded.
    static CharacterProvisionalRemove* Create();

    /// What the confirmation's OK does after the message has gone, by the active scene.
    enum class AfterConfirm {
        Nothing,
        /// The open quest entry form rebuilds its members and selects the current team; the map's
        /// walking character takes the current leader.
        RefreshQuestMap,
        /// Back to the base selection (not forced).
        ToBaseSelect,
        /// The base selection's page transition restarts.
        RestartBaseSelectPage,
    };
    static AfterConfirm AfterConfirmOf(SceneList::Scene scene);

    /// Whether the removal list would not be empty.
    static bool IsDeleteCharacter();
    /// Whether the character's time has run out, or a team slot names an event-ended character.
    static bool IsDeleteCharacter(const SaveCharacter& character);
    /// Whether a team slot names an event-ended character.
    static bool IsDeleteCharacterPaty();

    /// The removal: the listed characters leave every team, the teams close up and are saved, then
    /// the characters are reloaded and the notice closes.
    void OnOkButton();

    const std::vector<std::shared_ptr<SaveCharacter>>& DeleteCharacterList() const { return m_DeleteCharacterList; }
    const CharacterProvisionalRemove_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    /// Whether a request of the removal runs.
    bool Sending() const { return m_Sending; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void SendPartySave();
    void SendCharacterList();

    CharacterProvisionalRemove_NodeGroup m_NodeGroup;
    std::vector<std::shared_ptr<SaveCharacter>> m_DeleteCharacterList;
    bool m_Sending = false;
};
