/*
 * Turns a row into a read-only quest reward, with the reward kind as an enumerator and the
 * first-clear cell as a bool.
 */
#include "content/MasterQuestReward.h"

#include "content/TableCsvReader.h"

// Any non-zero is_first_clear counts as true, so 1 and 2 both give true and only 0 gives false.
MasterQuestReward::MasterQuestReward(int32_t id, int32_t quest_id, int32_t reward_group_no,
                                     net::wire::PresentType reward_type, int32_t reward_id, int32_t number,
                                     int32_t is_first_clear, int32_t drop_type)
    : id_(id), quest_id_(quest_id), reward_group_no_(reward_group_no), reward_type_(reward_type), reward_id_(reward_id),
      number_(number), is_first_clear_(is_first_clear != 0), drop_type_(drop_type) {}

std::shared_ptr<const MasterQuestReward> MasterQuestReward::FromRow(const TableCsvReader& reader) {
    // The reward_type number is cast without a range check, so code that switches on it must allow
    // for unknown values.
    return std::make_shared<const MasterQuestReward>(
        MasterQuestReward{reader.GetInt("id"), reader.GetInt("quest_id"), reader.GetInt("reward_group_no"),
                          static_cast<net::wire::PresentType>(reader.GetInt("reward_type")), reader.GetInt("reward_id"),
                          reader.GetInt("number"), reader.GetInt("is_first_clear"), reader.GetInt("drop_type")});
}
