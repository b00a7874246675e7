/*
 * Turns history rows and episode counts into the cleared flags and clear counts of the quest tree.
 * Rows are parsed in full before SaveData is touched, so a bad row makes the call fail with
 * nothing changed. History rows are stored as text in SaveData::QuestHistoryList, and
 * UpdateQuestClearList then derives the flags from that stored map. Episode counts are written
 * straight to the episodes and not kept as rows.
 */
#include "state/progress/QuestHistoryUpdate.h"

#include "engine/Log.h"
#include "net/QuestRecords.h"
#include "sdk/core/TryParseInt32.h"
#include "state/SaveData.h"
#include "state/SaveQuestHistory.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"

#include <bitset>
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// Group numbers start at 1: group 1 begins at quest id 1, group 2 at 61.
constexpr int64_t QuestsPerGroup = 60;

// from_chars rejects a leading plus, so one is stripped first. The check after it keeps "+-5" from
// being read as -5. The end pointer must reach the end of the text, so "12a" fails, as do empty
// text and values beyond 64 bits.
std::optional<int64_t> ParseInt64(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Quoted(const net::wire::Text& text) { return text ? "'" + *text + "'" : "none"; }

// HistoryOf dereferences both optionals without a test, so a row must pass here first. The group
// number has to fit 32 bits, while the bit field may use 64.
engine::Result<void> CheckHistoryRow(const net::wire::UserQuestHistory& row) {
    if (!row.group_no || !Tessera::TryParseInt32(*row.group_no))
        return engine::Fail("quest history: group_no " + Quoted(row.group_no) + " is not a decimal number");
    if (!row.cleared_quest || !ParseInt64(*row.cleared_quest))
        return engine::Fail("quest history: cleared_quest " + Quoted(row.cleared_quest) + " of group " +
                            *row.group_no + " is not a decimal number");
    return {};
}

struct EpisodeCount {
    int32_t episodeId = 0;
    int32_t clearedCnt = 0;
};

/// None for a row without an episode id.
engine::Result<std::optional<EpisodeCount>> ReadEpisodeRow(const net::wire::UserQuestEpisode& row) {
    if (!row.quest_episode_id) return std::optional<EpisodeCount>();
    const auto id = Tessera::TryParseInt32(*row.quest_episode_id);
    if (!id) return engine::Fail("quest episode: quest_episode_id " + Quoted(row.quest_episode_id) +
                                 " is not a decimal number");
    // A missing count fails like an unreadable one, whereas a missing episode id above merely
    // makes the row void.
    const auto count = row.cleared_cnt ? Tessera::TryParseInt32(*row.cleared_cnt) : std::nullopt;
    if (!count) return engine::Fail("quest episode: cleared_cnt " + Quoted(row.cleared_cnt) + " of episode " +
                                    *row.quest_episode_id + " is not a decimal number");
    return std::optional(EpisodeCount{*id, *count});
}

// Overwrites the count instead of adding to it, so applying the same row twice gives the same
// result.
void ApplyEpisodeCount(const EpisodeCount& count) {
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto found = episodes.find(count.episodeId);
    if (found == episodes.end()) return;
    found->second->cleared_cnt = count.clearedCnt;
}

std::shared_ptr<SaveQuestHistory> HistoryOf(const net::wire::UserQuestHistory& row) {
    auto history = std::make_shared<SaveQuestHistory>();
    history->group_no = *row.group_no;
    history->cleared_quest = *row.cleared_quest;
    return history;
}

}  // namespace

engine::Result<void> QuestHistoryUpdate::SetQuestHistoryList(const std::vector<net::wire::UserQuestHistory>& list) {
    if (auto checked = CheckQuestHistoryList(list); !checked) return checked;
    // The new map is built aside and moved in whole, so groups absent from the list disappear from
    // the stored history.
    SaveData::Map<std::string, SaveQuestHistory> histories;
    for (const auto& row : list) histories.insert_or_assign(*row.group_no, HistoryOf(row));
    SaveData::QuestHistoryList() = std::move(histories);
    UpdateQuestClearList();
    return {};
}

