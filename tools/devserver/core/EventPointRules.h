#pragma once
// The event points of the game protocol over a user's state: an event quest's end earns the quest's
// clear points times the bonus plus its maximum-damage points, adds them to the user's total of the
// event, sends the point rewards of the thresholds the total passes to the present box and, when the
// total first reaches the reward character's points, gives the user that character until the event
// ends. Read from the master tables' CSV sources.

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct EventPointThreshold {
    std::int64_t points = 0;
    /// The rewards of the threshold's group: type, master id, number.
    struct Reward {
        std::int32_t type = 0;
        std::int32_t id = 0;
        std::int32_t number = 0;
    };
    std::vector<Reward> rewards;
};

struct EventRewardCharacter {
    std::int64_t charaId = 0;
    std::int64_t points = 0;
};

/// What the tables say of one event period.
struct EventPeriodTerms {
    std::string endAt;  ///< "end_at" as the table writes it, quotes taken off
    std::vector<EventPointThreshold> thresholds;  ///< in table order
    std::optional<EventRewardCharacter> rewardCharacter;  ///< the period's first row
};

class EventPointTables {
public:
    /// No tables: no quest is an event quest.
    EventPointTables() = default;
    /// Reads "quest_event.csv" (id, quest_group_id, clear_point_num), "quest_event_group.csv" (id,
    /// quest_episode_id), "quest_event_episode.csv" (id, quest_event_period_id), "quest_event_period.csv"
    /// (id, end_at), "point_reward.csv" (quest_event_period_id, reward_group_id, point_num),
    /// "point_reward_item.csv" (reward_group_id, reward_type, reward_id, number) and "reward_character.csv"
    /// (quest_event_period_id, chara_id, point_num) of the folder. A file that is missing or does not read
    /// fails the load, naming it.
    static engine::Result<EventPointTables> Load(const std::filesystem::path& folder);

    /// The period of an event quest; none for another quest.
    std::optional<std::int64_t> QuestPeriod(std::int64_t questId) const;
    /// An event quest's clear points; 0 for another quest.
    std::int64_t ClearPoints(std::int64_t questId) const;
    /// The period's terms; empty ones for a period the tables lack.
    EventPeriodTerms Period(std::int64_t periodId) const;

    void SetQuest(std::int64_t questId, std::int64_t periodId, std::int64_t clearPoints) {
        quests_[questId] = {periodId, clearPoints};
    }
    void SetPeriod(std::int64_t periodId, EventPeriodTerms terms) { periods_[periodId] = std::move(terms); }

private:
    struct QuestTerms {
        std::int64_t periodId = 0;
        std::int64_t clearPoints = 0;
    };
    std::map<std::int64_t, QuestTerms> quests_;
    std::map<std::int64_t, EventPeriodTerms> periods_;
};

class EventPointRules {
public:
    /// The present box's reason text of a point reward.
    static constexpr const char* PresentText = "イベントポイント報酬";

    /// The end of the quest on the state and the answer of "quest/end": for an event quest, "EventPoint"
    /// with `QuestClear` the quest's clear points, `Bonus` and `MaxDamage` as the answer's fixture gave
    /// them (a bonus that is no number above 0 reads "1", a missing maximum "0"), `Point` the clear
    /// points times the bonus, rounded down, plus the maximum-damage points, and `TotalPoint` the user's
    /// new total, stored as the event top reads it (EventTopRules::Points); "PointRewardList" the
    /// presents given, one per reward of a present kind of each threshold above the old total and up to
    /// the new one; when
    /// the total passes the reward character's points with this quest and the user does not hold that
    /// character, it is given with `expire_time` the period's end in double quotes and "AdmissionFlag"
    /// is true; "UserCharacterList" the user's characters afterwards. Another quest's answer is left as
    /// it is.
    static void ApplyQuestEnd(const EventPointTables& tables, std::int64_t questId,
                              std::chrono::system_clock::time_point now, nlohmann::json& state,
                              nlohmann::json& payload);
};

}  // namespace devserver
