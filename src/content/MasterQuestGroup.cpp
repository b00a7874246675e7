/*
 * Builds a route from a table row and answers two questions from its stored ids: the quest type
 * and the episode it belongs to.
 */
#include "content/MasterQuestGroup.h"

#include "content/MasterData.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterRowSearch.h"
#include "content/TableCsvReader.h"
#include "ui/extensions/IntExtentions.h"

#include <utility>

MasterQuestGroup::MasterQuestGroup(int32_t id, int32_t quest_episode_id, int32_t route_no, std::string title,
                                   int32_t battle_bg, int32_t battle_bgm, RouteUnlockType unlock_type)
    : id_(id), quest_episode_id_(quest_episode_id), route_no_(route_no), title_(std::move(title)),
      battle_bg_(battle_bg), battle_bgm_(battle_bgm), unlock_type_(unlock_type) {}

std::shared_ptr<const MasterQuestGroup> MasterQuestGroup::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterQuestGroup>(
        MasterQuestGroup{reader.GetInt("id"), reader.GetInt("quest_episode_id"), reader.GetInt("route_no"),
                         reader.GetString("title"), reader.GetInt("battle_bg"), reader.GetInt("battle_bgm"),
                         static_cast<RouteUnlockType>(reader.GetInt("unlock_type"))});
}

// The type is worked out from the id's number at each call, not read from a column.
QuestType MasterQuestGroup::QuestType() const { return IntExtentions::ToQuestType(id_); }

const MasterQuestEpisode& MasterQuestGroup::MasterQuestEpisode() const {
    // The leading :: is needed because inside the class the plain name means this method. The
    // search runs through the whole list to detect a duplicate, and the result is a reference that
    // does not keep the row alive.
    return MasterRowSearch::Single(MasterData::questEpisode(),
                                   [this](const ::MasterQuestEpisode& row) { return row.id() == quest_episode_id_; });
}