engine::Result<void> QuestHistoryUpdate::UpdateQuestHistory(const net::wire::UserQuestHistory& user_history) {
    if (auto checked = CheckHistoryRow(user_history); !checked) return checked;
    auto& histories = SaveData::QuestHistoryList();
    // The history is absent until a first list or row arrives; a single row may therefore have to
    // create the map.
    if (!histories) histories.emplace();
    histories->insert_or_assign(*user_history.group_no, HistoryOf(user_history));
    UpdateQuestClearList();
    return {};
}

void QuestHistoryUpdate::UpdateQuestClearList() {
    const auto& histories = SaveData::QuestHistoryList();
    if (!histories) return;
    const auto& quests = SaveData::QuestList();
    for (const auto& [groupNo, history] : *histories) {
        // The stored text is parsed again here, and an unreadable row is logged and skipped so
        // that the other groups still get their flags.
        const auto group = Tessera::TryParseInt32(groupNo);
        const auto digits = CalcClearQuest(history->cleared_quest);
        if (!group || !digits) {
            engine::Log(engine::LogLevel::Warning, "quest history: unreadable row of group " + groupNo + " skipped");
            continue;
        }
        const int64_t n = static_cast<int64_t>(digits->size());
        for (int64_t i = 0; i < n; ++i) {
            // The digits run from the highest bit down, so digit i stands for quest n - i of the
            // group. For group 2 and "5" the digits are "101": quests 63 and 61 become cleared and
            // 62 uncleared. The sum is done in 64 bits because a large group number times 60 would
            // overflow 32.
            const int64_t questId = (*group - int64_t{1}) * QuestsPerGroup + (n - i);
            if (questId < std::numeric_limits<int32_t>::min() || questId > std::numeric_limits<int32_t>::max()) continue;
            const auto found = quests.find(static_cast<int32_t>(questId));
            if (found == quests.end()) continue;
            found->second->cleared = (*digits)[static_cast<std::size_t>(i)] == '1';
        }
    }
}

std::optional<std::string> QuestHistoryUpdate::CalcClearQuest(const std::string& bit_10) {
    const auto value = ParseInt64(bit_10);
    if (!value) return std::nullopt;
    // The bitset prints all 64 digits, highest first, and the text is cut at the first 1: "6"
    // gives "110". Zero has no 1 to find and needs its own answer.
    const std::string digits = std::bitset<64>(static_cast<uint64_t>(*value)).to_string();
    const auto first = digits.find('1');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

engine::Result<void> QuestHistoryUpdate::ApplyQuestEpisode(const net::wire::UserQuestEpisode& userQuestEpisode) {
    auto count = ReadEpisodeRow(userQuestEpisode);
    if (!count) return engine::Fail(count.Error());
    if (*count) ApplyEpisodeCount(**count);
    return {};
}

engine::Result<void> QuestHistoryUpdate::ApplyQuestEpisodeList(
    const std::vector<net::wire::UserQuestEpisode>& userQuestEpisodeList) {
    // Parsed rows are collected first because the reset below cannot be undone if a later row
    // turns out unreadable.
    std::vector<EpisodeCount> counts;
    for (const auto& row : userQuestEpisodeList) {
        auto count = ReadEpisodeRow(row);
        if (!count) return engine::Fail(count.Error());
        if (*count) counts.push_back(**count);
    }
    // Episodes the list doesn't name end at 0; where two rows name one episode, the later count
    // stays.
    for (const auto& [id, episode] : SaveData::QuestEpisodeList()) episode->cleared_cnt = 0;
    for (const auto& count : counts) ApplyEpisodeCount(count);
    return {};
}

engine::Result<void> QuestHistoryUpdate::CheckQuestHistoryList(const std::vector<net::wire::UserQuestHistory>& list) {
    for (const auto& row : list)
        if (auto checked = CheckHistoryRow(row); !checked) return checked;
    return {};
}

// Runs the same parser as the apply step and drops the values, so both accept exactly the same
// rows.
engine::Result<void> QuestHistoryUpdate::CheckQuestEpisodeList(const std::vector<net::wire::UserQuestEpisode>& list) {
    for (const auto& row : list)
        if (auto read = ReadEpisodeRow(row); !read) return engine::Fail(read.Error());
    return {};
}
