#pragma once
// The member's equipment before and after the picker's edit with the summed stats; OK commits the
// edit in the picker, cancel leaves the picker open with its choices.

#include "engine/Ref.h"
#include "roster/party/PartyEdit_NodeGroup.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "state/possession/SaveParty.h"
#include "ui/CharacterColumnType.h"
#include "ui/PartyRole.h"

#include <tsl/ordered_map.h>

#include <optional>

namespace engine {
class Button;
class Object;
}  // namespace engine

struct EquipmentConfirm_NodeGroup {
    EquipmentConfirm_NodeGroup() = default;
    explicit EquipmentConfirm_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> OkButton;      ///< "Ref_OkButton"
    engine::Ref<engine::Button> CancelButton;  ///< "Ref_CancelButton"
    /// Equipment_1 to Equipment_3: "Ref_Thum_Position_A" to "Ref_Thum_Position_C".
    tsl::ordered_map<CharacterColumnType, engine::Ref<engine::Object>> ThumPosition;
    PartyEditStatColumn Left;   ///< "Ref_Left/Ref_HP_Text" …
    PartyEditStatColumn Right;  ///< "Ref_Right/Ref_HP_Text", "Ref_Right/Ref_HP_Up" …
};

/// Main thread only.
class EquipmentConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Party";
    static constexpr const char* TemplatePath = "Party_EquipmentConfirm.prefab";

    /// The member row before (the team list's) and after (the picker's working copy), drawn; not
    /// shown yet; nullptr (logged) when the template cannot be loaded.
    static EquipmentConfirm* Create(const SaveParty& prevParty, const SaveParty& afterParty, PartyRole role);
    /// The after row's pieces in their holders, both totals and the arrows of the after side.
    void Refresh();
    /// The picker under the popup canvas commits its working copy; nothing without one.
    void EquipmentExec();

    const EquipmentConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;

private:
    EquipmentConfirm_NodeGroup m_NodeGroup;
    SaveParty m_PrevParty;
    SaveParty m_AfterParty;
    PartyRole m_PartyRole = PartyRole::None;
};

/// The back key cancels while the popup is the topmost one.
class EquipmentConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
