#pragma once
// One stage reward that an enemy of the running battle carries.

#include <cstdint>
#include <memory>

class MasterQuestReward;

/// The battle record owns the drops; the enemies carrying them share them. A drop reads its reward row
/// from the quest session's stage rewards (TemporaryData::QuestData().StageReward) at every call: the
/// one row whose id is the drop's. An id below 1, and an id that no row has, is the Glint drop.
struct TemporaryDropItem {
    enum class RewordType : int32_t { Item = 1, Material = 2, Equipment = 3, Character = 4, ElementStone = 5, Glint = 6 };
    enum class DropType : int32_t { Bag = 1, Box = 2, Glint = 3 };

    /// Id 0: the form the backup's reader fills.
    TemporaryDropItem() = default;
    /// Takes the reward group number of the id's row; 0 without one. Of several rows with the id the
    /// first counts; the log says so, and when a positive id has no row.
    explicit TemporaryDropItem(int32_t rewardId);

    int32_t Id() const { return id; }
    int32_t RewardGroupNo() const { return rewardGroupNo_; }
    void SetRewardGroupNo(int32_t groupNo) { rewardGroupNo_ = groupNo; }
    int32_t PlacementIdAtNoSet() const { return placementIdAtNoSet_; }
    void SetPlacementIdAtNoSet(int32_t placementId) { placementIdAtNoSet_ = placementId; }
    bool IsGet() const { return isGet_; }
    void SetIsGet(bool got) { isGet_ = got; }

    /// The row's type; Glint without a row.
    RewordType reward_type() const;
    /// The row's drop type; Glint without a row.
    DropType drop_type() const;
    /// The stage reward row; nullptr for the Glint drop.
    std::shared_ptr<const MasterQuestReward> ContentsReward() const;

    int32_t id = 0;  // 0 for the Glint drop
    int32_t rewardGroupNo_ = 0;
    int32_t placementIdAtNoSet_ = 0;
    bool isGet_ = false;
};
