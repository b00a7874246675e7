#pragma once
// One row of "quest_sub_episode.csv": a character's episode. The table has no section; it is 0.

#include "content/MasterQuestEpisode.h"

class MasterQuestSubEpisode : public MasterQuestEpisode {
public:
    MasterQuestSubEpisode(int32_t id, int32_t chara_id, int32_t chapter_no, int32_t map_symbol_id,
                          int32_t quest_condition_group_id, std::string title, int32_t clear_reward_group_id,
                          int32_t chara_display_id, int32_t unlock_quest_episode_id, int32_t unlock_chara_level);
    /// The current row of "quest_sub_episode.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuestSubEpisode> FromRow(const TableCsvReader& reader);

    int32_t chara_id() const { return chara_id_; }
    int32_t chara_display_id() const { return chara_display_id_; }
    int32_t unlock_quest_episode_id() const { return unlock_quest_episode_id_; }
    int32_t unlock_chara_level() const { return unlock_chara_level_; }

private:
    int32_t chara_id_;
    int32_t chara_display_id_;
    int32_t unlock_quest_episode_id_;
    int32_t unlock_chara_level_;
};
