#pragma once
// One row of "point_reward_item.csv": one thing a point threshold's reward group pays.

#include "net/WireEnums.h"

#include <cstdint>
#include <memory>

class MasterPointReward;
class TableCsvReader;

class MasterPointRewardItem {
public:
    MasterPointRewardItem(int32_t id, int32_t reward_group_id, net::wire::PresentType reward_type, int32_t reward_id,
                          int32_t number);
    /// The current row of "point_reward_item.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterPointRewardItem> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t reward_group_id() const { return reward_group_id_; }
    net::wire::PresentType reward_type() const { return reward_type_; }
    int32_t reward_id() const { return reward_id_; }
    int32_t number() const { return number_; }

    /// The one row of MasterData::pointReward of this reward group: a group is paid at exactly one
    /// threshold. Throws std::runtime_error when there is none or more than one.
    const ::MasterPointReward& MasterPointReward() const;

private:
    int32_t id_;
    int32_t reward_group_id_;
    net::wire::PresentType reward_type_;
    int32_t reward_id_;
    int32_t number_;
};
