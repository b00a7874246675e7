/*
 * Pages through scripted challenge rows, pays out cleared ones and sets the one a user wears. The
 * challenge table is only read; what a user has received is kept in the state under
 * "ChallengeReceipts", keyed by the id as text, and each of the three calls takes it into account.
 * Answer parses the body and hands it to Page, Receive or Equip. Receive grants into a copy of the
 * state, records each receipt as it goes, and builds its page from the updated receipts before the
 * copy replaces the state.
 */
#include "devserver/core/ChallengeRules.h"

#include "devserver/core/PresentRules.h"
#include "devserver/core/RewardGrant.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace devserver {
namespace {

using nlohmann::json;

/// The not-cleared and cleared target codes of the categories 1 to 6.
constexpr std::array<std::pair<std::int64_t, std::int64_t>, 6> TargetCodes{
    {{1, 16}, {2, 32}, {4, 64}, {8, 128}, {256, 512}, {1024, 2048}}};

std::int64_t NumberAt(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    return WholeNumber(object[key]).value_or(0);
}

// Replaces whatever is no object, the parent included, so the result can be indexed by key at
// once.
json& ObjectIn(json& object, const char* key) {
    if (!object.is_object()) object = json::object();
    json& member = object[key];
    if (!member.is_object()) member = json::object();
    return member;
}

// Without the test for a goal above 0, a row lacking both numbers would count as cleared, as 0
// reaches 0. With a goal of 5, a numerator of 4 fails and 5 passes.
bool Cleared(const json& row) {
    const std::int64_t goal = NumberAt(row, "record_cnt");
    return goal > 0 && NumberAt(row, "record_numerator") >= goal;
}

/// The row as the client reads it, without the server's own members.
json Shown(json row) {
    // The row is passed by value, so the challenge table keeps both members for later calls.
    row.erase("box");
    row.erase("equips");
    return row;
}

/// The rows by category text; an empty object when the table has none.
const json& CategoriesOf(const json& challenges) {
    // Static because the function returns a reference, which must outlive the call.
    static const json none = json::object();
    if (!challenges.is_object() || !challenges.contains("Categories") || !challenges["Categories"].is_object()) return none;
    return challenges["Categories"];
}

/// The rewards of the user's received challenges by id.
json ReceiptsOf(const json& state) {
    // Unlike ObjectIn, this adds nothing to the state when the member is absent; the caller gets a
    // copy.
    return state.is_object() && state.contains("ChallengeReceipts") ? state["ChallengeReceipts"] : json::object();
}

std::vector<json> RowsOf(const json& challenges, std::int32_t category) {
    std::vector<json> rows;
    const json& categories = CategoriesOf(challenges);
    const auto found = categories.find(std::to_string(category));
    if (found == categories.end() || !found->is_array()) return rows;
    for (const json& row : *found)
        if (row.is_object()) rows.push_back(row);
    return rows;
}

// Searches all categories and returns the first match. The pointer leads into the challenge table
// and lasts as long as that is unchanged.
const json* FindRow(const json& challenges, std::int64_t id) {
    for (const json& rows : CategoriesOf(challenges)) {
        if (!rows.is_array()) continue;
        for (const json& row : rows)
            if (NumberAt(row, "id") == id) return &row;
    }
    return nullptr;
}

bool Received(const json& receipts, std::int64_t id) {
    return receipts.is_object() && receipts.contains(std::to_string(id));
}

// A missing or negative limit becomes 0, which yields an empty list but still the full count.
json Page(const json& sent, const json& challenges, const json& receipts) {
    const ChallengeRules::Target target = ChallengeRules::TargetOf(NumberAt(sent, "target"));
    const std::int64_t limit = std::max<std::int64_t>(NumberAt(sent, "limit"), 0);
    const std::int64_t offset = std::max<std::int64_t>(NumberAt(sent, "offset"), 0);
    json page = json::array();
    std::int64_t count = 0;
    for (const json& row : RowsOf(challenges, target.category)) {
        const bool received = Received(receipts, NumberAt(row, "id"));
        // A row that is cleared but not yet received appears under both codes of its category;
        // receiving it removes it from the not-cleared one.
        if (target.cleared ? !(received || Cleared(row)) : received) continue;
        // The count rises for every matching row, on the page or not. With offset 1, limit 2 and
        // four matches, the second and third are listed and the count is 4.
        if (count++ >= offset && static_cast<std::int64_t>(page.size()) < limit) page.push_back(Shown(row));
    }
    return {{"ChallengeList", std::move(page)}, {"ListItemCount", count}};
}

engine::Result<json> Receive(const json& sent, const json& challenges, const EnhancementTables& tables,
                             std::chrono::system_clock::time_point now, json& state) {
    if (!sent.is_object() || !sent.contains("ChallengeIds") || !sent["ChallengeIds"].is_array())
        return engine::Fail("challenge/receive: no 'ChallengeIds' list");
    std::vector<std::int64_t> ids;
    for (const json& value : sent["ChallengeIds"]) {
        const auto id = WholeNumber(value);
        // One unreadable id refuses the whole request before anything is granted.
        if (!id) return engine::Fail("challenge/receive: 'ChallengeIds' holds " + value.dump());
        ids.push_back(*id);
    }
    json changed = state;
    json& data = ObjectIn(changed, "UserData");
    json& receipts = ObjectIn(changed, "ChallengeReceipts");
    json rewards = json::array(), worn;
    for (const std::int64_t id : ids) {
        // A repeat of one received before gets nothing: its reward was answered then.
        const std::string key = std::to_string(id);
        if (receipts.contains(key)) continue;
        const json* row = FindRow(challenges, id);
        if (!row || !Cleared(*row)) continue;
        const GrantedThing thing{static_cast<std::int32_t>(NumberAt(*row, "reward_type")),
                                 static_cast<std::int32_t>(NumberAt(*row, "reward_id")),
                                 static_cast<std::int32_t>(NumberAt(*row, "reward_num"))};
        // Passed over before a receipt is written, so the challenge stays unreceived.
        if (!RewardGrant::Grants(thing.type)) continue;
        // Numbers the granted rewards, not the sent ids: if the second of three ids is passed
        // over, the other two get rows 1 and 2.
        const std::int32_t rowId = static_cast<std::int32_t>(rewards.size()) + 1;
        const std::string text = row->value("name", "");
        json reward = RewardGrant::Row(rowId, thing);
        // The member's presence alone sends the reward to the box; a value that is no string just
        // means an empty expiry.
        if (row->contains("box")) {
            const std::string expiry = (*row)["box"].is_string() ? (*row)["box"].get<std::string>() : "";
            reward["UserPresent"] = PresentRules::GivePresent(changed, thing.type, thing.id, thing.number, expiry, text, now);
        } else {
            reward = RewardGrant::GiveOrSend(changed, tables, rowId, thing, text, now);
        }
        // When several received rows equip, the last one in request order is worn.
        if (row->value("equips", false)) {
            worn = Shown(*row);
            data["Challenge"] = worn;
        }
        // Written inside the loop, so an id sent twice in one request is granted once. The reward
        // is copied here before the next line moves it.
        receipts[key] = json::array({reward});
        rewards.push_back(std::move(reward));
    }
    // Built after the grants, so the page already reflects them, and before the move, because
    // receipts points into changed.
    json answer = Page(sent, challenges, receipts);
    answer["RewardList"] = std::move(rewards);
    if (!worn.is_null()) answer["Challenge"] = std::move(worn);
    state = std::move(changed);
    return answer;
}

engine::Result<json> Equip(const json& sent, const json& challenges, json& state) {
    const auto id = sent.contains("ChallengeId") ? WholeNumber(sent["ChallengeId"]) : std::nullopt;
    if (!id) return engine::Fail("challenge/equip: no 'ChallengeId'");
    const json* row = FindRow(challenges, *id);
    // A receipt is enough on its own, even if the row's numbers no longer show it as cleared.
    if (!row || !(Cleared(*row) || Received(ReceiptsOf(state), *id)))
        return engine::Fail("challenge/equip: challenge " + std::to_string(*id) + " is not the user's to wear");
    // The state is edited directly because no failure can follow.
    ObjectIn(state, "UserData")["Challenge"] = Shown(*row);
    return json{{"Challenge", Shown(*row)}};
}

}  // namespace

