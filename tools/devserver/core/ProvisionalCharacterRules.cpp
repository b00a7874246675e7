/*
 * Answers two calls over a user's state held as JSON: the join of an event's reward character and
 * the reading back of the owned characters. Answer picks the call by its path; SetJoin checks the
 * request, the event period and the reward table in turn, then works on a copy that replaces the
 * state only once the new row is in it. The table is filled beforehand by Load, and the calls only
 * look rows up in it. Ids are compared as numbers, through WholeNumber, since the rows written
 * here hold them as text.
 */
#include "devserver/core/ProvisionalCharacterRules.h"

#include "devserver/core/CsvTable.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <string>

namespace devserver {
namespace {

using json = nlohmann::json;

// A missing column and a cell that is no whole number both come back as no value; Load decides
// which of them it can do without.
std::optional<std::int64_t> Cell(const CsvRow& row, const char* column) {
    const auto cell = row.find(column);
    return cell == row.end() ? std::nullopt : WholeNumber(json(cell->second));
}

// Hands out a copy of the period row. An id that does not read as a number equals no period, so
// such a row is passed over.
std::optional<json> PeriodOf(const json& data, std::int64_t periodId) {
    const auto periods = data.find("QuestEventPeriodList");
    if (periods == data.end() || !periods->is_array()) return std::nullopt;
    for (const json& period : *periods)
        if (period.is_object() && period.contains("id") && WholeNumber(period["id"]) == periodId) return period;
    return std::nullopt;
}

json NewCharacter(const json& rows, std::int64_t charaId, const std::string& expireTime) {
    // The new id is one above the highest held: rows "3" and "7" give "8", an empty list gives
    // "1". An unreadable id counts as 0, and gaps are not filled.
    std::int64_t next = 1;
    for (const json& row : rows)
        if (row.is_object() && row.contains("id")) next = std::max(next, WholeNumber(row["id"]).value_or(0) + 1);
    json row = {{"id", std::to_string(next)}, {"chara_id", std::to_string(charaId)}, {"experience", "0"},
                {"level", "1"}, {"awakening_cnt", "1"}};
    for (const char* key : {"extend_hp", "extend_attack", "extend_defense", "extend_avoidance_prob",
                            "extend_active_skill_1_cnt", "extend_active_skill_2_cnt"})
        row[key] = "0";
    row["expire_time"] = expireTime;
    return row;
}

engine::Result<json> SetJoin(std::string_view body, const RewardCharacterTable& rewards, json& state) {
    const json sent = json::parse(body, nullptr, false);
    // Broken JSON parses to a discarded value instead of throwing, and the object test must come
    // first because value() throws on anything else.
    const auto periodId = sent.is_object() ? WholeNumber(sent.value("QuestEventPeriodId", json())) : std::nullopt;
    if (!periodId) return engine::Fail("event/setJoin: no 'QuestEventPeriodId'");
    const json data = state.value("UserData", json::object());
    if (!data.is_object()) return engine::Fail("event/setJoin: the user has no data");
    const std::optional<json> period = PeriodOf(data, *periodId);
    if (!period) return engine::Fail("event/setJoin: the user has no event period " + std::to_string(*periodId));
    const auto reward = rewards.Of(*periodId);
    if (!reward) return engine::Fail("event/setJoin: event period " + std::to_string(*periodId) + " has no reward character");
    const json endAt = period->value("end_at", json());
    if (!endAt.is_string()) return engine::Fail("event/setJoin: event period " + std::to_string(*periodId) + " has no end_at");

    // From here on only the copy changes: operator[] below may insert a missing list, which must
    // not reach a user who already holds the character.
    json changed = state;
    json& rows = changed["UserData"]["UserCharacterList"];
    if (!rows.is_array()) rows = json::array();
    const auto held = std::find_if(rows.begin(), rows.end(), [&reward](const json& row) {
        return row.is_object() && row.contains("chara_id") && WholeNumber(row["chara_id"]) == reward->charaId;
    });
    if (held != rows.end()) return json{{"UserCharacterList", json::array({*held})}};
    json added = NewCharacter(rows, reward->charaId, "\"" + endAt.get<std::string>() + "\"");
    // The list takes its own copy, so the row can still be moved into the answer after the state
    // is replaced.
    rows.push_back(added);
    state = std::move(changed);
    return json{{"UserCharacterList", json::array({std::move(added)})}};
}

}  // namespace

engine::Result<RewardCharacterTable> RewardCharacterTable::Load(const std::filesystem::path& folder) {
    auto rows = ReadCsvTable(folder / "reward_character.csv");
    if (!rows) return engine::Fail("reward characters: " + rows.Error());
    RewardCharacterTable table;
    for (const CsvRow& row : *rows) {
        const auto period = Cell(row, "quest_event_period_id"), chara = Cell(row, "chara_id");
        if (!period || !chara) return engine::Fail("reward characters: reward_character.csv: a row without a period or character");
        // Assigning without this test would let the last row of a period win. A repeated row has
        // still passed the check above, so a bad one fails the load.
        if (table.rows_.contains(*period)) continue;
        table.rows_[*period] = {*chara, Cell(row, "point_num").value_or(0)};
    }
    return table;
}

std::optional<RewardCharacterTable::Row> RewardCharacterTable::Of(std::int64_t eventPeriodId) const {
    const auto found = rows_.find(eventPeriodId);
    return found == rows_.end() ? std::nullopt : std::optional<Row>(found->second);
}

bool ProvisionalCharacterRules::Serves(std::string_view path) {
    return path == "event/setJoin" || path == "character/list";
}

engine::Result<json> ProvisionalCharacterRules::Answer(std::string_view path, std::string_view body,
                                                       const RewardCharacterTable& rewards, json& state) {
    if (path == "event/setJoin") return SetJoin(body, rewards, state);
    if (path == "character/list") {
        // The body plays no part here, and a list that is missing or no array is answered as an
        // empty one.
        const json data = state.value("UserData", json::object());
        const json rows = data.is_object() ? data.value("UserCharacterList", json::array()) : json::array();
        return json{{"UserCharacterList", rows.is_array() ? rows : json::array()}};
    }
    return engine::Fail("not an event character call: " + std::string(path));
}

}  // namespace devserver
