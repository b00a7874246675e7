#pragma once
// The member picker a party column opens for one entry of one member of the shown team: the member's
// character, its element stone or, for any equipment column, all three equipment slots at once. It
// lists every owned entry of its kind in the saved order of its sort menu, shows the member's entry
// beside the one being chosen, and on Decide writes the choice into the team list in memory and
// redraws the party view; nothing is sent, the party view's Save does that.
//
// Equipment: the slots of one member never hold two pieces of one category, and a piece another
// member of the team wears moves only through a confirmation. The choices run on a working copy of
// the whole team list, which the before-and-after confirmation's OK writes back.

#include "engine/Ref.h"
#include "roster/party/PartyEdit_NodeGroup.h"
#include "shell/PopupBase.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveParty.h"
#include "ui/CharacterColumnType.h"
#include "ui/LazyThumbnailFill.h"
#include "ui/PartyRole.h"
#include "ui/SortingMenuNumber.h"
#include "ui/Thum205x115ExtendForm.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class SaveCharacter;
class SaveElementStone;
class SaveEquipment;
class Thum205x115Extend;

/// Main thread only.
class PartyEdit final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Party";
    static constexpr const char* TemplatePath = "Party_Edit.prefab";
    static constexpr const char* SelectedMarkTemplatePath = "Party_ThumSelected.prefab";
    /// Grid slots filled in one frame while every built thumbnail lies in view.
    static constexpr int32_t FillCap = 5;

    using EquipmentThums = tsl::ordered_map<CharacterColumnType, engine::Ref<Thum205x115Extend>>;

    /// The picker of the entry with its panels and its empty grid, not shown yet; nullptr (logged) when
    /// the template cannot be loaded.
    static PartyEdit* Create(CharacterColumnType selectType, PartyAttribute attribute, PartyRole role);

    /// Lists the records afresh in the saved order of the picker's sort menu; the grid's slots and
    /// thumbnails are reused (LazyThumbnailFill::Refill).
    void ThumRefresh();
    /// The entry the grid thumbnail shows becomes the change (equipment: the selected slot's choice).
    void SetChangeThum(Thum205x115Extend& thum);
    void SwitchForm();
    void SortExec();
    void ResetExec();
    void DecideExec();
    /// The result panel of the mode and the marks of every grid thumbnail.
    void refresh();
    void UpdateThum(Thum205x115Extend& thum);
    /// The edited team's rows with a character.
    int32_t getCharacterCount() const;
    /// Neither arrow for 0, up for a negative difference, down for a positive one.
    static void updownIconActive(int32_t difference, const engine::Ref<engine::Object>& up,
                                 const engine::Ref<engine::Object>& down);

    // Equipment mode.
    void SelectEquipment(CharacterColumnType slot);
    /// Empties the slot when its choice has the category of the selected slot's choice.
    void categoryCheck(CharacterColumnType slot);
    /// Writes the chosen slots into the member row of the list and takes the chosen pieces from the
    /// team's other rows there; whether another member lost one.
    bool characterEquipmentCheck(std::vector<SaveParty>& list) const;
    /// Undoes the last choice and copies the working copy afresh from the team list.
    void ReturnEquipmentExec();
    /// Decide of the equipment mode: the before-and-after confirmation, unless the working copy had
    /// to catch up with the chosen slots first.
    void EquipmentConfirmPopup();
    /// Writes the working copy into the team list, redraws the party view and leaves.
    void EquipmentConfirmExec();
    Thum205x115Extend* GetSelectEquipmentThum(CharacterColumnType slot) const;

    /// Every thumbnail under the grid content.
    std::vector<Thum205x115Extend*> GetThums() const;
    Thum205x115Extend* OriginalThum() const { return m_OriginalThum.Get(); }
    Thum205x115Extend* ChangeThum() const { return m_ChangeThum.Get(); }
    const EquipmentThums& EquipmentOriginalThum() const { return m_EquipmentOriginalThum; }
    const EquipmentThums& EquipmentChangeThum() const { return m_EquipmentChangeThum; }
    const PartyEdit_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    CharacterColumnType SelectType() const { return m_SelectType; }
    PartyAttribute GetPartyAttribute() const { return m_PartyAttribute; }
    PartyRole GetPartyRole() const { return m_PartyRole; }
    Thum205x115ExtendForm Form() const { return m_Thum205x115ExtendForm; }
    const std::vector<SaveParty>& EquipmentCheckPartyList() const { return m_EquipmentCheckPartyList; }
    const std::shared_ptr<SaveEquipment>& PrevEquipment() const { return m_PrevEquipment; }
    /// The grid thumbnails built since the last rebuild, in build order.
    std::vector<Thum205x115Extend*> ThumInstancesInScrollArea() const;
    /// The number of entries the grid lists.
    int32_t ListCount() const;
    bool IsEquipmentMode() const;
    SortingMenuNumber MenuNumber() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The lazy fill of the grid.
    void Update() override;
    /// The new character's voice after a Decide that changed the member's character.
    void OnAfterDisappear() override;

private:
    void commonDisp();
    /// The member's entry beside the one chosen (both the same until a choice), Reset on while there is one.
    template <typename Record>
    void ShowMemberEntry(const Record* record, Thum205x115ExtendForm form, engine::Object* originalPosition,
                         engine::Object* changePosition);
    void characterDisp();
    void elementStoneDisp();
    void equipmentDisp();
    void refreshCharacter();
    void refreshElementStone();
    void refreshEquipment();
    void UpdateEquipmentThum(Thum205x115Extend& thum);
    void SetChangeEquipment(Thum205x115Extend& thum);
    /// The chosen thumbnail of the piece under the chosen holder, as a choice shows it.
    Thum205x115Extend* BuildChosenEquipment(const SaveEquipment& piece, CharacterColumnType slot);
    /// Only the selected slot's worn and chosen thumbnails shown, the other slots' buttons shown.
    void ShowSelectedSlot();
    void SetResetInteractable(bool interactable);
    bool ResetInteractable() const;
    void RebindInput();
    /// The member's row of the team list, read with the checked access.
    SaveParty MemberRow() const;
    int32_t MemberRowIndex() const;
    void CopyWorkingList();
    /// Builds the grid thumbnail of the entry under the slot.
    engine::Object* MakeGridThum(engine::Object& slot, int32_t index);
    void PointGridThum(Thum205x115Extend& thum, int32_t index);
    /// Redraws the party view found under either canvas.
    static void RefreshPartyView();

    PartyEdit_NodeGroup m_NodeGroup;
    engine::Ref<Thum205x115Extend> m_OriginalThum;
    engine::Ref<Thum205x115Extend> m_ChangeThum;
    EquipmentThums m_EquipmentOriginalThum;
    EquipmentThums m_EquipmentChangeThum;
    Thum205x115ExtendForm m_Thum205x115ExtendForm = Thum205x115ExtendForm::Lv;
    std::vector<SaveParty> m_EquipmentCheckPartyList;
    CharacterColumnType m_SelectType = CharacterColumnType::Character;
    PartyAttribute m_PartyAttribute = PartyAttribute::Free_1;
    PartyRole m_PartyRole = PartyRole::Leader;
    bool m_DecideFlag = false;
    std::shared_ptr<SaveEquipment> m_PrevEquipment;
    SaveData::List<SaveCharacter> m_Characters;
    SaveData::List<SaveElementStone> m_ElementStones;
    SaveData::List<SaveEquipment> m_Equipments;
    LazyThumbnailFill m_Fill;
};
