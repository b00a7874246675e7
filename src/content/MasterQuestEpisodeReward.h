#pragma once
// One row of "quest_episode_reward.csv": a reward of an episode clear. The login load does not read the table.

#include "net/WireEnums.h"

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterQuestEpisodeReward {
public:
    MasterQuestEpisodeReward(int32_t id, int32_t reward_group_id, net::wire::PresentType reward_type, int32_t reward_id,
                             int32_t number);
    /// The current row of "quest_episode_reward.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuestEpisodeReward> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t reward_group_id() const { return reward_group_id_; }
    net::wire::PresentType reward_type() const { return reward_type_; }
    int32_t reward_id() const { return reward_id_; }
    int32_t number() const { return number_; }

private:
    int32_t id_;
    int32_t reward_group_id_;
    net::wire::PresentType reward_type_;
    int32_t reward_id_;
    int32_t number_;
};
