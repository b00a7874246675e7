#pragma once
// One row of the quest group tables (main, character, event): a route of an episode.

#include "content/RouteUnlockType.h"
#include "ui/extensions/QuestType.h"

#include <cstdint>
#include <memory>
#include <string>

class MasterQuestEpisode;
class TableCsvReader;

class MasterQuestGroup {
public:
    MasterQuestGroup(int32_t id, int32_t quest_episode_id, int32_t route_no, std::string title, int32_t battle_bg,
                     int32_t battle_bgm, RouteUnlockType unlock_type);
    /// The current row of "quest_group.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuestGroup> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t quest_episode_id() const { return quest_episode_id_; }
    int32_t route_no() const { return route_no_; }
    const std::string& title() const { return title_; }
    int32_t battle_bg() const { return battle_bg_; }
    int32_t battle_bgm() const { return battle_bgm_; }
    RouteUnlockType unlock_type() const { return unlock_type_; }

    ::QuestType QuestType() const;
    /// The one row of MasterData::questEpisode with quest_episode_id. Throws std::runtime_error when
    /// there is none or more than one.
    const ::MasterQuestEpisode& MasterQuestEpisode() const;
    /// A background number of 0 or less means the route is talk only.
    bool HasBattle() const { return battle_bg_ > 0; }

private:
    int32_t id_;
    int32_t quest_episode_id_;
    int32_t route_no_;
    std::string title_;
    int32_t battle_bg_;
    int32_t battle_bgm_;
    RouteUnlockType unlock_type_;
};
