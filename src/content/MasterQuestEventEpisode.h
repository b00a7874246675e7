#pragma once
// One row of "quest_event_episode.csv": an episode of an event period. The table has no section; it is 0.

#include "content/MasterQuestEpisode.h"

class MasterQuestEventEpisode : public MasterQuestEpisode {
public:
    MasterQuestEventEpisode(int32_t id, int32_t quest_event_period_id, int32_t chapter_no, int32_t map_symbol_id,
                            int32_t quest_condition_group_id, std::string title, int32_t clear_reward_group_id,
                            int32_t chara_display_id, int32_t unlock_quest_episode_id, int32_t limit_cnt,
                            int32_t unlock_quest_extra_id);
    /// The current row of "quest_event_episode.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuestEventEpisode> FromRow(const TableCsvReader& reader);

    int32_t quest_event_period_id() const { return quest_event_period_id_; }
    int32_t chara_display_id() const { return chara_display_id_; }
    int32_t unlock_quest_episode_id() const { return unlock_quest_episode_id_; }
    int32_t limit_cnt() const { return limit_cnt_; }
    int32_t unlock_quest_extra_id() const { return unlock_quest_extra_id_; }

private:
    int32_t quest_event_period_id_;
    int32_t chara_display_id_;
    int32_t unlock_quest_episode_id_;
    int32_t limit_cnt_;
    int32_t unlock_quest_extra_id_;
};
