#pragma once
// The small thumbnail of one thing the player owns or can receive: a character, an element stone, an
// equipment, an item or a material, with selection, lock, equipped, new, role and event labels, a
// blink, a tap action and a long press that opens the detail popup of what it shows.

#include "engine/Ref.h"
#include "net/WireEnums.h"
#include "shell/ViewBase.h"
#include "ui/CharacterColumnType.h"
#include "ui/PartyRole.h"
#include "ui/Thum205x115_NodeGroup.h"
#include "ui/ThumTouchActions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class MasterChara;
class MasterElementStone;
class MasterEquipment;
class MasterItem;
class MasterMaterial;
class SaveCharacter;
class SaveElementStone;
class SaveEquipment;
class SaveItem;
class SaveMaterial;
class TemporaryReward;

/// Main thread only. A master key its table lacks, a login-bonus reward type outside 1 to 5 and an
/// equipment group without a row leave the thumbnail empty and are logged.
class Thum205x115 : public ViewBase, public ThumTouchActions {
public:
    enum class DataType : int32_t { Character = 0, ElementStone = 1, Equipment = 2, Item = 3, Material = 4 };
    /// The three fields of a login-bonus day's reward (either kind of login bonus converts to it).
    struct LoginBonusReward {
        /// 1 item, 2 material, 3 equipment, 4 character, 5 element stone.
        int32_t RewardType = 0;
        int32_t RewardId = 0;
        int32_t RewardNum = 0;
    };

    static constexpr const char* BundlePath = "Download/UiParts/Pack_Thum205x115";
    static constexpr const char* TemplatePath = "Thum205x115.prefab";
    static constexpr const char* BlinkScript = "Thum205x115";
    static constexpr const char* BlinkTag = "BLINK";
    /// How far the count moves to the left to clear the present or awakening badge.
    static constexpr float CountShiftForBadge = 50;

    // Each loads the view under parent (the scene root for nullptr) and fills it; nullptr (logged)
    // when the template cannot be loaded.
    static Thum205x115* Create(const TemporaryReward& reward, engine::Object* parent = nullptr);
    static Thum205x115* Create(const SaveCharacter& character, engine::Object* parent = nullptr);
    static Thum205x115* Create(const SaveElementStone& stone, engine::Object* parent = nullptr);
    static Thum205x115* Create(const SaveEquipment& equipment, engine::Object* parent = nullptr);
    static Thum205x115* Create(const SaveItem& item, engine::Object* parent = nullptr);
    static Thum205x115* Create(const SaveMaterial& material, engine::Object* parent = nullptr);
    static Thum205x115* Create(const MasterChara& chara, engine::Object* parent = nullptr);
    static Thum205x115* Create(const MasterElementStone& stone, engine::Object* parent = nullptr);
    static Thum205x115* Create(const MasterEquipment& equipment, int32_t combineCount,
                               engine::Object* parent = nullptr);
    static Thum205x115* Create(const MasterItem& item, engine::Object* parent = nullptr);
    static Thum205x115* Create(const MasterMaterial& material, engine::Object* parent = nullptr);
    static Thum205x115* Create(net::wire::PresentType type, int32_t id, int32_t count,
                               engine::Object* parent = nullptr);
    static Thum205x115* Create(int32_t equipment_group_id, engine::Object* parent = nullptr);
    /// Without parent; an item reward is shown as given (not looked up) with its count.
    static Thum205x115* Create(const LoginBonusReward& reward);

