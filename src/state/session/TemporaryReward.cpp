/*
 * Turns one reward row of a server answer into save records and writes them into the local mirror
 * as part of construction. The constructor parses the row's texts, builds the records whose
 * sub-row has an id, then hands over to ApplyToSaveData, which picks a branch by reward type. That
 * branch overwrites the held possession or the present list and sets receiveResult_ to tell the
 * caller what happened. The names and rarities are not stored but looked up in the master tables
 * on request, by type and id.
 */
#include "state/session/TemporaryReward.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "engine/Log.h"
#include "net/RewardRecords.h"
#include "state/GemBalance.h"
#include "state/LenientNumber.h"
#include "state/SaveEquipment.h"
#include "state/SaveGem.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "state/possession/PossessionOverwrites.h"
#include "state/possession/SaveDataPresents.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SavePresent.h"

#include <stdexcept>

namespace {

using net::wire::PresentType;

/// A record of a sub-row the answer carries. Building some records reads their master row; a row the
/// master table lacks leaves the record out rather than failing the whole answer.
template <typename T, typename Row>
std::shared_ptr<T> Build(const Row& row, const char* kind) {
    // A sub-row without an id counts as not carried, so the null record later steers the Apply
    // methods to their other branches.
    if (!row.id) return nullptr;
    try {
        return std::make_shared<T>(row);
    } catch (const std::out_of_range&) {
        // Only a failed table lookup is absorbed here; any other exception leaves the constructor,
        // before anything has been applied.
        engine::Log(engine::LogLevel::Warning,
                    std::string("reward: the master table lacks the ") + kind + " of user id " + *row.id + "; left out");
        return nullptr;
    }
}

std::shared_ptr<SavePresent> BuildPresent(const net::wire::UserPresent& row) {
    if (!row.id) return nullptr;
    // Create reports a bad row through its result instead of throwing, so the error text is logged
    // and the reward goes on without a present.
    auto present = SavePresent::Create(row);
    if (!present) {
        engine::Log(engine::LogLevel::Warning, "reward: present " + *row.id + " left out: " + present.Error());
        return nullptr;
    }
    return *present;
}

/// The master row of the id in its table; null (logged) when the table lacks it.
template <typename Row>
std::shared_ptr<const Row> Find(const MasterData::Map<int32_t, Row>& table, PresentType type, int32_t id) {
    const auto found = table.find(id);
    if (found != table.end()) return found->second;
    engine::Log(engine::LogLevel::Warning, "reward: no master row for type " +
                                               std::to_string(static_cast<int32_t>(type)) + " id " + std::to_string(id));
    return nullptr;
}

// A missing row gives an empty name, so callers need no null check.
template <typename Row>
std::string NameOf(const MasterData::Map<int32_t, Row>& table, PresentType type, int32_t id) {
    const auto row = Find(table, type, id);
    return row ? row->name() : std::string();
}

// A missing row counts as rarity 1, the same value Rarity gives for types without one.
template <typename Row>
int32_t RarityOf(const MasterData::Map<int32_t, Row>& table, PresentType type, int32_t id) {
    const auto row = Find(table, type, id);
    return row ? static_cast<int32_t>(row->rarity()) : 1;
}

}  // namespace

TemporaryReward::TemporaryReward(const net::wire::Reward& reward)
    : rewardType_(net::wire::EnumFromText<PresentType>(reward.reward_type)),
      rewardId_(ParseInt32Leniently(reward.reward_id)),
      number_(ParseInt32Leniently(reward.reward_num)),
      isNew_(net::wire::IsNew(reward)),
      item_(Build<SaveItem>(reward.UserItem, "item")),
      material_(Build<SaveMaterial>(reward.UserMaterial, "material")),
      equipment_(Build<SaveEquipment>(reward.UserEquipment, "equipment")),
      character_(Build<SaveCharacter>(reward.UserCharacter, "character")),
      elementStone_(Build<SaveElementStone>(reward.UserElementStone, "element stone")),
      present_(BuildPresent(reward.UserPresent)),
      dropType_(static_cast<TemporaryDropItem::DropType>(
          net::wire::EnumValueFromText(reward.drop_type, net::wire::EnumNames(net::wire::DropType{})))),
      isFirstClear_(ParseInt32Leniently(reward.is_first_clear)) {
    // An id marks the money summary as carried; otherwise gem_ stays null and ApplyItem leaves the
    // gem balance alone.
    if (reward.UserVirtualMoneySummary.id) gem_ = std::make_shared<SaveGem>(reward.UserVirtualMoneySummary);
    for (const auto& row : reward.UserEquipmentList) {
        auto equipment = Build<SaveEquipment>(row, "equipment");
        // Rows that could not be built are skipped, so the list may be shorter than number_ and
        // holds no null entries.
        if (equipment) equipmentList_.push_back(std::move(equipment));
    }
    // Must stay last: the branches read gem_ and equipmentList_, which are filled only in this
    // body.
    ApplyToSaveData();
}

void TemporaryReward::ApplyToSaveData() {
    switch (rewardType_) {
        case PresentType::Item:
            ApplyItem();
            break;
        case PresentType::Material:
            // Without a record the mirror is untouched and the result stays Nothing.
            if (!material_) break;
            PossessionOverwrites::OverwriteMaterial(material_);
            receiveResult_ = RewardReceiveResult::AddPossessionMaterial;
            break;
        case PresentType::Equipment:
            ApplyEquipment();
            break;
        case PresentType::Character:
            ApplyUnit(character_, &PossessionOverwrites::OverwriteCharacter, RewardReceiveResult::AddPossessionCharacter,
                      RewardReceiveResult::AddPossessionAwakeningItemInsteadOfCharacter);
            break;
        case PresentType::ElementStone:
            ApplyUnit(elementStone_, &PossessionOverwrites::OverwriteElementStone,
                      RewardReceiveResult::AddPossessionElementStone,
                      RewardReceiveResult::AddPossessionAwakeningItemInsteadOfElementStone);
            break;
        // Other types change nothing in the mirror; their result stays Nothing, though the records
        // remain readable through the getters.
        default:
            break;
    }
}

