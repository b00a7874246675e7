#pragma once
// The join popup of an event's provisional character: the character's picture, voice actor, entry
// text and conditions; its OK asks "event/setJoin" and merges the characters that come back.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <cstdint>

struct CharacterProvisional_NodeGroup {
    CharacterProvisional_NodeGroup() = default;
    explicit CharacterProvisional_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Thum205x500Position;  ///< "Ref_Character_Image/Ref_Thum205x500Position"
    engine::Ref<engine::Object> CharacterVoiceText;   ///< "Ref_ProvisionalCharacter_Text/Ref_Character_Voice_Text"
    engine::Ref<engine::Object> EntryText;            ///< "Ref_ProvisionalCharacter_Text/Ref_Entry_Text"
    engine::Ref<engine::Object> EntryPointText;       ///< ".../Ref_Conditions/Ref_Entry_Point_Text"
    engine::Ref<engine::Object> EntryEpisodeText;     ///< ".../Ref_Conditions/Ref_Entry_Episode_Text"
    engine::Ref<engine::Object> OkButton;             ///< "Ref_Button_Ok"
};

/// Main thread only. No back-key action.
class CharacterProvisional final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Characterprovisional";
    static constexpr const char* TemplatePath = "Characterprovisional.prefab";
    static constexpr const char* SetJoinApi = "event/setJoin";

    /// The popup of the period's first reward character row, under the popup root, not shown yet;
    /// nullptr (logged) without such a row or when the template cannot be loaded.
    static CharacterProvisional* Create(int32_t eventPeriodId);

    /// Sends "event/setJoin"; on success merges the answer's characters, refreshes the scene's event
    /// episode list and the quest map's symbols, and closes. An answer whose characters cannot all be
    /// built changes nothing, shows the communication error and leaves the popup for another try.
    void OnOkButton();

    int32_t EventId() const { return m_EventId; }
    int32_t CharacterId() const { return m_CharacterId; }
    const CharacterProvisional_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    /// Whether "event/setJoin" runs.
    bool Sending() const { return m_Sending; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// One random change voice of the character.
    void OnAfterAppear() override;

private:
    CharacterProvisional_NodeGroup m_NodeGroup;
    int32_t m_EventId = 0;
    int32_t m_CharacterId = 0;
    bool m_Sending = false;
};
