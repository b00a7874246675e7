/*
 * Turns a row into a read-only shared record that ties a character to an event period, a point
 * total and an episode to unlock.
 */
#include "content/MasterRewardCharacter.h"

#include "content/TableCsvReader.h"

#include <utility>

// The description is taken by value and moved into place, so a temporary string from the factory
// is not copied here.
MasterRewardCharacter::MasterRewardCharacter(int32_t id, int32_t quest_event_period_id, int32_t chara_id,
                                             int32_t point_num, int32_t unlock_quest_event_episode_id,
                                             std::string character_entry_description)
    : id_(id), quest_event_period_id_(quest_event_period_id), chara_id_(chara_id), point_num_(point_num),
      unlock_quest_event_episode_id_(unlock_quest_event_episode_id),
      character_entry_description_(std::move(character_entry_description)) {}

std::shared_ptr<const MasterRewardCharacter> MasterRewardCharacter::FromRow(const TableCsvReader& reader) {
    // Five integers stand side by side, so only the order of the cells ties each one to its field.
    return std::make_shared<const MasterRewardCharacter>(
        MasterRewardCharacter{reader.GetInt("id"), reader.GetInt("quest_event_period_id"), reader.GetInt("chara_id"),
                              reader.GetInt("point_num"), reader.GetInt("unlock_quest_event_episode_id"),
                              reader.GetString("character_entry_description")});
}
