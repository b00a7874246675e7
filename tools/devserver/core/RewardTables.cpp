/*
 * Loads three CSV reward tables and answers lookups by id with lists of GrantedThing. Login
 * bonuses are found by position, the day picking the index within its sheet or event, while
 * treasure rewards are found by comparing the step kept in each row. An unknown id or a day
 * without a row gives an empty list, not an error; only Load reports failures.
 */
#include "devserver/core/RewardTables.h"

#include "devserver/core/CsvTable.h"

#include <string>

namespace devserver {
namespace {

// Takes type, id and number from three neighbouring columns, so the row needs at least first + 3
// values.
GrantedThing ThingOf(const std::vector<std::int64_t>& row, std::size_t first) {
    return {static_cast<std::int32_t>(row[first]), static_cast<std::int32_t>(row[first + 1]), static_cast<std::int32_t>(row[first + 2])};
}

std::vector<GrantedThing> RowsAt(const std::vector<GrantedThing>& rows, std::size_t first, std::size_t count) {
    std::vector<GrantedThing> picked;
    // The second bound lets a short table yield fewer rows than asked for, or none.
    for (std::size_t index = first; index < first + count && index < rows.size(); ++index) picked.push_back(rows[index]);
    return picked;
}

}  // namespace

engine::Result<RewardTables> RewardTables::Load(const std::filesystem::path& folder) {
    RewardTables tables;
    const auto read = [&folder](const char* file,
                                const std::vector<std::string>& columns) -> engine::Result<std::vector<std::vector<std::int64_t>>> {
        auto rows = ReadNumberColumns(folder / file, columns);
        if (!rows) return engine::Fail("reward tables: " + rows.Error());
        return rows;
    };
    auto sheets = read("login_bonus_reward.csv", {"login_bonus_sheet_id", "reward_type", "reward_id", "reward_num"});
    if (!sheets) return engine::Fail(sheets.Error());
    for (const auto& row : *sheets) tables.AddSheetRow(row[0], ThingOf(row, 1));
    auto events = read("login_bonus_event_reward.csv", {"login_bonus_event_id", "reward_type", "reward_id", "reward_num"});
    if (!events) return engine::Fail(events.Error());
    for (const auto& row : *events) tables.AddEventRow(row[0], ThingOf(row, 1));
    auto treasure = read("treasurehunt_reward.csv", {"treasurehunt_id", "reward_type", "reward_id", "reward_num", "total_point"});
    if (!treasure) return engine::Fail(treasure.Error());
    for (const auto& row : *treasure) tables.AddTreasureRow(row[0], row[4], ThingOf(row, 1));
    return tables;
}

std::vector<GrantedThing> RewardTables::SheetDay(std::int64_t sheetId, std::int32_t day) const {
    const auto sheet = sheets_.find(sheetId);
    if (sheet == sheets_.end() || day < 1 || day > 7) return {};
    // Day 7 takes two rows, indexes 6 and 7; day 3 takes index 2 alone.
    return RowsAt(sheet->second, static_cast<std::size_t>(day - 1), day == 7 ? 2 : 1);
}

std::vector<GrantedThing> RewardTables::EventDay(std::int64_t eventId, std::int32_t day) const {
    const auto event = events_.find(eventId);
    // Days below 1 must be turned away before the cast, where day 0 would become a huge index;
    // days past the last row come back empty from RowsAt.
    if (event == events_.end() || day < 1) return {};
    return RowsAt(event->second, static_cast<std::size_t>(day - 1), 1);
}

std::vector<GrantedThing> RewardTables::TreasureStep(std::int64_t huntId, std::int64_t step) const {
    std::vector<GrantedThing> rewards;
    const auto hunt = treasure_.find(huntId);
    if (hunt == treasure_.end()) return rewards;
    // The step must match exactly, lower steps are not included, and rows sharing it are all
    // returned in table order.
    for (const TreasureRow& row : hunt->second)
        if (row.step == step) rewards.push_back(row.thing);
    return rewards;
}

}  // namespace devserver
