#include "devserver/core/QuestRules.h"

#include "devserver/core/Envelope.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/FriendRules.h"
#include "devserver/core/RewardGrant.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {
namespace {

using nlohmann::json;

std::int64_t AmountOf(const json& row, const char* key) {
    return row.contains(key) ? WholeNumber(row[key]).value_or(0) : 0;
}

json ObjectAt(const json& object, const char* key) {
    return object.contains(key) && object[key].is_object() ? object[key] : json::object();
}

std::string QuestInProgress(const json& state) {
    const json quest = ObjectAt(state, "UserQuest");
    return quest.contains("quest_id") && quest["quest_id"].is_string() ? quest["quest_id"].get<std::string>() : "";
}

/// "<path>/<quest id>", else "<path>/default".
engine::Result<json> QuestFixture(const Fixtures& fixtures, const std::string& path, const std::string& questId) {
    auto text = fixtures.Payload(path + "/" + questId);
    if (!text) text = fixtures.Payload(path + "/default");
    if (!text) return engine::Fail("no fixture " + path + "/" + questId + " nor " + path + "/default");
    return json::parse(*text);
}

json PlainFixture(const Fixtures& fixtures, const std::string& path) {
    const auto text = fixtures.Payload(path);
    return text ? json::parse(*text) : json::object();
}

engine::Result<json> Stage(const Fixtures& fixtures, const std::string& questId, const json& state) {
    auto payload = QuestFixture(fixtures, "quest/start", questId);
    if (!payload) return payload;
    (*payload)["UserMaster"] = ObjectAt(state, "UserMaster");
    const json data = ObjectAt(state, "UserData");
    (*payload)["UserItemList"] = data.value("UserItemList", json::array());
    return payload;
}

/// Takes count of the item from the held items; the row as it is afterwards.
engine::Result<json> TakeItem(json& items, std::int64_t itemId, std::int64_t count, const std::string& call) {
    if (items.is_array())
        for (json& row : items) {
            if (!row.is_object() || !row.contains("item_id") || WholeNumber(row["item_id"]) != itemId) continue;
            const std::int64_t held = AmountOf(row, "number");
            if (held < count) continue;
            row["number"] = std::to_string(held - count);
            return row;
        }
    return engine::Fail(call + ": fewer than " + std::to_string(count) + " of item " + std::to_string(itemId) + " held");
}

/// Takes count of the item from the user's held items; the row as it is afterwards.
engine::Result<json> TakeHeldItem(json& state, std::int64_t itemId, std::int64_t count, const std::string& call) {
    json data = ObjectAt(state, "UserData");
    json items = data.value("UserItemList", json::array());
    auto row = TakeItem(items, itemId, count, call);
    if (!row) return row;
    data["UserItemList"] = std::move(items);
    state["UserData"] = std::move(data);
    return row;
}

std::int64_t ActionPoints(const json& state) { return AmountOf(ObjectAt(state, "UserMaster"), "action_point"); }

/// The points recovered by `now` become the stored count: one point each RecoverySeconds after
/// "action_point_recovery_time", up to the rank's maximum, the time moved on by the whole steps counted;
/// once the maximum is reached, and while it is held, the time is `now`, so that points spent then
/// recover from the spend. A count above the maximum does not grow.
void SettleActionPoints(json& state, const Fixtures& fixtures, std::chrono::system_clock::time_point now) {
    json master = ObjectAt(state, "UserMaster");
    const std::int64_t stored = AmountOf(master, "action_point");
    const std::int64_t maximum = fixtures.MaxActionPoint(AmountOf(master, "rank"));
    const std::string nowText = Envelope::FormatTime(now);
    const json recorded = master.value("action_point_recovery_time", json(""));
    const auto since = Envelope::ParseTime(recorded.is_string() ? recorded.get<std::string>() : std::string());
    if (stored >= maximum || !since) {
        master["action_point_recovery_time"] = nowText;
        state["UserMaster"] = std::move(master);
        return;
    }
    const std::int64_t steps = std::max<std::int64_t>(
        0, std::chrono::duration_cast<std::chrono::seconds>(now - *since).count() / QuestRules::RecoverySeconds);
    if (stored + steps >= maximum) {
        master["action_point"] = std::to_string(maximum);
        master["action_point_recovery_time"] = nowText;
    } else {
        master["action_point"] = std::to_string(stored + steps);
        master["action_point_recovery_time"] = Envelope::FormatTime(*since + std::chrono::seconds(steps * QuestRules::RecoverySeconds));
    }
    state["UserMaster"] = std::move(master);
}

void SetActionPoints(json& state, std::int64_t points) {
    json master = ObjectAt(state, "UserMaster");
    master["action_point"] = std::to_string(points);
    state["UserMaster"] = std::move(master);
}

engine::Result<json> Start(std::string_view body, const Fixtures& fixtures, std::chrono::system_clock::time_point now, json& state,
                           std::int32_t& refusal) {
    const json sent = json::parse(body, nullptr, false);
    const std::int64_t questId =
        sent.is_object() && sent.contains("QuestId") ? WholeNumber(sent["QuestId"]).value_or(0) : 0;
    if (questId < 1) return engine::Fail("quest/start: no 'QuestId'");
    const std::string id = std::to_string(questId);
    const auto terms = fixtures.Quest(questId);
    if (!terms) return engine::Fail("quest/start: no quest " + id);
    SettleActionPoints(state, fixtures, now);
    const std::int64_t points = ActionPoints(state);
    if (points < terms->ap) {
        refusal = QuestRules::ApNotEnough;
        return engine::Fail("quest/start: " + std::to_string(points) + " action points, quest " + id + " takes " +
                            std::to_string(terms->ap));
    }
    if (terms->unlockItemId != 0)
        if (auto taken = TakeHeldItem(state, terms->unlockItemId, terms->unlockItemNum, "quest/start"); !taken)
            return engine::Fail(taken.Error());
    SetActionPoints(state, points - terms->ap);
    auto payload = Stage(fixtures, id, state);
    if (!payload) return payload;
    state["UserQuest"] = {{"quest_id", id}};
    state["QuestContinueCnt"] = 0;
    state["QuestFriendSearchId"] = sent.contains("FriendSearchId") ? WholeNumber(sent["FriendSearchId"]).value_or(0) : 0;
    // The team the quest is fought with, which need not be the one saved as current: its owned
    // characters gain the quest's experience at its end.
    json fighters = json::array();
    const json characters = ObjectAt(state, "UserData").value("UserCharacterList", json::array());
    for (const json& slot : sent.value("UserPartyList", json::array())) {
        const auto member = slot.is_object() ? WholeNumber(slot.value("user_character_id", json())) : std::nullopt;
        const bool owned = member && characters.is_array() && std::any_of(characters.begin(), characters.end(), [&](const json& row) {
                               return row.is_object() && WholeNumber(row.value("id", json())) == member;
                           });
        if (owned && *member != 0) fighters.push_back(std::to_string(*member));
    }
    if (fighters.empty()) state.erase("QuestFighters");
    else state["QuestFighters"] = std::move(fighters);
    return payload;
}

/// Takes the price from the gem balance, free gems first; the balance afterwards.
engine::Result<json> TakeGems(json summary, std::int64_t price, const std::string& call) {
    const char* const order[] = {"free_amount", "apple_amount", "google_amount"};
    std::int64_t total = 0;
    for (const char* key : order) total += AmountOf(summary, key);
    if (total < price) return engine::Fail(call + ": " + std::to_string(total) + " gems, the price is " + std::to_string(price));
    std::int64_t due = price;
    for (const char* key : order) {
        const std::int64_t taken = std::min(due, AmountOf(summary, key));
        summary[key] = std::to_string(AmountOf(summary, key) - taken);
        due -= taken;
    }
    return summary;
}

engine::Result<json> Continue(std::string_view body, const Fixtures& fixtures, json& state) {
    const json sent = json::parse(body, nullptr, false);
    const std::int64_t way =
        sent.is_object() && sent.contains("ContinueWay") ? WholeNumber(sent["ContinueWay"]).value_or(0) : 0;
    json payload = PlainFixture(fixtures, "quest/continue");
    if (way == QuestRules::ContinueWithPotion) {
        auto row = TakeHeldItem(state, QuestRules::PotionItemId, 1, "quest/continue");
        if (!row) return engine::Fail(row.Error());
        payload["UserItem"] = std::move(*row);
    } else if (way == QuestRules::ContinueWithGems) {
        auto summary = TakeGems(ObjectAt(state, "UserVirtualMoneySummary"), fixtures.ContinueGemPrice(), "quest/continue");
        if (!summary) return engine::Fail(summary.Error());
        state["UserVirtualMoneySummary"] = *summary;
        payload["UserVirtualMoneySummary"] = std::move(*summary);
    } else {
        return engine::Fail("quest/continue: 'ContinueWay' is neither 1 nor 3");
    }
    const std::int64_t count = (state.contains("QuestContinueCnt") ? WholeNumber(state["QuestContinueCnt"]).value_or(0) : 0) + 1;
    state["QuestContinueCnt"] = count;
    json extra = ObjectAt(payload, "Extra");
    extra["ContinueCnt"] = count;
    payload["Extra"] = std::move(extra);
    return payload;
}

/// The history row number of a quest and its bit in the row's cleared mask.
std::pair<std::string, std::uint64_t> HistoryBit(std::int64_t questId) {
    return {std::to_string((questId - 1) / 60 + 1), std::uint64_t{1} << ((questId - 1) % 60)};
}

bool IsCleared(const json& state, std::int64_t questId) {
    const auto [group, bit] = HistoryBit(questId);
    const json list = ObjectAt(state, "UserData").value("UserQuestHistoryList", json::array());
    for (const json& entry : list.is_array() ? list : json::array())
        if (entry.is_object() && entry.value("group_no", json("")) == group)
            return (static_cast<std::uint64_t>(AmountOf(entry, "cleared_quest")) & bit) != 0;
    return false;
}

/// The history row of the quest's group with the quest's bit set, kept in the user's history list.
json MarkCleared(json& state, std::int64_t questId) {
    const auto [group, bit] = HistoryBit(questId);
    json data = ObjectAt(state, "UserData");
    json list = data.value("UserQuestHistoryList", json::array());
    if (!list.is_array()) list = json::array();
    json* row = nullptr;
    for (json& entry : list)
        if (entry.is_object() && entry.value("group_no", json("")) == group) row = &entry;
    if (!row) {
        list.push_back({{"id", std::to_string(list.size() + 1)}, {"group_no", group}, {"cleared_quest", "0"}});
        row = &list.back();
    }
    const std::int64_t cleared = AmountOf(*row, "cleared_quest");
    (*row)["cleared_quest"] = std::to_string(static_cast<std::uint64_t>(cleared) | bit);
    json answered = *row;
    data["UserQuestHistoryList"] = std::move(list);
    state["UserData"] = std::move(data);
    return answered;
}

/// Adds count to the held row of the id in the list (a new row when none); the row afterwards.
json AddToHeld(json& list, const char* idKey, std::int64_t id, std::int64_t count) {
    if (!list.is_array()) list = json::array();
    for (json& row : list)
        if (row.is_object() && row.contains(idKey) && WholeNumber(row[idKey]) == id) {
            row["number"] = std::to_string(AmountOf(row, "number") + count);
            return row;
        }
    list.push_back({{"id", std::to_string(list.size() + 1)}, {idKey, std::to_string(id)}, {"number", std::to_string(count)}});
    return list.back();
}

/// The held row of an item or a material after count more of it.
json AddPossession(json& state, const char* listKey, const char* idKey, std::int64_t id, std::int64_t count) {
    json data = ObjectAt(state, "UserData");
    json list = data.value(listKey, json::array());
    json row = AddToHeld(list, idKey, id, count);
    data[listKey] = std::move(list);
    state["UserData"] = std::move(data);
    return row;
}

void AddExperience(json& row, std::int64_t gained) {
    if (gained != 0) row["experience"] = std::to_string(AmountOf(row, "experience") + gained);
}

/// The rank of the user's total experience: one more for each rank threshold it reached, at most the
/// table's highest rank. Kept without a table.
void RaiseRank(json& master, const std::vector<std::int32_t>& thresholds) {
    if (thresholds.empty()) return;
    const std::int64_t experience = AmountOf(master, "experience");
    const auto reached = std::count_if(thresholds.begin(), thresholds.end(), [&](std::int32_t exp) { return exp <= experience; });
    master["rank"] = std::to_string(std::min<std::int64_t>(reached + 1, static_cast<std::int64_t>(thresholds.size())));
}

/// A character's experience counts towards its next level: each level it pays for is taken from it,
/// up to the table's highest level, where the rest stays.
void AddCharacterExperience(json& character, std::int64_t gained, const std::vector<std::int32_t>& levels) {
    AddExperience(character, gained);
    std::int64_t level = AmountOf(character, "level");
    std::int64_t experience = AmountOf(character, "experience");
    const auto highest = static_cast<std::int64_t>(levels.size());
    while (level >= 0 && level < highest && experience >= levels[static_cast<std::size_t>(level)]) {
        experience -= levels[static_cast<std::size_t>(level)];
        ++level;
    }
    if (levels.empty()) return;
    character["level"] = std::to_string(level);
    character["experience"] = std::to_string(experience);
}

/// The present box's reason text of a quest reward past a holding cap.
constexpr const char* QuestPresentText = "クエスト報酬";

/// What the rewards of a quest's end are granted with.
struct QuestGrant {
    const EnhancementTables& tables;
    std::chrono::system_clock::time_point now;
};

/// The reward's row as "RewardList" answers it, given by the one grant (sent to the box past a holding
/// cap); fails for a reward of no present kind.
engine::Result<json> Grant(json& state, const QuestGrant& grant, std::int32_t rowId, const QuestReward& reward, bool firstClear) {
    if (!RewardGrant::Grants(reward.type))
        return engine::Fail("quest/end: reward " + std::to_string(rowId) + " is of no present kind (" + std::to_string(reward.type) + ")");
    json row = RewardGrant::GiveOrSend(state, grant.tables, rowId, {reward.type, reward.rewardId, reward.number}, QuestPresentText,
                                       grant.now);
    row["drop_type"] = std::to_string(reward.dropType);
    row["is_first_clear"] = firstClear ? "1" : "0";
    return row;
}

/// The quest's gains: experience for the user and the current team's characters, with their rank and
/// levels, its glint, and the rewards of the drops the body names as collected (each id once, ids the
/// quest does not list skipped, first-clear ones only on the first clear).
engine::Result<void> ApplyGains(std::string_view body, const QuestTerms& terms, bool firstClear, const Fixtures& fixtures,
                                const QuestGrant& grant, json& state, json& payload) {
    json master = ObjectAt(state, "UserMaster");
    AddExperience(master, terms.playerExp);
    RaiseRank(master, fixtures.RankExp());
    state["UserMaster"] = master;

    json data = ObjectAt(state, "UserData");
    // The team the quest was started with; the current team when its start named none.
    std::vector<std::string> members;
    const json fighters = state.value("QuestFighters", json::array());
    for (const json& member : fighters.is_array() ? fighters : json::array())
        if (member.is_string()) members.push_back(member.get<std::string>());
    const std::int64_t team = std::max<std::int64_t>(1, AmountOf(master, "current_party_number"));
    if (members.empty())
        for (const json& slot : data.value("UserPartyList", json::array()))
            if (slot.is_object() && AmountOf(slot, "party_number") == team && slot.value("user_character_id", json()).is_string())
                members.push_back(slot["user_character_id"].get<std::string>());
    json characters = data.value("UserCharacterList", json::array());
    if (characters.is_array())
        for (json& character : characters)
            if (const json id = character.is_object() ? character.value("id", json()) : json();
                id.is_string() && std::find(members.begin(), members.end(), id.get<std::string>()) != members.end())
                AddCharacterExperience(character, terms.characterExp, fixtures.CharacterLevelExp());
    data["UserCharacterList"] = characters;
    state["UserData"] = std::move(data);

    if (terms.glint > 0) payload["UserItem"] = AddPossession(state, "UserItemList", "item_id", QuestRules::GlintItemId, terms.glint);

    const json sent = json::parse(body, nullptr, false);
    const json killed = sent.is_object() ? sent.value("KilledIdList", json::array()) : json::array();
    json rewards = json::array();
    std::vector<std::int64_t> given;
    for (const json& entry : killed.is_array() ? killed : json::array()) {
        const auto id = WholeNumber(entry);
        if (!id || std::find(given.begin(), given.end(), *id) != given.end()) continue;
        const auto found = terms.rewards.find(static_cast<std::int32_t>(*id));
        if (found == terms.rewards.end() || (found->second.firstClear && !firstClear)) continue;
        given.push_back(*id);
        auto row = Grant(state, grant, found->first, found->second, found->second.firstClear);
        if (!row) return engine::Fail(row.Error());
        rewards.push_back(std::move(*row));
    }
    payload["RewardList"] = std::move(rewards);
    return {};
}

/// The quest's episode as "UserQuestEpisode", its clears counted up by a clear of its route 0; on the
/// first clear of that route's group (no quest of it cleared before), the episode's rewards as
/// "EpisodeRewardList".
engine::Result<void> ApplyEpisodeClear(const QuestTerms& terms, const Fixtures& fixtures, const QuestGrant& grant, json& state,
                                       json& payload) {
    if (terms.episodeId == 0) return {};
    if (terms.mainRoute) {
        const std::vector<std::int64_t> group = fixtures.GroupQuests(terms.groupId);
        const bool groupCleared = std::any_of(group.begin(), group.end(), [&](std::int64_t id) { return IsCleared(state, id); });
        json rewards = json::array();
        if (!groupCleared)
            for (const auto& [rowId, reward] : fixtures.EpisodeRewards(terms.episodeId)) {
                auto row = Grant(state, grant, rowId, reward, true);
                if (!row) return engine::Fail(row.Error());
                rewards.push_back(std::move(*row));
            }
        payload["EpisodeRewardList"] = std::move(rewards);
    }

    json data = ObjectAt(state, "UserData");
    json episodes = data.value("UserQuestEpisodeList", json::array());
    if (!episodes.is_array()) episodes = json::array();
    const std::string episodeId = std::to_string(terms.episodeId);
    auto row = std::find_if(episodes.begin(), episodes.end(),
                            [&](const json& entry) { return entry.is_object() && entry.value("quest_episode_id", json("")) == episodeId; });
    if (row == episodes.end()) {
        episodes.push_back(json{{"quest_episode_id", episodeId}, {"cleared_cnt", "0"}});
        row = std::prev(episodes.end());
    }
    if (terms.mainRoute) (*row)["cleared_cnt"] = std::to_string(AmountOf(*row, "cleared_cnt") + 1);
    payload["UserQuestEpisode"] = *row;
    data["UserQuestEpisodeList"] = std::move(episodes);
    state["UserData"] = std::move(data);
    return {};
}

/// "Extra" of the support friend of the quest start, a player of the "friend/list" fixture: its name
/// and rank, and whether it can be followed (the user does not follow it now); with the count of the
/// players the user follows.
void AnswerFriend(const json& state, const Fixtures& fixtures, json& extra) {
    const std::int64_t searchId = state.contains("QuestFriendSearchId") ? WholeNumber(state["QuestFriendSearchId"]).value_or(0) : 0;
    const json players = PlainFixture(fixtures, "friend/list");
    const auto friendMaster = FriendRules::Player(players, searchId);
    extra["FollowCount"] = FriendRules::FollowCount(players, state);
    extra["CanFollow"] = friendMaster && !FriendRules::Follows(players, state, searchId);
    extra["FriendName"] = friendMaster ? friendMaster->value("name", json("")) : json("");
    extra["FriendRank"] = friendMaster ? AmountOf(*friendMaster, "rank") : 0;
}

/// The limit break a quest's end fixture names: "Extra.ExtendCharaId" and, in "CharaExtend", the rise
/// of each extension value, added to the user's character of that id. The rises never reach the
/// answer; without a held character of the id, neither does the id.
void ApplyLimitBreak(json& state, json& payload) {
    const json rises = ObjectAt(payload, "CharaExtend");
    payload.erase("CharaExtend");
    json extra = ObjectAt(payload, "Extra");
    if (!extra.contains("ExtendCharaId")) return;
    const std::optional<std::int64_t> charaId = WholeNumber(extra["ExtendCharaId"]);
    json data = ObjectAt(state, "UserData");
    json characters = data.value("UserCharacterList", json::array());
    const auto held = !charaId || !characters.is_array()
                          ? characters.end()
                          : std::find_if(characters.begin(), characters.end(), [&](const json& character) {
                                return character.is_object() && character.contains("chara_id") &&
                                       WholeNumber(character["chara_id"]) == charaId;
                            });
    if (held == characters.end()) {
        extra.erase("ExtendCharaId");
        payload["Extra"] = std::move(extra);
        return;
    }
    for (const char* value : {"extend_hp", "extend_attack", "extend_defense", "extend_avoidance_prob",
                              "extend_active_skill_1_cnt", "extend_active_skill_2_cnt"})
        (*held)[value] = std::to_string(AmountOf(*held, value) + AmountOf(rises, value));
    data["UserCharacterList"] = std::move(characters);
    state["UserData"] = std::move(data);
}

void ClearQuestInProgress(json& state) {
    state["UserQuest"] = {{"quest_id", ""}};
    state.erase("QuestContinueCnt");
    state.erase("QuestFriendSearchId");
    state.erase("QuestFighters");
}

engine::Result<json> End(std::string_view body, const Fixtures& fixtures, const QuestGrant& grant, json& state) {
    const std::string questId = QuestInProgress(state);
    auto payload = QuestFixture(fixtures, "quest/end", questId);
    if (!payload) return payload;
    const auto id = WholeNumber(json(questId));
    if (id && *id > 0) {
        const bool firstClear = !IsCleared(state, *id);
        if (const auto terms = fixtures.Quest(*id)) {
            if (auto gained = ApplyGains(body, *terms, firstClear, fixtures, grant, state, *payload); !gained)
                return engine::Fail(gained.Error());
            if (auto cleared = ApplyEpisodeClear(*terms, fixtures, grant, state, *payload); !cleared)
                return engine::Fail(cleared.Error());
        }
        (*payload)["UserQuestHistory"] = MarkCleared(state, *id);
    }
    ApplyLimitBreak(state, *payload);
    (*payload)["UserMaster"] = ObjectAt(state, "UserMaster");
    (*payload)["UserCharacterList"] = ObjectAt(state, "UserData").value("UserCharacterList", json::array());
    json extra = ObjectAt(*payload, "Extra");
    extra["ContinueCnt"] = state.contains("QuestContinueCnt") ? WholeNumber(state["QuestContinueCnt"]).value_or(0) : 0;
    AnswerFriend(state, fixtures, extra);
    (*payload)["Extra"] = std::move(extra);
    ClearQuestInProgress(state);
    return payload;
}

engine::Result<json> RecoverActionPoints(std::string_view body, const Fixtures& fixtures, std::chrono::system_clock::time_point now,
                                         json& state) {
    const json sent = json::parse(body, nullptr, false);
    const std::int64_t way =
        sent.is_object() && sent.contains("ApRecoveryWay") ? WholeNumber(sent["ApRecoveryWay"]).value_or(0) : 0;
    SettleActionPoints(state, fixtures, now);
    const std::int64_t max = fixtures.MaxActionPoint(AmountOf(ObjectAt(state, "UserMaster"), "rank"));
    json payload = json::object();
    std::int64_t added = max;
    if (way == QuestRules::ContinueWithPotion || way == QuestRules::RecoverWithHalfPotion) {
        const bool half = way == QuestRules::RecoverWithHalfPotion;
        auto row = TakeHeldItem(state, half ? QuestRules::HalfPotionItemId : QuestRules::PotionItemId, 1, "user/apRecovery");
        if (!row) return engine::Fail(row.Error());
        payload["UserItem"] = std::move(*row);
        if (half) added = max / 2 + max % 2;
    } else if (way == QuestRules::ContinueWithGems) {
        auto summary = TakeGems(ObjectAt(state, "UserVirtualMoneySummary"), fixtures.ApRecoveryGemPrice(), "user/apRecovery");
        if (!summary) return engine::Fail(summary.Error());
        state["UserVirtualMoneySummary"] = *summary;
        payload["UserVirtualMoneySummary"] = std::move(*summary);
    } else {
        return engine::Fail("user/apRecovery: 'ApRecoveryWay' is not 1, 2 or 3");
    }
    SetActionPoints(state, ActionPoints(state) + added);
    payload["UserMaster"] = ObjectAt(state, "UserMaster");
    return payload;
}

}  // namespace

