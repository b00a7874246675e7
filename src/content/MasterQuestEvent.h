#pragma once
// One row of "quest_event.csv": a quest of an event episode, which may need an item to be played.

#include "content/MasterQuest.h"

class MasterQuestEvent : public MasterQuest {
public:
    MasterQuestEvent(int32_t id, int32_t quest_group_id, Difficulty difficulty, int32_t ap, int32_t player_exp,
                     int32_t exp, int32_t glint, int32_t recommended_level, int32_t guest_user_group_id,
                     int32_t unlock_item_id, int32_t unlock_item_num, int32_t clear_point_num);
    /// The current row of "quest_event.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuestEvent> FromRow(const TableCsvReader& reader);

    /// The item that must be held to play the quest; 0 for none.
    int32_t unlock_item_id() const { return unlock_item_id_; }
    int32_t unlock_item_num() const { return unlock_item_num_; }
    int32_t clear_point_num() const { return clear_point_num_; }

private:
    int32_t unlock_item_id_;
    int32_t unlock_item_num_;
    int32_t clear_point_num_;
};
