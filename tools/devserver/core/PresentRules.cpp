#include "devserver/core/PresentRules.h"

#include "devserver/core/Envelope.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <string>

namespace devserver {
namespace {

using nlohmann::json;

constexpr std::int64_t ItemType = 1;
constexpr std::int64_t MaterialType = 2;

std::string TextAt(const json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

std::int64_t NumberAt(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    return WholeNumber(object[key]).value_or(0);
}

json& ArrayIn(json& object, const char* key) {
    if (!object.is_object()) object = json::object();
    json& member = object[key];
    if (!member.is_array()) member = json::array();
    return member;
}

json& ObjectIn(json& object, const char* key) {
    if (!object.is_object()) object = json::object();
    json& member = object[key];
    if (!member.is_object()) member = json::object();
    return member;
}

/// Expiry texts are "yyyy-MM-dd HH:mm:ss" and compare as text.
bool Expired(const json& present, const std::string& now) {
    const std::string expiry = TextAt(present, "expire_time");
    return !expiry.empty() && expiry < now;
}

bool Limited(const json& present) { return !TextAt(present, "expire_time").empty(); }

/// The held count of the master id in the list; 0 when the user holds none.
std::int64_t Held(const json& rows, const char* idKey, std::int64_t masterId) {
    for (const json& row : rows)
        if (NumberAt(row, idKey) == masterId) return NumberAt(row, "number");
    return 0;
}

/// Adds to the user's stack of the master id, made when missing; the stack as it is now.
json AddToStack(json& rows, const char* idKey, std::int64_t masterId, std::int64_t number) {
    for (json& row : rows) {
        if (NumberAt(row, idKey) != masterId) continue;
        row["number"] = std::to_string(NumberAt(row, "number") + number);
        return row;
    }
    std::int64_t next = 1;
    for (const json& row : rows) next = std::max(next, NumberAt(row, "id") + 1);
    rows.push_back({{"id", std::to_string(next)}, {idKey, std::to_string(masterId)}, {"number", std::to_string(number)}});
    return rows.back();
}

json RewardOf(const json& present, std::int64_t rewardNumber) {
    return {{"id", std::to_string(rewardNumber)},
            {"reward_type", std::to_string(NumberAt(present, "present_type"))},
            {"reward_id", std::to_string(NumberAt(present, "present_id"))},
            {"reward_num", std::to_string(NumberAt(present, "present_num"))},
            {"is_new", "False"}};
}

json List(const json& sent, json& state) {
    const std::int64_t limit = std::max<std::int64_t>(NumberAt(sent, "limit"), 0);
    const std::int64_t offset = std::max<std::int64_t>(NumberAt(sent, "offset"), 0);
    const bool limited = NumberAt(sent, "target") == 2;
    json page = json::array();
    std::int64_t index = 0;
    for (const json& present : ArrayIn(ObjectIn(state, "UserData"), "UserPresentList")) {
        if (Limited(present) != limited) continue;
        if (index++ < offset) continue;
        if (static_cast<std::int64_t>(page.size()) >= limit) break;
        page.push_back(present);
    }
    return {{"UserPresentList", std::move(page)}};
}

json Badge(json& state, const std::string& now) {
    std::int64_t limitless = 0, limited = 0;
    for (const json& present : ArrayIn(ObjectIn(state, "UserData"), "UserPresentList")) {
        if (Expired(present, now)) continue;
        ++(Limited(present) ? limited : limitless);
    }
    return {{"Extra", {{"PresentBadge", {{"all", limitless + limited}, {"limit_less", limitless}, {"limited", limited}}}}}};
}

engine::Result<json> Receive(const json& sent, json& state, const std::string& now) {
    if (!sent.is_object() || !sent.contains("Ids") || !sent["Ids"].is_array())
        return engine::Fail("present/receive: no 'Ids' list");
    std::vector<std::int64_t> ids;
    for (const json& value : sent["Ids"]) {
        const auto id = WholeNumber(value);
        if (!id) return engine::Fail("present/receive: 'Ids' holds " + value.dump());
        ids.push_back(*id);
    }
    json changed = state;
    json& data = ObjectIn(changed, "UserData");
    json& box = ArrayIn(data, "UserPresentList");
    json& receipts = ObjectIn(changed, "PresentReceipts");
    json& expiries = ArrayIn(changed, "PresentExpiries");
    json rewards = json::array(), expired = json::array();
    for (const std::int64_t id : ids) {
        const std::string key = std::to_string(id);
        if (receipts.contains(key)) {
            for (const json& reward : receipts[key]) rewards.push_back(reward);
            continue;
        }
        if (std::find(expiries.begin(), expiries.end(), json(id)) != expiries.end()) {
            expired.push_back(id);
            continue;
        }
        const auto present = std::find_if(box.begin(), box.end(), [&](const json& row) { return NumberAt(row, "id") == id; });
        if (present == box.end()) continue;
        if (Expired(*present, now)) {
            expired.push_back(id);
            expiries.push_back(id);
            box.erase(present);
            continue;
        }
        const std::int64_t type = NumberAt(*present, "present_type");
        const std::int64_t number = NumberAt(*present, "present_num");
        json reward = RewardOf(*present, static_cast<std::int64_t>(rewards.size()) + 1);
        if (type == ItemType || type == MaterialType) {
            const char* listKey = type == ItemType ? "UserItemList" : "UserMaterialList";
            const char* idKey = type == ItemType ? "item_id" : "material_id";
            json& rows = ArrayIn(data, listKey);
            const std::int64_t masterId = NumberAt(*present, "present_id");
            if (Held(rows, idKey, masterId) + number > PresentRules::HoldingCap) {
                reward["UserPresent"] = *present;
                rewards.push_back(std::move(reward));
                continue;
            }
            reward[type == ItemType ? "UserItem" : "UserMaterial"] = AddToStack(rows, idKey, masterId, number);
        }
        receipts[key] = json::array({reward});
        rewards.push_back(std::move(reward));
        box.erase(present);
    }
    state = std::move(changed);
    return json{{"RewardList", std::move(rewards)}, {"ExpiredIdList", std::move(expired)}};
}

}  // namespace

bool PresentRules::Serves(std::string_view path) {
    return path == "present/list" || path == "present/badge" || path == "present/receive";
}

engine::Result<json> PresentRules::Answer(std::string_view path, std::string_view body,
                                          std::chrono::system_clock::time_point now, json& state) {
    const json sent = body.empty() ? json::object() : json::parse(body, nullptr, false);
    if (sent.is_discarded()) return engine::Fail(std::string(path) + ": the body is no JSON");
    const std::string clock = Envelope::FormatTime(now);
    if (path == "present/list") return List(sent, state);
    if (path == "present/badge") return Badge(state, clock);
    return Receive(sent, state, clock);
}

json PresentRules::GivePresent(json& state, std::int32_t type, std::int32_t id, std::int32_t number,
                               const std::string& expireTime, const std::string& text,
                               std::chrono::system_clock::time_point now) {
    json& box = ArrayIn(ObjectIn(state, "UserData"), "UserPresentList");
    std::int64_t next = NumberAt(state, "NextPresentId");
    for (const json& row : box) next = std::max(next, NumberAt(row, "id"));
    ++next;
    state["NextPresentId"] = next;
    const std::string time = Envelope::FormatTime(now);
    json present{{"id", std::to_string(next)},      {"present_id", std::to_string(id)},
                 {"present_type", std::to_string(type)}, {"present_num", std::to_string(number)},
                 {"text", text},                     {"expire_time", expireTime},
                 {"create_time", time},              {"update_time", time}};
    box.push_back(present);
    return present;
}

}  // namespace devserver