bool QuestRules::Serves(std::string_view path) {
    return path == "quest/start" || path == "quest/restart" || path == "quest/continue" || path == "quest/end" ||
           path == "quest/giveup" || path == "quest/gameover" || path == "user/apRecovery";
}

engine::Result<json> QuestRules::Answer(std::string_view path, std::string_view body, const Fixtures& fixtures,
                                        const EnhancementTables& tables, std::chrono::system_clock::time_point now, json& state,
                                        std::int32_t* refusalCode) {
    std::int32_t refusal = IllegalRequest;
    json changed = state;
    engine::Result<json> payload = engine::Fail("not a quest call: " + std::string(path));
    if (path == "quest/start") {
        payload = Start(body, fixtures, now, changed, refusal);
    } else if (path == "quest/restart") {
        payload = Stage(fixtures, QuestInProgress(changed), changed);
    } else if (path == "quest/continue") {
        payload = Continue(body, fixtures, changed);
    } else if (path == "quest/end") {
        payload = End(body, fixtures, QuestGrant{tables, now}, changed);
    } else if (path == "quest/giveup") {
        ClearQuestInProgress(changed);
        payload = PlainFixture(fixtures, "quest/giveup");
    } else if (path == "quest/gameover") {
        payload = PlainFixture(fixtures, "quest/gameover");
    } else if (path == "user/apRecovery") {
        payload = RecoverActionPoints(body, fixtures, now, changed);
    }
    if (payload) state = std::move(changed);
    else if (refusalCode) *refusalCode = refusal;
    return payload;
}

}  // namespace devserver
