#pragma once
// One reward the server granted: the records its row carries, applied to the mirror when it is built,
// and how it was taken in (held, into the present box, awakening items instead of a duplicate).

#include "net/WireEnums.h"
#include "state/SaveData.h"
#include "state/session/TemporaryDropItem.h"

#include <cstdint>
#include <memory>
#include <string>

class SaveGem;
namespace net::wire { struct Reward; }

enum class RewardReceiveResult : int32_t {
    Nothing = 0,
    AddPossessionGem = 1,
    AddGemAsPresent = 2,
    AddPossessionItem = 3,
    AddPossessionMaterial = 4,
    AddPossessionEquipment = 5,
    AddEquipmentAsPresent = 6,
    AddPossessionCharacter = 7,
    AddPossessionAwakeningItemInsteadOfCharacter = 8,
    AddPossessionElementStone = 9,
    AddPossessionAwakeningItemInsteadOfElementStone = 10,
};

/// Main thread only. Text of the row that does not parse reads as 0 (or false) and never fails.
class TemporaryReward {
public:
    /// The master item id of gems among the item rewards.
    static constexpr int32_t GEM_ITEM_ID = 2;

    /// Builds the carried records and applies them to the mirror.
    explicit TemporaryReward(const net::wire::Reward& reward);

    net::wire::PresentType RewardType() const { return rewardType_; }
    int32_t RewardId() const { return rewardId_; }
    int32_t Number() const { return number_; }
    RewardReceiveResult ReceiveResult() const { return receiveResult_; }
    /// The master row's rarity for materials, equipment, characters and element stones; 1 otherwise,
    /// and (logged) for an id the master table lacks.
    int32_t Rarity() const;
    std::string GetName() const;
    /// The master row's name; empty for other types and (logged) for an id the master table lacks.
    static std::string GetNameFromTypeAndId(net::wire::PresentType type, int32_t id);
    bool IsNew() const { return isNew_; }
    /// The held count rose by less than the rewarded number.
    bool IsOverflow() const { return overflow_; }
    /// 0 without a present record.
    int32_t GetPresentId() const;
    bool ExistsInPresentBox() const;
    bool IsDroppedBag() const { return dropType_ == TemporaryDropItem::DropType::Bag; }
    bool IsDroppedBox() const { return dropType_ == TemporaryDropItem::DropType::Box; }
    bool IsFirstClearReward() const { return isFirstClear_ != 0; }
    /// Whether the present expires; false without a present record.
    bool GetPrecentLimited() const;

    /// The records the row carried; null when it carried none.
    const std::shared_ptr<SaveItem>& Item() const { return item_; }
    const std::shared_ptr<SaveMaterial>& Material() const { return material_; }
    const std::shared_ptr<SaveEquipment>& Equipment() const { return equipment_; }
    const SaveData::List<SaveEquipment>& EquipmentList() const { return equipmentList_; }
    const std::shared_ptr<SaveCharacter>& Character() const { return character_; }
    const std::shared_ptr<SaveElementStone>& ElementStone() const { return elementStone_; }
    const std::shared_ptr<SavePresent>& Present() const { return present_; }
    const std::shared_ptr<SaveGem>& Gem() const { return gem_; }

private:
    /// Once, from the constructor.
    void ApplyToSaveData();
    void ApplyItem();
    /// The item record into the held stacks, noting an overflow.
    void TakeItem();
    void ApplyEquipment();
    /// A character or element stone into the mirror, or the awakening items the row gives instead.
    template <typename Record>
    void ApplyUnit(const std::shared_ptr<Record>& record, void (*overwrite)(std::shared_ptr<Record>),
                   RewardReceiveResult held, RewardReceiveResult awakeningItemInstead);

    net::wire::PresentType rewardType_{};
    int32_t rewardId_ = 0;
    int32_t number_ = 0;
    bool isNew_ = false;
    std::shared_ptr<SaveItem> item_;
    std::shared_ptr<SaveMaterial> material_;
    std::shared_ptr<SaveEquipment> equipment_;
    SaveData::List<SaveEquipment> equipmentList_;
    std::shared_ptr<SaveCharacter> character_;
    std::shared_ptr<SaveElementStone> elementStone_;
    std::shared_ptr<SavePresent> present_;
    RewardReceiveResult receiveResult_ = RewardReceiveResult::Nothing;
    bool overflow_ = false;
    TemporaryDropItem::DropType dropType_{};
    int32_t isFirstClear_ = 0;
    std::shared_ptr<SaveGem> gem_;
};
