#pragma once
// The grid cell of the roster and growth screens: one small thumbnail and beside it one stat line
// chosen by a form, with awakening icons, a combine percentage, a name line and episode icons.

#include "net/WireEnums.h"
#include "shell/ViewBase.h"
#include "ui/CharacterColumnType.h"
#include "ui/PartyRole.h"
#include "ui/Thum205x115ExtendForm.h"
#include "ui/Thum205x115ExtendNodeGroup.h"
#include "ui/ThumTouchActions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

class MasterEquipment;
class MasterItem;
class MasterMaterial;
class SaveCharacter;
class SaveElementStone;
class SaveEquipment;
class SaveItem;
class SaveMaterial;
class SaveQuestEpisode;
class Thum205x115;

/// Main thread only. The inner thumbnail is not made to appear: every touch goes to the cell.
class Thum205x115Extend : public ViewBase, public ThumTouchActions {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_Thum205x115";
    static constexpr const char* TemplatePath = "Thum205x115Extend.prefab";
    static constexpr const char* EpisodeIconBundle = "Download/UiParts/Pack_Episode_Icon";

    /// A screen starts with the first form of its kind and steps to the next one, wrapping.
    static constexpr std::array CharacterForms{Thum205x115ExtendForm::Lv,         Thum205x115ExtendForm::Hp,
                                               Thum205x115ExtendForm::Attack,     Thum205x115ExtendForm::Defense,
                                               Thum205x115ExtendForm::AttackType, Thum205x115ExtendForm::AttackRange};
    static constexpr std::array ElementStoneForms{Thum205x115ExtendForm::FormationLv};
    static constexpr std::array EquipmentForms{
        Thum205x115ExtendForm::Lv, Thum205x115ExtendForm::PassiveSkillName, Thum205x115ExtendForm::PassiveSkillLv,
        Thum205x115ExtendForm::Hp, Thum205x115ExtendForm::Attack,           Thum205x115ExtendForm::Defense};

    // Each loads the cell under parent (the scene root for nullptr), fills it and shows the form;
    // nullptr (logged) when the template cannot be loaded.
    static Thum205x115Extend* Create(const SaveCharacter& character, Thum205x115ExtendForm form,
                                     engine::Object* parent = nullptr);
    static Thum205x115Extend* Create(const SaveElementStone& stone, Thum205x115ExtendForm form,
                                     engine::Object* parent = nullptr);
    /// Shows the category icon beside the form's line.
    static Thum205x115Extend* Create(const SaveEquipment& equipment, Thum205x115ExtendForm form,
                                     engine::Object* parent = nullptr);
    static Thum205x115Extend* Create(const SaveItem& item, Thum205x115ExtendForm form,
                                     engine::Object* parent = nullptr);
    static Thum205x115Extend* Create(const SaveMaterial& material, Thum205x115ExtendForm form,
                                     engine::Object* parent = nullptr);
    static Thum205x115Extend* Create(const MasterEquipment& equipment, Thum205x115ExtendForm form,
                                     engine::Object* parent = nullptr);
    static Thum205x115Extend* Create(const MasterItem& item, Thum205x115ExtendForm form,
                                     engine::Object* parent = nullptr);
    static Thum205x115Extend* Create(const MasterMaterial& material, Thum205x115ExtendForm form,
                                     engine::Object* parent = nullptr);
    static Thum205x115Extend* Create(net::wire::PresentType type, int32_t id, Thum205x115ExtendForm form,
                                     engine::Object* parent = nullptr);

    // Display operations: the inner thumbnail (kept when it already shows the record), then the lines.
    void SetSaveData(const SaveCharacter& character);
    void SetSaveData(const SaveElementStone& stone);
    void SetSaveData(const SaveEquipment& equipment);
    /// The master row of the record; the inner thumbnail then shows the row, not the record.
    void SetSaveData(const SaveItem& item);
    void SetSaveData(const SaveMaterial& material);
    /// The owned count counts the whole equipment group while the exchange list is open.
    void SetMasterData(const MasterEquipment& equipment);
    void SetMasterData(const MasterItem& item);
    void SetMasterData(const MasterMaterial& material);
    /// Items, materials and equipment; any other type changes nothing.
    void SetMasterData(net::wire::PresentType type, int32_t id);

