/*
 * Builds an episode clear reward from a table row, with reward_type saying how to read reward_id.
 */
#include "content/MasterQuestEpisodeReward.h"

#include "content/TableCsvReader.h"

MasterQuestEpisodeReward::MasterQuestEpisodeReward(int32_t id, int32_t reward_group_id,
                                                   net::wire::PresentType reward_type, int32_t reward_id,
                                                   int32_t number)
    : id_(id), reward_group_id_(reward_group_id), reward_type_(reward_type), reward_id_(reward_id), number_(number) {}

std::shared_ptr<const MasterQuestEpisodeReward> MasterQuestEpisodeReward::FromRow(const TableCsvReader& reader) {
    // Four of the five cells are integers told apart by position, so their order must match the
    // constructor's. The reward type is cast unchecked, and an unknown number is not rejected
    // here.
    return std::make_shared<const MasterQuestEpisodeReward>(
        MasterQuestEpisodeReward{reader.GetInt("id"), reader.GetInt("reward_group_id"),
                                 static_cast<net::wire::PresentType>(reader.GetInt("reward_type")),
                                 reader.GetInt("reward_id"), reader.GetInt("number")});
}