// Runs two decisions in turn, and the second may replace the result of the first. An item with
// neither gem nor present ends as AddPossessionItem; a present without a gem record ends as
// AddGemAsPresent, even when an item was taken too.
void TemporaryReward::ApplyItem() {
    bool presentAdded = false;
    if (item_) {
        TakeItem();
        receiveResult_ = RewardReceiveResult::AddPossessionItem;
    } else if (present_) {
        SaveDataPresents::OverwriteNotReceivedPresent(present_);
        // Remembered so that the second decision does not store the same present again.
        presentAdded = true;
        receiveResult_ = RewardReceiveResult::AddGemAsPresent;
    }
    if (gem_) {
        // The balance changes only for the gem item itself and only when no present came along,
        // since a present means the gems are still to be received.
        if (rewardId_ == GEM_ITEM_ID && !present_) {
            // The row carries the new total of free gems, not the amount gained, so it replaces
            // the balance instead of being added.
            GetGemBalance().SetFreeGems(gem_->FreeAmount);
            receiveResult_ = RewardReceiveResult::AddPossessionGem;
        }
    } else if (present_) {
        if (!presentAdded) SaveDataPresents::OverwriteNotReceivedPresent(present_);
        receiveResult_ = RewardReceiveResult::AddGemAsPresent;
    }
}

// Shared by characters and element stones: the caller passes the matching overwrite function and
// the two possible results. The unit's own record wins; an item record counts only in its absence.
// With neither, the result stays Nothing.
template <typename Record>
void TemporaryReward::ApplyUnit(const std::shared_ptr<Record>& record, void (*overwrite)(std::shared_ptr<Record>),
                                RewardReceiveResult held, RewardReceiveResult awakeningItemInstead) {
    if (record) {
        overwrite(record);
        receiveResult_ = held;
    } else if (item_) {
        TakeItem();
        receiveResult_ = awakeningItemInstead;
    }
}

void TemporaryReward::TakeItem() {
    // Must be read before the overwrite, which replaces the held count with the server's. With 95
    // held, 10 rewarded and 99 afterwards, 99 is less than 105, so overflow_ becomes true; at 105
    // it stays false.
    const int32_t before = SaveData::GetItemCount(item_->ItemId);
    PossessionOverwrites::OverwriteItem(item_);
    // Both counts come from the server: their sum may not fit 32 bits.
    overflow_ = SaveData::GetItemCount(item_->ItemId) < static_cast<int64_t>(before) + number_;
}

void TemporaryReward::ApplyEquipment() {
    // A reward of exactly one arrives in the single record, any other number in the list. For
    // number_ 3 a filled equipment_ is therefore ignored and only equipmentList_ decides.
    const bool held = number_ == 1 ? equipment_ != nullptr : !equipmentList_.empty();
    if (held) {
        if (number_ == 1) PossessionOverwrites::OverwriteEquipment(equipment_);
        else PossessionOverwrites::OverwriteEquipmentList(equipmentList_);
        receiveResult_ = RewardReceiveResult::AddPossessionEquipment;
    } else if (present_) {
        // Reached only when no equipment record was usable, so equipment is never both held and
        // put among the presents by one reward.
        SaveDataPresents::OverwriteNotReceivedPresent(present_);
        receiveResult_ = RewardReceiveResult::AddEquipmentAsPresent;
    }
}

int32_t TemporaryReward::Rarity() const {
    switch (rewardType_) {
        case PresentType::Material: return RarityOf(MasterData::materialList(), rewardType_, rewardId_);
        case PresentType::Equipment: return RarityOf(MasterData::equipmentList(), rewardType_, rewardId_);
        case PresentType::Character: return RarityOf(MasterData::charaList(), rewardType_, rewardId_);
        case PresentType::ElementStone: return RarityOf(MasterData::elementStoneList(), rewardType_, rewardId_);
        // Items and the remaining types are answered without a table lookup, so nothing is logged
        // for them.
        default: return 1;
    }
}

std::string TemporaryReward::GetName() const { return GetNameFromTypeAndId(rewardType_, rewardId_); }

std::string TemporaryReward::GetNameFromTypeAndId(PresentType type, int32_t id) {
    switch (type) {
        case PresentType::Item: return NameOf(MasterData::itemList(), type, id);
        case PresentType::Material: return NameOf(MasterData::materialList(), type, id);
        case PresentType::Equipment: return NameOf(MasterData::equipmentList(), type, id);
        case PresentType::Character: return NameOf(MasterData::charaList(), type, id);
        case PresentType::ElementStone: return NameOf(MasterData::elementStoneList(), type, id);
        default: return {};
    }
}

int32_t TemporaryReward::GetPresentId() const { return present_ ? present_->id : 0; }

// A present record with id 0 does not count, which keeps this in step with GetPresentId, where 0
// means none.
bool TemporaryReward::ExistsInPresentBox() const { return present_ && present_->id != 0; }

// A present without an expiry time is unlimited.
bool TemporaryReward::GetPrecentLimited() const { return present_ && present_->expire_time.has_value(); }
