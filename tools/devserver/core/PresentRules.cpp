/*
 * Keeps each user's present box as JSON rows in the state's "UserData": GivePresent adds rows, and
 * Answer parses a request and hands it to the page, the badge count or the receipt. A receipt
 * works on a copy of the state and replaces the original at its end. The paid balance of a present
 * lies in a separate object under the present's id, so whoever removes a row must remove that
 * entry too.
 */
#include "devserver/core/PresentRules.h"

#include "devserver/core/Envelope.h"
#include "devserver/core/RewardGrant.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <string>

namespace devserver {
namespace {

using nlohmann::json;

std::string TextAt(const json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

// A missing member and one that is no whole number both read as 0, so callers cannot tell these
// from a real 0.
std::int64_t NumberAt(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    return WholeNumber(object[key]).value_or(0);
}

// Creates the member, or replaces one of another kind, so even the reading calls may add an empty
// box to the state. The reference points into the object passed in.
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
    // The comparison is strict: a present can still be received in the very second it expires.
    // Empty text means no expiry and has to be tested first, as it sorts before every clock text.
    return !expiry.empty() && expiry < now;
}

bool Limited(const json& present) { return !TextAt(present, "expire_time").empty(); }

// Target 2 pages through the presents that have an expiry, any other target through those without.
// A missing or negative limit becomes 0 and gives an empty page.
json List(const json& sent, json& state) {
    const std::int64_t limit = std::max<std::int64_t>(NumberAt(sent, "limit"), 0);
    const std::int64_t offset = std::max<std::int64_t>(NumberAt(sent, "offset"), 0);
    const bool limited = NumberAt(sent, "target") == 2;
    json page = json::array();
    std::int64_t index = 0;
    for (const json& present : ArrayIn(ObjectIn(state, "UserData"), "UserPresentList")) {
        if (Limited(present) != limited) continue;
        // The offset counts only presents of the wanted kind. With offset 2 and limit 2 over five
        // such presents, indexes 0 and 1 are skipped, 2 and 3 are taken, and the fifth ends the
        // loop.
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

/// The balance a paid gem present raises, kept beside the present by id since "UserPresent" has no
/// field for it.
constexpr const char* PaidBalances = "PresentPaidBalances";

// Reads every id before touching anything, so one bad id refuses the whole call with nothing
// given. Each present then leaves the box as expired, leaves it as granted, or stays.
engine::Result<json> Receive(const json& sent, const EnhancementTables& tables, json& state, const std::string& now) {
    if (!sent.is_object() || !sent.contains("Ids") || !sent["Ids"].is_array())
        return engine::Fail("present/receive: no 'Ids' list");
    std::vector<std::int64_t> ids;
    for (const json& value : sent["Ids"]) {
        const auto id = WholeNumber(value);
        if (!id) return engine::Fail("present/receive: 'Ids' holds " + value.dump());
        ids.push_back(*id);
    }
    // All changes go to this copy, and the state is replaced only once every id is through.
    json changed = state;
    // Both references point into the copy. Adding members beside them keeps them valid, but
    // replacing "UserData" or the list as a whole would not.
    json& box = ArrayIn(ObjectIn(changed, "UserData"), "UserPresentList");
    json& balances = ObjectIn(changed, PaidBalances);
    json rewards = json::array(), expired = json::array();
    for (const std::int64_t id : ids) {
        // A present received or found expired before has left the box: the repeat gets nothing.
        const auto present = std::find_if(box.begin(), box.end(), [&](const json& row) { return NumberAt(row, "id") == id; });
        if (present == box.end()) continue;
        const std::string key = std::to_string(id);
        if (Expired(*present, now)) {
            expired.push_back(id);
            box.erase(present);
            balances.erase(key);
            continue;
        }
        // Copied out of the row because erasing it below invalidates the iterator.
        const GrantedThing thing{static_cast<std::int32_t>(NumberAt(*present, "present_type")),
                                 static_cast<std::int32_t>(NumberAt(*present, "present_id")),
                                 static_cast<std::int32_t>(NumberAt(*present, "present_num"))};
        // A type that cannot be granted stays in the box and gets no reward row.
        if (!RewardGrant::Grants(thing.type)) continue;
        // Rows are numbered from 1 by rewards made, not by ids sent: for ids 7, 8 and 9 with 8
        // already gone, the rows are 1 and 2.
        json reward = RewardGrant::Row(static_cast<std::int32_t>(rewards.size()) + 1, thing);
        // Checked against the copy, so what earlier ids of this call gave already counts. A
        // present over the cap stays in the box, and its row carries the present itself.
        if (RewardGrant::PassesCap(changed, tables, thing)) {
            reward["UserPresent"] = *present;
            rewards.push_back(std::move(reward));
            continue;
        }
        // Must be read before the entry is erased below. A present without an entry uses the
        // AndroidPaid balance.
        const std::string balance = balances.contains(key) && balances[key].is_string() ? balances[key].get<std::string>()
                                                                                         : RewardGrant::AndroidPaid;
        box.erase(present);
        balances.erase(key);
        RewardGrant::Give(changed, tables, thing, reward, balance);
        rewards.push_back(std::move(reward));
    }
    state = std::move(changed);
    return json{{"RewardList", std::move(rewards)}, {"ExpiredIdList", std::move(expired)}};
}

}  // namespace

bool PresentRules::Serves(std::string_view path) {
    return path == "present/list" || path == "present/badge" || path == "present/receive";
}

engine::Result<json> PresentRules::Answer(std::string_view path, std::string_view body, const EnhancementTables& tables,
                                          std::chrono::system_clock::time_point now, json& state) {
    // An empty body reads as {}: the list then answers an empty page, and a receipt is refused for
    // lacking "Ids".
    const json sent = body.empty() ? json::object() : json::parse(body, nullptr, false);
    if (sent.is_discarded()) return engine::Fail(std::string(path) + ": the body is no JSON");
    // Expiry is compared as text, so the clock must be in the same format as the stored expiry
    // times.
    const std::string clock = Envelope::FormatTime(now);
    if (path == "present/list") return List(sent, state);
    if (path == "present/badge") return Badge(state, clock);
    // Any path not matched above ends here, so callers should ask Serves first.
    return Receive(sent, tables, state, clock);
}

json PresentRules::GivePresent(json& state, std::int32_t type, std::int32_t id, std::int32_t number,
                               const std::string& expireTime, const std::string& text,
                               std::chrono::system_clock::time_point now, const std::string& paidBalance) {
    // This also turns the state into an object if it was none, which the member access below
    // needs.
    json& box = ArrayIn(ObjectIn(state, "UserData"), "UserPresentList");
    std::int64_t next = NumberAt(state, "NextPresentId");
    // The new id is one above the larger of the stored counter and the highest id in the box:
    // counter 5 with ids 3 and 8 gives 9. The counter remembers ids whose presents are gone, so a
    // repeated receipt of an old id cannot take a newer present.
    for (const json& row : box) next = std::max(next, NumberAt(row, "id"));
    ++next;
    state["NextPresentId"] = next;
    const std::string time = Envelope::FormatTime(now);
    json present{{"id", std::to_string(next)},      {"present_id", std::to_string(id)},
                 {"present_type", std::to_string(type)}, {"present_num", std::to_string(number)},
                 {"text", text},                     {"expire_time", expireTime},
                 {"create_time", time},              {"update_time", time}};
    box.push_back(present);
    // Stored only when a balance is named, under the same id text that Receive looks up.
    if (!paidBalance.empty()) ObjectIn(state, PaidBalances)[std::to_string(next)] = paidBalance;
    return present;
}

}  // namespace devserver
