/*
 * Looks up a monster base row by id and refuses an ambiguous answer.
 */
#include "battle/rules/MonsterBaseRow.h"

#include "engine/Log.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <string>

std::optional<TemporaryMonsterBase> SingleMonsterBaseRow(int32_t statusId, std::string_view kind) {
    const auto& rows = TemporaryData::BattleData().monsterBaseList;
    const auto matches = [statusId](const TemporaryMonsterBase& row) { return row.id == statusId; };
    // Counting all matches instead of taking the first exposes duplicates: two rows with the id
    // give an error and nullopt, just as none does.
    const auto count = std::count_if(rows.begin(), rows.end(), matches);
    // The caller gets a copy, independent of the list.
    if (count == 1) return *std::find_if(rows.begin(), rows.end(), matches);
    engine::Log(engine::LogLevel::Error, std::string(kind) + " " + std::to_string(statusId) + ": the monster base list has " +
                                             std::to_string(count) + " rows of the id; no record is built");
    return std::nullopt;
}
