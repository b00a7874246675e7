#pragma once
// One row of "quest_episode.csv": a main-story episode placed on a map symbol. The character and event
// episodes of the other two episode tables are kinds of it; callers tell them apart by their type.

#include "ui/extensions/QuestType.h"

#include <cstdint>
#include <memory>
#include <string>

class MasterMapSymbol;
class TableCsvReader;

class MasterQuestEpisode {
public:
    MasterQuestEpisode(int32_t id, int32_t section_no, int32_t chapter_no, int32_t map_symbol_id,
                       int32_t quest_condition_group_id, std::string title, int32_t clear_reward_group_id);
    virtual ~MasterQuestEpisode() = default;
    /// The current row of "quest_episode.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuestEpisode> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// 0 for character and event episodes.
    int32_t section_no() const { return section_no_; }
    int32_t chapter_no() const { return chapter_no_; }
    int32_t map_symbol_id() const { return map_symbol_id_; }
    int32_t quest_condition_group_id() const { return quest_condition_group_id_; }
    const std::string& title() const { return title_; }
    int32_t clear_reward_group_id() const { return clear_reward_group_id_; }

    ::QuestType QuestType() const;
    /// The one row of MasterData::mapSymbol with map_symbol_id. Throws std::runtime_error when there
    /// is none or more than one.
    const ::MasterMapSymbol& MasterMapSymbol() const;

private:
    int32_t id_;
    int32_t section_no_;
    int32_t chapter_no_;
    int32_t map_symbol_id_;
    int32_t quest_condition_group_id_;
    std::string title_;
    int32_t clear_reward_group_id_;
};
