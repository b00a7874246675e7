#pragma once
// One row of "point_reward.csv": an event reward paid at a point threshold.

#include <cstdint>
#include <memory>
#include <vector>

class MasterPointRewardItem;
class TableCsvReader;

class MasterPointReward {
public:
    MasterPointReward(int32_t id, int32_t quest_event_period_id, int32_t reward_group_id, int32_t point_reward_tab,
                      int32_t point_num);
    /// The current row of "point_reward.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterPointReward> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t quest_event_period_id() const { return quest_event_period_id_; }
    int32_t reward_group_id() const { return reward_group_id_; }
    int32_t point_reward_tab() const { return point_reward_tab_; }
    int32_t point_num() const { return point_num_; }

    /// The rows of MasterData::pointRewardItem of this reward group, in table order; a new list each call.
    std::vector<std::shared_ptr<const MasterPointRewardItem>> GetRewards() const;

private:
    int32_t id_;
    int32_t quest_event_period_id_;
    int32_t reward_group_id_;
    int32_t point_reward_tab_;
    int32_t point_num_;
};
