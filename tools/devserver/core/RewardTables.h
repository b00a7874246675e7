#pragma once
// The master rows of the grants that come from the tables alone: the login bonus sheets and event
// bonuses, and the treasure hunt's road, read from their CSV sources.

#include "devserver/core/RewardGrant.h"
#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace devserver {

class RewardTables {
public:
    /// No tables: no bonus and no treasure step gives anything.
    RewardTables() = default;
    /// Reads "login_bonus_reward.csv" (login_bonus_sheet_id, reward_type, reward_id, reward_num),
    /// "login_bonus_event_reward.csv" (login_bonus_event_id, ...) and "treasurehunt_reward.csv"
    /// (treasurehunt_id, reward_type, reward_id, reward_num, total_point) of the folder. A file that is
    /// missing or does not read fails the load, naming it.
    static engine::Result<RewardTables> Load(const std::filesystem::path& folder);

    /// The rewards of a day of a sheet, placed by file order as its board shows them: day d is the
    /// sheet's row d, day 7 its rows 7 and 8. None for a day the sheet lacks.
    std::vector<GrantedThing> SheetDay(std::int64_t sheetId, std::int32_t day) const;
    /// The reward of a day of an event bonus: its row of that number in file order; none when it lacks it.
    std::vector<GrantedThing> EventDay(std::int64_t eventId, std::int32_t day) const;
    /// The rewards of a treasure hunt's step: its rows whose total_point is the step.
    std::vector<GrantedThing> TreasureStep(std::int64_t huntId, std::int64_t step) const;

    void AddSheetRow(std::int64_t sheetId, GrantedThing thing) { sheets_[sheetId].push_back(thing); }
    void AddEventRow(std::int64_t eventId, GrantedThing thing) { events_[eventId].push_back(thing); }
    void AddTreasureRow(std::int64_t huntId, std::int64_t step, GrantedThing thing) { treasure_[huntId].push_back({step, thing}); }

private:
    struct TreasureRow {
        std::int64_t step = 0;
        GrantedThing thing;
    };
    std::map<std::int64_t, std::vector<GrantedThing>> sheets_;
    std::map<std::int64_t, std::vector<GrantedThing>> events_;
    std::map<std::int64_t, std::vector<TreasureRow>> treasure_;
};

}  // namespace devserver
