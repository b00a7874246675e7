/*
 * Extends a quest with an unlock item, its amount and a number of clear points. The base
 * constructor stores the common values, so type and group lookups work as for other quests.
 */
#include "content/MasterQuestEvent.h"

#include "content/TableCsvReader.h"

MasterQuestEvent::MasterQuestEvent(int32_t id, int32_t quest_group_id, Difficulty difficulty, int32_t ap,
                                   int32_t player_exp, int32_t exp, int32_t glint, int32_t recommended_level,
                                   int32_t guest_user_group_id, int32_t unlock_item_id, int32_t unlock_item_num,
                                   int32_t clear_point_num)
    : MasterQuest(id, quest_group_id, difficulty, ap, player_exp, exp, glint, recommended_level, guest_user_group_id),
      unlock_item_id_(unlock_item_id), unlock_item_num_(unlock_item_num), clear_point_num_(clear_point_num) {}

// Builds the derived type. MasterQuest::FromRow on the same row would give a plain quest without
// the last three cells, so event rows have to be read through this method.
std::shared_ptr<const MasterQuestEvent> MasterQuestEvent::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterQuestEvent>(MasterQuestEvent{
        reader.GetInt("id"), reader.GetInt("quest_group_id"), static_cast<Difficulty>(reader.GetInt("difficulty")),
        reader.GetInt("ap"), reader.GetInt("player_exp"), reader.GetInt("exp"), reader.GetInt("glint"),
        reader.GetInt("recommended_level"), reader.GetInt("guest_user_group_id"), reader.GetInt("unlock_item_id"),
        reader.GetInt("unlock_item_num"), reader.GetInt("clear_point_num")});
}
