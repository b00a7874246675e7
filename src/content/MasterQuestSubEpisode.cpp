/*
 * Builds a character's episode from a row by splitting the cells between two levels: the common
 * episode data goes to the base class, the character and unlock data stays here.
 */
#include "content/MasterQuestSubEpisode.h"

#include "content/TableCsvReader.h"

#include <utility>

// The 0 passed as the second base argument stands in for the section that this table lacks;
// without it the chapter number would land in the wrong place.
MasterQuestSubEpisode::MasterQuestSubEpisode(int32_t id, int32_t chara_id, int32_t chapter_no, int32_t map_symbol_id,
                                             int32_t quest_condition_group_id, std::string title,
                                             int32_t clear_reward_group_id, int32_t chara_display_id,
                                             int32_t unlock_quest_episode_id, int32_t unlock_chara_level)
    : MasterQuestEpisode(id, 0, chapter_no, map_symbol_id, quest_condition_group_id, std::move(title),
                         clear_reward_group_id),
      chara_id_(chara_id), chara_display_id_(chara_display_id), unlock_quest_episode_id_(unlock_quest_episode_id),
      unlock_chara_level_(unlock_chara_level) {}

// Braces evaluate their arguments from left to right, so cells are read in the written order and
// the first one that fails decides the exception.
std::shared_ptr<const MasterQuestSubEpisode> MasterQuestSubEpisode::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterQuestSubEpisode>(MasterQuestSubEpisode{
        reader.GetInt("id"), reader.GetInt("chara_id"), reader.GetInt("chapter_no"), reader.GetInt("map_symbol_id"),
        reader.GetInt("quest_condition_group_id"), reader.GetString("title"), reader.GetInt("clear_reward_group_id"),
        reader.GetInt("chara_display_id"), reader.GetInt("unlock_quest_episode_id"),
        reader.GetInt("unlock_chara_level")});
}
