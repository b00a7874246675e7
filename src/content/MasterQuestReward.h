#pragma once
// One row of the quest reward tables (main, character, event): a reward a quest's battle can give.

#include "net/WireEnums.h"

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterQuestReward {
public:
    MasterQuestReward(int32_t id, int32_t quest_id, int32_t reward_group_no, net::wire::PresentType reward_type,
                      int32_t reward_id, int32_t number, int32_t is_first_clear, int32_t drop_type);
    /// The current row of "quest_reward.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuestReward> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t quest_id() const { return quest_id_; }
    /// 0 for a drop that belongs to no group.
    int32_t reward_group_no() const { return reward_group_no_; }
    net::wire::PresentType reward_type() const { return reward_type_; }
    int32_t reward_id() const { return reward_id_; }
    int32_t number() const { return number_; }
    bool is_first_clear() const { return is_first_clear_; }
    int32_t drop_type() const { return drop_type_; }

private:
    int32_t id_;
    int32_t quest_id_;
    int32_t reward_group_no_;
    net::wire::PresentType reward_type_;
    int32_t reward_id_;
    int32_t number_;
    bool is_first_clear_;
    int32_t drop_type_;
};
