/*
 * Builds an episode from a table row, derives its type from its id and finds its map symbol by
 * map_symbol_id. Both are worked out at each call; the map symbol table must be loaded before the
 * symbol is asked for.
 */
#include "content/MasterQuestEpisode.h"

#include "content/MasterData.h"
#include "content/MasterMapSymbol.h"
#include "content/MasterRowSearch.h"
#include "content/TableCsvReader.h"
#include "ui/extensions/IntExtentions.h"

#include <utility>

MasterQuestEpisode::MasterQuestEpisode(int32_t id, int32_t section_no, int32_t chapter_no, int32_t map_symbol_id,
                                       int32_t quest_condition_group_id, std::string title,
                                       int32_t clear_reward_group_id)
    : id_(id), section_no_(section_no), chapter_no_(chapter_no), map_symbol_id_(map_symbol_id),
      quest_condition_group_id_(quest_condition_group_id), title_(std::move(title)),
      clear_reward_group_id_(clear_reward_group_id) {}

std::shared_ptr<const MasterQuestEpisode> MasterQuestEpisode::FromRow(const TableCsvReader& reader) {
    // The virtual destructor declared in the class suppresses the implicit move constructor, so
    // the temporary, title included, is copied into the shared object.
    return std::make_shared<const MasterQuestEpisode>(MasterQuestEpisode{
        reader.GetInt("id"), reader.GetInt("section_no"), reader.GetInt("chapter_no"), reader.GetInt("map_symbol_id"),
        reader.GetInt("quest_condition_group_id"), reader.GetString("title"), reader.GetInt("clear_reward_group_id")});
}

QuestType MasterQuestEpisode::QuestType() const { return IntExtentions::ToQuestType(id_); }

const MasterMapSymbol& MasterQuestEpisode::MasterMapSymbol() const {
    // The lambda writes ::MasterMapSymbol because the plain name means this method inside the
    // class.
    return MasterRowSearch::Single(MasterData::mapSymbol(), [this](const ::MasterMapSymbol& row) {
        return row.id() == map_symbol_id_;
    });
}