bool ChallengeRules::Serves(std::string_view path) {
    return path == "challenge/list" || path == "challenge/receive" || path == "challenge/equip";
}

// Codes match exactly and are not combined as bits: 128 gives category 4, cleared, while 3 gives
// category 0.
ChallengeRules::Target ChallengeRules::TargetOf(std::int64_t code) {
    for (std::size_t index = 0; index < TargetCodes.size(); ++index) {
        const std::int32_t category = static_cast<std::int32_t>(index) + 1;
        if (TargetCodes[index].first == code) return {category, false};
        if (TargetCodes[index].second == code) return {category, true};
    }
    return {};
}

engine::Result<json> ChallengeRules::Answer(std::string_view path, std::string_view body, const json& challenges,
                                            const EnhancementTables& tables, std::chrono::system_clock::time_point now,
                                            json& state) {
    // An empty body counts as an empty object, so a list call returns an empty page while the
    // other two fail for their missing ids.
    const json sent = body.empty() ? json::object() : json::parse(body, nullptr, false);
    if (sent.is_discarded() || !sent.is_object())
        return engine::Fail(std::string(path) + ": the body is no JSON object");
    if (path == "challenge/list") return Page(sent, challenges, ReceiptsOf(state));
    if (path == "challenge/receive") return Receive(sent, challenges, tables, now, state);
    // Any other path lands here too, so a caller has to ask Serves first.
    return Equip(sent, challenges, state);
}

}  // namespace devserver
