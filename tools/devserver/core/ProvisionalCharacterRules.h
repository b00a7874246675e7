#pragma once
// The event-limited characters' calls of the game protocol over a user's state: the join of an
// event's reward character and the reload of the owned characters. The reward rows come from the
// master table "reward_character.csv".

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

namespace devserver {

/// The reward characters of the event periods, by period: the first row of a period counts.
class RewardCharacterTable {
public:
    /// No rows: no period has a reward character.
    RewardCharacterTable() = default;
    /// Reads "reward_character.csv" (quest_event_period_id, chara_id, point_num) of the folder; a file
    /// that is missing or does not read fails the load, naming it.
    static engine::Result<RewardCharacterTable> Load(const std::filesystem::path& folder);

    struct Row {
        std::int64_t charaId = 0;
        std::int64_t pointNum = 0;
    };
    std::optional<Row> Of(std::int64_t eventPeriodId) const;
    void Set(std::int64_t eventPeriodId, Row row) { rows_[eventPeriodId] = row; }

private:
    std::map<std::int64_t, Row> rows_;
};

class ProvisionalCharacterRules {
public:
    static constexpr std::int32_t IllegalRequest = 302;

    static bool Serves(std::string_view path);
    /// The payload of the call, the state changed as the call says:
    /// - "event/setJoin": the reward character of `QuestEventPeriodId` (a period of the user's
    ///   "UserData.QuestEventPeriodList") joins "UserData.UserCharacterList" once, at level 1, its
    ///   `expire_time` the period's `end_at` wrapped in double quotes; a user who holds that character
    ///   already keeps the row. Answers that row as "UserCharacterList". Fails for a period the user
    ///   lacks and for one without a reward character.
    /// - "character/list": answers "UserData.UserCharacterList" as "UserCharacterList"; changes nothing.
    /// A failed call leaves the state untouched.
    static engine::Result<nlohmann::json> Answer(std::string_view path, std::string_view body,
                                                 const RewardCharacterTable& rewards, nlohmann::json& state);
};

}  // namespace devserver
