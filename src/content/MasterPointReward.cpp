/*
 * Builds a point reward from a table row and finds what it pays by matching reward_group_id
 * against the reward item table. The link is a shared group number, not a stored pointer, so it is
 * resolved anew at each call.
 */
#include "content/MasterPointReward.h"

#include "content/MasterData.h"
#include "content/MasterPointRewardItem.h"
#include "content/TableCsvReader.h"

MasterPointReward::MasterPointReward(int32_t id, int32_t quest_event_period_id, int32_t reward_group_id,
                                     int32_t point_reward_tab, int32_t point_num)
    : id_(id), quest_event_period_id_(quest_event_period_id), reward_group_id_(reward_group_id),
      point_reward_tab_(point_reward_tab), point_num_(point_num) {}

std::shared_ptr<const MasterPointReward> MasterPointReward::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterPointReward>(
        MasterPointReward{reader.GetInt("id"), reader.GetInt("quest_event_period_id"), reader.GetInt("reward_group_id"),
                          reader.GetInt("point_reward_tab"), reader.GetInt("point_num")});
}

std::vector<std::shared_ptr<const MasterPointRewardItem>> MasterPointReward::GetRewards() const {
    std::vector<std::shared_ptr<const MasterPointRewardItem>> rewards;
    // With group 7 and items of groups 7, 9 and 7, the first and third are returned. No match
    // gives an empty list, not an exception.
    for (const auto& item : MasterData::pointRewardItem())
        if (item->reward_group_id() == reward_group_id_) rewards.push_back(item);
    return rewards;
}