    // Display operations: each shows the row by the rules of its kind and leaves the labels alone.
    void SetMasterData(const MasterChara& chara);
    void SetMasterData(const MasterElementStone& stone);
    /// combineCount has no effect.
    void SetMasterData(const MasterEquipment& equipment, int32_t combineCount);
    void SetMasterData(const MasterItem& item);
    void SetMasterData(const MasterMaterial& material);
    /// The row of the type's table, then the count; a type outside 1 to 5 shows only the count.
    void SetMasterData(net::wire::PresentType type, int32_t id, int32_t count);
    /// The first equipment row of the group in table order, without the bottom-left icons.
    void SetMasterData(int32_t equipment_group_id, engine::Object* parent);
    /// The master row, remembering the owned record for the detail popup. A record whose master row
    /// is missing leaves the thumbnail as it was (logged).
    void SetSaveData(const SaveCharacter& character);
    void SetSaveData(const SaveElementStone& stone);
    void SetSaveData(const SaveEquipment& equipment);
    void SetSaveData(const SaveItem& item);
    void SetSaveData(const SaveMaterial& material);
    /// By the receive result; then the count, moved clear of a badge; then the new label.
    void SetReward(const TemporaryReward& reward);
    /// The 256 x 256 picture of the resource id, shown.
    void LoadThumImage(const std::string& resourceId);

    // State setters; each switches only what it names.
    void Select(int32_t number);
    void Deselect();
    void DisableSelect();
    void EnableSelect();
    void SetLockIconVisible(bool visible);
    void SetEquipedIconActive(bool active);
    void SetEventLableActive(bool active);
    void SetBottomLeftIconVisible(bool visible);
    /// Shows the label of Leader to Sub; other roles hide all four.
    void SetRoleIconVisible(PartyRole role);
    /// The role's label with the column's letter for Leader to Sub; other roles keep the sprite. Shown.
    void SetRoleIconVisibleForEquipment(PartyRole role, CharacterColumnType column);
    void ResetRoleIconVisibleForEquipment();
    /// Under the new-label position, keeping the label's local placement.
    void AddNewLabel();
    /// The first one below the new-label position.
    void RemoveNewLabel();
    /// One blink player at most.
    void StartBlink();
    void FinishBlink();
    bool IsBlinking() const { return static_cast<bool>(m_BlinkActionScript); }
    /// The detail popup of the owned record first, else of the master row; nothing when neither is found.
    void OpenDetailPopup();
    void SetItemIdDebug(int32_t /*itemId*/, engine::Object* /*parent*/) {}
    void ChengeItemIdDebug(int32_t /*itemId*/) {}

    const Thum205x115_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    // The row or record shown when it is of that kind; none otherwise.
    std::shared_ptr<const MasterChara> ReferenceMasterCharaData() const;
    std::shared_ptr<const MasterElementStone> ReferenceMasterElementStoneData() const;
    std::shared_ptr<const MasterEquipment> ReferenceMasterEquipmentData() const;
    std::shared_ptr<const MasterItem> ReferenceMasterItemData() const;
    std::shared_ptr<const MasterMaterial> ReferenceMasterMaterialData() const;
    std::shared_ptr<SaveCharacter> ReferenceSaveCharacterData() const;
    std::shared_ptr<SaveElementStone> ReferenceSaveElementStoneData() const;
    std::shared_ptr<SaveEquipment> ReferenceSaveEquipmentData() const;
    std::shared_ptr<SaveItem> ReferenceSaveItemData() const;
    std::shared_ptr<SaveMaterial> ReferenceSaveMaterialData() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// Returns the bundles, then ends the blink.
    void OnDestroy() override;

private:
    /// The template loaded under parent, its nodes resolved, the long press set to the detail popup.
    static Thum205x115* CreateEmpty(engine::Object* parent);
    /// CreateEmpty, then fill(thumbnail) when it loaded.
    template <typename Fill>
    static Thum205x115* CreateFilled(engine::Object* parent, Fill fill);
    struct Look;
    /// The display rule of a kind: the nodes of the table, the labels hidden, the picture.
    void Show(DataType type, int32_t masterDataId, const Look& look, const std::string& resourceId);
    /// From 2 on, the count in the count text; moved clear of a shown badge when asked.
    void ApplyCount(int32_t count, bool shiftForBadge);
    void ShowAwakeningItem(const std::string& path);

    Thum205x115_NodeGroup m_NodeGroup;
    /// The count text as the template has it, so that every count replaces the same placeholder.
    std::string countTemplate_;
    DataType m_DataType = DataType::Character;
    int32_t m_MasterDataId = 0;
    int32_t m_SaveDataId = 0;
    engine::Ref<engine::Component> m_BlinkActionScript;
};
