/*
 * Works out the event points a finished quest earns and hands out what the new total unlocks. Load
 * joins seven CSV tables so that a quest leads to its event period, and a period holds its end
 * time, thresholds and reward character. ApplyQuestEnd looks the quest up there, adds the points
 * to the user's state, compares the totals before and after to grant presents and the character,
 * and writes the outcome into the payload.
 */
#include "devserver/core/EventPointRules.h"

#include "devserver/core/CsvTable.h"
#include "devserver/core/EventTopRules.h"
#include "devserver/core/PresentRules.h"
#include "devserver/core/RewardGrant.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace devserver {
namespace {

using nlohmann::json;

// Empty text is 0 and text that is not wholly an integer is none; the callers here turn that none
// into 0 as well.
std::optional<std::int64_t> Number(const std::string& text) {
    if (text.empty()) return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Unquoted(std::string text) {
    // The size test keeps a lone quote mark from matching as both front and back. Just one
    // enclosing pair is removed.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

/// Calls read(cells) for each row of the table with the cells of the named columns, in that order.
template <typename Reader>
engine::Result<void> ReadColumns(const std::filesystem::path& file, const std::vector<std::string>& columns, Reader read) {
    const std::string name = file.filename().string();
    auto rows = ReadCsvTable(file);
    if (!rows) return engine::Fail("event point tables: " + rows.Error());
    if (!rows->empty())
        for (const std::string& column : columns)
            if (!rows->front().contains(column)) return engine::Fail("event point tables: " + name + " has no column " + column);
    for (const CsvRow& row : *rows) {
        std::vector<std::int64_t> numbers;
        std::vector<std::string> texts;
        for (const std::string& column : columns) {
            texts.push_back(Unquoted(row.find(column)->second));
            // Both lists get one entry per column, so an index means the same cell in each. A cell
            // that is no whole number, such as a date, becomes 0 here instead of failing the load
            // and has to be taken from texts, as end_at is.
            numbers.push_back(Number(texts.back()).value_or(0));
        }
        read(numbers, texts);
    }
    return {};
}

// Gives 0 for a row that is no object, a missing key or a value that is no whole number, so
// callers can reckon with it directly.
std::int64_t AmountOf(const json& row, const char* key) {
    return row.is_object() && row.contains(key) ? WholeNumber(row[key]).value_or(0) : 0;
}

std::string TextAt(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return "";
    const json& value = object[key];
    if (value.is_string()) return value.get<std::string>();
    // A JSON number is turned into its text, so 1.5 and "1.5" read alike.
    if (value.is_number()) return value.dump();
    return "";
}

/// A bonus rate text that is a number above 0; none otherwise.
std::optional<double> Rate(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double rate = std::strtod(text.c_str(), &end);
    // strtod also accepts "inf" and "nan", hence the isfinite test. "1.5" passes; "1.5x", "0" and
    // "-2" give none, which ApplyQuestEnd reckons as a rate of 1.
    if (end != text.c_str() + text.size() || !std::isfinite(rate) || rate <= 0) return std::nullopt;
    return rate;
}

/// Gives the user the character unless held; whether it was given.
bool GiveCharacter(json& state, std::int64_t charaId, const std::string& expireTime) {
    // A missing container, or one of the wrong type, is replaced by an empty one, so that the row
    // below can be appended.
    if (!state.contains("UserData") || !state["UserData"].is_object()) state["UserData"] = json::object();
    json& data = state["UserData"];
    if (!data.contains("UserCharacterList") || !data["UserCharacterList"].is_array()) data["UserCharacterList"] = json::array();
    json& characters = data["UserCharacterList"];
    std::int64_t next = 1;
    for (const json& row : characters) {
        if (row.is_object() && row.contains("chara_id") && WholeNumber(row["chara_id"]) == charaId) return false;
        // Ends one above the highest id in the list: ids 3 and 7 give 8, and an empty list gives
        // 1.
        next = std::max(next, AmountOf(row, "id") + 1);
    }
    // An awakening count of 1 is a character never awakened.
    json row = {{"id", std::to_string(next)}, {"chara_id", std::to_string(charaId)}, {"experience", "0"}, {"level", "1"},
                {"awakening_cnt", "1"}};
    for (const char* key : {"extend_hp", "extend_attack", "extend_defense", "extend_avoidance_prob",
                            "extend_active_skill_1_cnt", "extend_active_skill_2_cnt"})
        row[key] = "0";
    // The quote marks become part of the stored text. Load has already stripped a pair around the
    // CSV cell, so they are not doubled.
    row["expire_time"] = "\"" + expireTime + "\"";
    characters.push_back(std::move(row));
    return true;
}

}  // namespace

engine::Result<EventPointTables> EventPointTables::Load(const std::filesystem::path& folder) {
    EventPointTables tables;
    // These locals hold the raw links between the files until all of them are read; the two loops
    // at the end join them.
    std::map<std::int64_t, std::int64_t> groupEpisodes;
    std::map<std::int64_t, std::int64_t> episodePeriods;
    std::vector<std::pair<std::int64_t, std::int64_t>> questGroups;  // quest id, group id
    std::map<std::int64_t, std::int64_t> clearPoints;
    std::map<std::int64_t, std::vector<EventPointThreshold::Reward>> groupRewards;
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> thresholds;  // period, group, points
    // The order of the column names sets what n[0], n[1] and so on mean in each lambda.
    const auto read = [&](const char* file, std::vector<std::string> columns, auto row) {
        return ReadColumns(folder / file, columns, row);
    };
    using Numbers = const std::vector<std::int64_t>&;
    using Texts = const std::vector<std::string>&;
    if (auto done = read("quest_event.csv", {"id", "quest_group_id", "clear_point_num"}, [&](Numbers n, Texts) {
            questGroups.emplace_back(n[0], n[1]);
            clearPoints[n[0]] = n[2];
        });
        !done)
        return engine::Fail(done.Error());
    if (auto done = read("quest_event_group.csv", {"id", "quest_episode_id"}, [&](Numbers n, Texts) { groupEpisodes[n[0]] = n[1]; });
        !done)
        return engine::Fail(done.Error());
    if (auto done = read("quest_event_episode.csv", {"id", "quest_event_period_id"},
                         [&](Numbers n, Texts) { episodePeriods[n[0]] = n[1]; });
        !done)
        return engine::Fail(done.Error());
    if (auto done = read("quest_event_period.csv", {"id", "end_at"}, [&](Numbers n, Texts t) { tables.periods_[n[0]].endAt = t[1]; });
        !done)
        return engine::Fail(done.Error());
    if (auto done = read("point_reward_item.csv", {"reward_group_id", "reward_type", "reward_id", "number"}, [&](Numbers n, Texts) {
            // Rows of the same group gather in one list, so a threshold can give several rewards.
            groupRewards[n[0]].push_back({static_cast<std::int32_t>(n[1]), static_cast<std::int32_t>(n[2]),
                                          static_cast<std::int32_t>(n[3])});
        });
        !done)
        return engine::Fail(done.Error());
    if (auto done = read("point_reward.csv", {"quest_event_period_id", "reward_group_id", "point_num"},
                         [&](Numbers n, Texts) { thresholds.emplace_back(n[0], n[1], n[2]); });
        !done)
        return engine::Fail(done.Error());
    if (auto done = read("reward_character.csv", {"quest_event_period_id", "chara_id", "point_num"}, [&](Numbers n, Texts) {
            auto& character = tables.periods_[n[0]].rewardCharacter;
            // The first row of a period sets its character; later rows for that period change
            // nothing.
            if (!character) character = EventRewardCharacter{n[1], n[2]};
        });
        !done)
        return engine::Fail(done.Error());
    for (const auto& [period, group, points] : thresholds)
        tables.periods_[period].thresholds.push_back({points, groupRewards[group]});
    for (const auto& [quest, group] : questGroups) {
        const auto episode = groupEpisodes.find(group);
        // Follows quest to group to episode to period. An unknown group yields the same end
        // iterator as a failed episode lookup, so one test below covers both. A quest whose chain
        // breaks, or ends in period 0 as an empty cell does, is not registered, and QuestPeriod
        // then gives none for it.
        const auto period = episode == groupEpisodes.end() ? episodePeriods.end() : episodePeriods.find(episode->second);
        if (period != episodePeriods.end() && period->second != 0) tables.SetQuest(quest, period->second, clearPoints[quest]);
    }
    return tables;
}

std::optional<std::int64_t> EventPointTables::QuestPeriod(std::int64_t questId) const {
    const auto found = quests_.find(questId);
    if (found == quests_.end()) return std::nullopt;
    return found->second.periodId;
}

std::int64_t EventPointTables::ClearPoints(std::int64_t questId) const {
    const auto found = quests_.find(questId);
    return found == quests_.end() ? 0 : found->second.clearPoints;
}

EventPeriodTerms EventPointTables::Period(std::int64_t periodId) const {
    const auto found = periods_.find(periodId);
    // An unknown period gives default terms rather than an error.
    return found == periods_.end() ? EventPeriodTerms{} : found->second;
}

void EventPointRules::ApplyQuestEnd(const EventPointTables& tables, std::int64_t questId,
                                    std::chrono::system_clock::time_point now, json& state, json& payload) {
    const auto periodId = tables.QuestPeriod(questId);
    // For a quest outside any event period, state and payload stay as they were, without even an
    // empty "PointRewardList".
    if (!periodId) return;
    const EventPeriodTerms period = tables.Period(*periodId);
    // A copy, because payload["EventPoint"] is overwritten below with the reckoned values.
    const json given = payload.contains("EventPoint") ? payload["EventPoint"] : json::object();
    const std::string bonusText = TextAt(given, "Bonus");
    const auto rate = Rate(bonusText);
    const std::int64_t clear = tables.ClearPoints(questId);
    // A missing, malformed or negative value counts as 0, so it cannot lower the total.
    const std::int64_t maxDamage = std::max<std::int64_t>(0, Number(TextAt(given, "MaxDamage")).value_or(0));
    // The rate applies to the clear points alone, and the fraction is dropped before the damage is
    // added: 15 clear points at rate 1.5 with 100 damage give 22 + 100 = 122.
    const std::int64_t earned = static_cast<std::int64_t>(std::floor(static_cast<double>(clear) * rate.value_or(1))) + maxDamage;
    const auto eventId = static_cast<std::int32_t>(*periodId);
    // Must be read before SetPoints, since the grants below depend on the old total.
    const std::int64_t before = EventTopRules::Points(state, eventId);
    const std::int64_t after = before + earned;
    EventTopRules::SetPoints(state, eventId, after);
    payload["EventPoint"] = {{"Bonus", rate ? bonusText : "1"},
                             {"QuestClear", std::to_string(clear)},
                             {"MaxDamage", std::to_string(maxDamage)},
                             {"Point", std::to_string(earned)},
                             {"TotalPoint", std::to_string(after)}};

    // A threshold pays out when this quest carries the total across it. Going from 90 to 210 pays
    // those at 100 and 200; one at 90 was already reached and one at 300 is still ahead. Earning 0
    // points crosses none.
    json presents = json::array();
    for (const EventPointThreshold& threshold : period.thresholds)
        if (before < threshold.points && threshold.points <= after)
            for (const auto& reward : threshold.rewards)
                if (RewardGrant::Grants(reward.type))
                    presents.push_back(PresentRules::GivePresent(state, reward.type, reward.id, reward.number, "", PresentText, now));
    payload["PointRewardList"] = std::move(presents);

    bool admitted = false;
    // Uses the same crossing test as the thresholds. The flag stays false when the user already
    // holds the character, since GiveCharacter then adds nothing.
    if (const auto& character = period.rewardCharacter; character && before < character->points && character->points <= after)
        admitted = GiveCharacter(state, character->charaId, period.endAt);
    payload["AdmissionFlag"] = admitted;
    // Read after the grant, so the list sent back includes a character just given.
    const json& data = state.contains("UserData") ? state["UserData"] : json::object();
    payload["UserCharacterList"] = data.is_object() ? data.value("UserCharacterList", json::array()) : json::array();
}

}  // namespace devserver