    /// Only the form's node shown.
    void SwitchForm(Thum205x115ExtendForm form);
    /// As SwitchForm, with the category icon beside every form but the passive skill name.
    void SwitchFormForEquip(Thum205x115ExtendForm form);
    void FormSetActive(Thum205x115ExtendForm form, bool active);
    Thum205x115ExtendForm Form() const { return m_Form; }
    /// The percentage cut down to one decimal, in place of every form line.
    void SetCombinePercent(float percent);
    /// The name in place of every form line and both blocks.
    void SetCharacterName(const std::string& name);
    /// The owned count turns red below the count; an owned count that is no number changes nothing.
    void SetRequiredCount(int32_t count);
    void SetSalesValue(int32_t value);
    /// From the owned record the inner thumbnail shows; without one, nothing changes.
    void CharacterAwakeningIconRefrash();
    void ElementStoneAwakeningIconRefrash();
    /// The state icons of the character's episodes, in array order, and one new label for a released
    /// challengeable one. An episode the progress tree lacks keeps its icon; a fifth and later are skipped.
    void SetCharacterEpisodeState(std::span<const std::shared_ptr<SaveQuestEpisode>> episodes, int32_t charaId);

    // Forwarded to the inner thumbnail; nothing happens before it exists.
    void Select(int32_t number);
    void Deselect();
    void DisableSelect();
    void EnableSelect();
    void SetLockIconVisible(bool visible);
    void SetEquipedIconActive(bool active);
    void SetEventLableActive(bool active);
    void SetLeftBottomIconVisible(bool visible);
    void SetRoleLabel(PartyRole role);
    void SetRoleLabelForEquipment(PartyRole role, CharacterColumnType column);
    void ResetRoleLabelForEquipment();
    void OpenDetailPopup();
    /// The inner thumbnail's dimming mask.
    void AlphaEnable(bool enable);
    bool GetAlphaEnable() const;

    std::shared_ptr<const MasterItem> ReferencedMasterItemData() const;
    std::shared_ptr<SaveCharacter> ReferencedSaveCharacterData() const;
    std::shared_ptr<SaveElementStone> ReferencedSaveElementStoneData() const;
    std::shared_ptr<SaveEquipment> ReferencedSaveEquipmentData() const;
    std::shared_ptr<SaveItem> ReferencedSaveItemData() const;
    std::shared_ptr<SaveMaterial> ReferencedSaveMaterialData() const;

    const Thum205x115ExtendNodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// nullptr until the first display operation.
    Thum205x115* InnerThum() const;

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    /// The template loaded under parent, its nodes resolved, the long press set to the detail popup.
    static Thum205x115Extend* CreateEmpty(engine::Object* parent);
    /// CreateEmpty, then fill(cell) when it loaded.
    template <typename Fill>
    static Thum205x115Extend* CreateFilled(engine::Object* parent, Fill fill);
    /// Makes the inner thumbnail with make, keeps it when shows() answers true, else refills it.
    template <typename Make, typename Shows, typename Refill>
    void InnerThumbnail(Make make, Shows shows, Refill refill);
    void ShowTypeBlock(std::optional<ThumExtendRecordType> type);
    void ShowAllForms(bool active);

    Thum205x115ExtendNodeGroup m_NodeGroup;
    /// The texts as the template has them, so that every value replaces the same placeholder.
    std::string percentTemplate_;
    engine::Ref<Thum205x115> m_Thum;
    Thum205x115ExtendForm m_Form = Thum205x115ExtendForm::Lv;
};
