#include "devserver/core/QuestRules.h"

#include "devserver/core/Fixtures.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

using nlohmann::json;

/// A whole number sent as a JSON number or as decimal text.
std::optional<std::int64_t> WholeNumber(const json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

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

void SetActionPoints(json& state, std::int64_t points) {
    json master = ObjectAt(state, "UserMaster");
    master["action_point"] = std::to_string(points);
    state["UserMaster"] = std::move(master);
}

engine::Result<json> Start(std::string_view body, const Fixtures& fixtures, json& state, std::int32_t& refusal) {
    const json sent = json::parse(body, nullptr, false);
    const std::int64_t questId =
        sent.is_object() && sent.contains("QuestId") ? WholeNumber(sent["QuestId"]).value_or(0) : 0;
    if (questId < 1) return engine::Fail("quest/start: no 'QuestId'");
    const std::string id = std::to_string(questId);
    const auto terms = fixtures.Quest(questId);
    if (!terms) return engine::Fail("quest/start: no quest " + id);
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

/// The history row of the quest's group with the quest's bit set, kept in the user's history list.
json MarkCleared(json& state, std::int64_t questId) {
    const std::string group = std::to_string((questId - 1) / 60 + 1);
    const std::uint64_t bit = std::uint64_t{1} << ((questId - 1) % 60);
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

/// The quest's gains: experience for the user and the current team's characters, its glint, and the
/// rewards of the drops the body names as collected (each id once, ids the quest does not list skipped).
void ApplyGains(std::string_view body, const QuestTerms& terms, json& state, json& payload) {
    json master = ObjectAt(state, "UserMaster");
    AddExperience(master, terms.playerExp);
    state["UserMaster"] = master;

    json data = ObjectAt(state, "UserData");
    const std::int64_t team = std::max<std::int64_t>(1, AmountOf(master, "current_party_number"));
    std::vector<std::string> members;
    for (const json& slot : data.value("UserPartyList", json::array()))
        if (slot.is_object() && AmountOf(slot, "party_number") == team && slot.value("user_character_id", json()).is_string())
            members.push_back(slot["user_character_id"].get<std::string>());
    json characters = data.value("UserCharacterList", json::array());
    if (characters.is_array())
        for (json& character : characters)
            if (const json id = character.is_object() ? character.value("id", json()) : json();
                id.is_string() && std::find(members.begin(), members.end(), id.get<std::string>()) != members.end())
                AddExperience(character, terms.characterExp);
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
        if (found == terms.rewards.end()) continue;
        given.push_back(*id);
        const QuestReward& reward = found->second;
        json row = {{"id", std::to_string(*id)},          {"reward_type", std::to_string(reward.type)},
                    {"reward_id", std::to_string(reward.rewardId)}, {"reward_num", std::to_string(reward.number)},
                    {"is_new", "False"},                 {"drop_type", std::to_string(reward.dropType)},
                    {"is_first_clear", "0"}};
        if (reward.type == QuestRules::RewardItem)
            row["UserItem"] = AddPossession(state, "UserItemList", "item_id", reward.rewardId, reward.number);
        else if (reward.type == QuestRules::RewardMaterial)
            row["UserMaterial"] = AddPossession(state, "UserMaterialList", "material_id", reward.rewardId, reward.number);
        rewards.push_back(std::move(row));
    }
    payload["RewardList"] = std::move(rewards);
}

engine::Result<json> End(std::string_view body, const Fixtures& fixtures, json& state) {
    const std::string questId = QuestInProgress(state);
    auto payload = QuestFixture(fixtures, "quest/end", questId);
    if (!payload) return payload;
    const auto id = WholeNumber(json(questId));
    if (id && *id > 0) {
        if (const auto terms = fixtures.Quest(*id)) ApplyGains(body, *terms, state, *payload);
        (*payload)["UserQuestHistory"] = MarkCleared(state, *id);
    }
    (*payload)["UserMaster"] = ObjectAt(state, "UserMaster");
    (*payload)["UserCharacterList"] = ObjectAt(state, "UserData").value("UserCharacterList", json::array());
    json extra = ObjectAt(*payload, "Extra");
    extra["ContinueCnt"] = state.contains("QuestContinueCnt") ? WholeNumber(state["QuestContinueCnt"]).value_or(0) : 0;
    (*payload)["Extra"] = std::move(extra);
    state["UserQuest"] = {{"quest_id", ""}};
    state.erase("QuestContinueCnt");
    return payload;
}

engine::Result<json> RecoverActionPoints(std::string_view body, const Fixtures& fixtures, json& state) {
    const json sent = json::parse(body, nullptr, false);
    const std::int64_t way =
        sent.is_object() && sent.contains("ApRecoveryWay") ? WholeNumber(sent["ApRecoveryWay"]).value_or(0) : 0;
    const std::int64_t max = fixtures.MaxActionPoint();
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
                                        json& state, std::int32_t* refusalCode) {
    std::int32_t refusal = IllegalRequest;
    json changed = state;
    engine::Result<json> payload = engine::Fail("not a quest call: " + std::string(path));
    if (path == "quest/start") {
        payload = Start(body, fixtures, changed, refusal);
    } else if (path == "quest/restart") {
        payload = Stage(fixtures, QuestInProgress(changed), changed);
    } else if (path == "quest/continue") {
        payload = Continue(body, fixtures, changed);
    } else if (path == "quest/end") {
        payload = End(body, fixtures, changed);
    } else if (path == "quest/giveup") {
        changed["UserQuest"] = {{"quest_id", ""}};
        changed.erase("QuestContinueCnt");
        payload = PlainFixture(fixtures, "quest/giveup");
    } else if (path == "quest/gameover") {
        payload = PlainFixture(fixtures, "quest/gameover");
    } else if (path == "user/apRecovery") {
        payload = RecoverActionPoints(body, fixtures, changed);
    }
    if (payload) state = std::move(changed);
    else if (refusalCode) *refusalCode = refusal;
    return payload;
}

}  // namespace devserver
