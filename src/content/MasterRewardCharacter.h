#pragma once
// One row of "reward_character.csv": an event-limited character granted at a point total.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterRewardCharacter {
public:
    MasterRewardCharacter(int32_t id, int32_t quest_event_period_id, int32_t chara_id, int32_t point_num,
                          int32_t unlock_quest_event_episode_id, std::string character_entry_description);
    /// The current row of "reward_character.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterRewardCharacter> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t quest_event_period_id() const { return quest_event_period_id_; }
    int32_t chara_id() const { return chara_id_; }
    int32_t point_num() const { return point_num_; }
    int32_t unlock_quest_event_episode_id() const { return unlock_quest_event_episode_id_; }
    const std::string& character_entry_description() const { return character_entry_description_; }

private:
    int32_t id_;
    int32_t quest_event_period_id_;
    int32_t chara_id_;
    int32_t point_num_;
    int32_t unlock_quest_event_episode_id_;
    std::string character_entry_description_;
};
