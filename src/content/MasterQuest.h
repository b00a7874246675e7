#pragma once
// One row of "quest.csv" or "quest_sub.csv": one difficulty of a quest group. The event quests of
// "quest_event.csv" are a kind of it; callers tell them apart by their type.

#include "content/Difficulty.h"
#include "ui/extensions/QuestType.h"

#include <cstdint>
#include <memory>

class MasterQuestGroup;
class TableCsvReader;

class MasterQuest {
public:
    MasterQuest(int32_t id, int32_t quest_group_id, Difficulty difficulty, int32_t ap, int32_t player_exp, int32_t exp,
                int32_t glint, int32_t recommended_level, int32_t guest_user_group_id);
    virtual ~MasterQuest() = default;
    /// The current row of "quest.csv" or "quest_sub.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuest> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t quest_group_id() const { return quest_group_id_; }
    Difficulty difficulty() const { return difficulty_; }
    /// Action points the quest costs.
    int32_t ap() const { return ap_; }
    int32_t player_exp() const { return player_exp_; }
    int32_t exp() const { return exp_; }
    int32_t glint() const { return glint_; }
    int32_t recommended_level() const { return recommended_level_; }
    /// The group_id of the guest users the quest lends; 0 for none.
    int32_t guest_user_group_id() const { return guest_user_group_id_; }

    ::QuestType QuestType() const;
    /// The one row of MasterData::questGroup with quest_group_id. Throws std::runtime_error when there
    /// is none or more than one.
    const ::MasterQuestGroup& MasterQuestGroup() const;

private:
    int32_t id_;
    int32_t quest_group_id_;
    Difficulty difficulty_;
    int32_t ap_;
    int32_t player_exp_;
    int32_t exp_;
    int32_t glint_;
    int32_t recommended_level_;
    int32_t guest_user_group_id_;
};
