#pragma once
// One member of the shown team in the party view: the character card, the element stone and the three
// equipment thumbnails of the role's row, the stat panels under the stone and the equipment, empty-slot
// buttons that open the member picker and filled-slot buttons whose long press opens the detail popup.

#include "engine/Ref.h"
#include "shell/ViewBase.h"
#include "state/SaveUser.h"
#include "ui/CharacterColumnType.h"
#include "ui/PartyRole.h"

#include <tsl/ordered_map.h>

#include <array>
#include <cstdint>

namespace engine {
class Button;
class Object;
}  // namespace engine
class ButtonExtra;
class Party;
class SaveParty;
class StatusElementStone;
class StatusEquipment;
class Thum205x115;
class Thum205x302;

struct CharacterColumn_NodeGroup {
    /// The nodes of one slot, under "Ref_pos_Null/Ref_Node_<slot>".
    struct SlotNodes {
        engine::Ref<engine::Object> Root;
        engine::Ref<engine::Button> NotButton;    ///< "Ref_Not_Button", shown while the slot is empty
        engine::Ref<engine::Object> Thum;         ///< "Ref_Thum", the thumbnail's holder
        engine::Ref<ButtonExtra> ThumButton;      ///< "Ref_ThumButton", shown while the slot is filled
        engine::Ref<engine::Object> Status;       ///< "Ref_Status", the stat panel's holder; none for Character
    };

    CharacterColumn_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit CharacterColumn_NodeGroup(const engine::Object& root);

    /// Character, ElementStone, Equipment_1 to Equipment_3, in that order.
    tsl::ordered_map<CharacterColumnType, SlotNodes> Slots;
};

/// Main thread only.
class CharacterColumn final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Party";
    static constexpr const char* TemplatePath = "Character_Column.prefab";

    /// The column of the role under parent at local zero, drawn from its row by the first Refresh;
    /// nullptr (logged) when the template cannot be loaded.
    static CharacterColumn* Create(Party& party, engine::Object* parent, PartyRole role);

    /// Rebuilds the five slots, their thumbnails and panels from the role's row of the shown team.
    void Refresh();
    /// Shows or hides the existing stat panels; panels built later follow.
    void StatusActive(bool active);
    bool IsCharacter() const;
    /// The scene's shown team; Invalid once the party view is gone.
    PartyAttribute GetNowPartyAttribute() const;
    PartyRole GetPartyRole() const { return m_PartyRole; }

    /// A slot's tap: the member picker for the slot. False, asking for none, for the stone and
    /// equipment slots of a member without a character.
    bool OpenPartyEdit(CharacterColumnType type) const;
    // The long presses on the filled slots: the detail popup of what the row holds; a row that holds
    // nothing there, or no longer owns it, opens nothing.
    void CharacterDetailExec() const;
    void ElementStoneDetailExec() const;
    void EquipmentDetailExec(CharacterColumnType type) const;

    const CharacterColumn_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    Thum205x302* ThumCharacter() const { return m_ThumCharacter.Get(); }
    Thum205x115* ThumElementStone() const { return m_ThumElementStone.Get(); }
    /// Slot 1, 2 or 3; nullptr for another slot or while it is empty.
    Thum205x115* ThumEquipment(int32_t slot) const;
    StatusElementStone* StatusOfElementStone() const { return m_StatusElementStone.Get(); }
    StatusEquipment* StatusOfEquipment(int32_t slot) const;
    bool IsStatusActive() const { return m_StatusActive; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// Shows itself at once.
    void Start() override;

private:
    /// A copy of the role's row of the shown team; an empty row when the team list lacks it.
    SaveParty Row() const;
    void ShowFilled(CharacterColumnType type, bool filled) const;
    void RefreshCharacter(const SaveParty& row);
    void RefreshElementStone(const SaveParty& row);
    void RefreshEquipment(const SaveParty& row, int32_t slot);

    CharacterColumn_NodeGroup m_NodeGroup;
    engine::Ref<Party> m_Party;
    PartyRole m_PartyRole = PartyRole::None;
    engine::Ref<Thum205x302> m_ThumCharacter;
    engine::Ref<Thum205x115> m_ThumElementStone;
    std::array<engine::Ref<Thum205x115>, 3> m_ThumEquipment;
    engine::Ref<StatusElementStone> m_StatusElementStone;
    std::array<engine::Ref<StatusEquipment>, 3> m_StatusEquipment;
    bool m_StatusActive = false;
};
