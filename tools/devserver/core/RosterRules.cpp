/*
 * Answers the lock, unlock, sale, team and storage calls by editing a user's JSON state. Answer
 * picks the handler from the path; the handler reads the body, works on a full copy of the state
 * and moves that copy back only after its last check, so a call that fails halfway, say on its
 * third id, leaves no trace. Ids and amounts are compared as whole numbers and written as decimal
 * texts. A missing or mistyped list or object in the copy is replaced with an empty one before
 * rows are looked up or added.
 */
#include "devserver/core/RosterRules.h"

#include "devserver/core/PossessionTables.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

using nlohmann::json;

/// The ids of `UserEquipmentIds`, each once, in the order first named.
engine::Result<std::vector<std::int64_t>> NamedIds(std::string_view call, std::string_view body) {
    const json sent = json::parse(body, nullptr, false);
    if (!sent.is_object() || !sent.contains("UserEquipmentIds") || !sent["UserEquipmentIds"].is_array())
        return engine::Fail(std::string(call) + ": no 'UserEquipmentIds' list");
    std::vector<std::int64_t> ids;
    for (const json& value : sent["UserEquipmentIds"]) {
        const auto id = WholeNumber(value);
        if (!id) return engine::Fail(std::string(call) + ": 'UserEquipmentIds' holds " + value.dump());
        // The list is searched for each id, so [5, "5", 7] becomes 5, 7. Sell relies on this: a
        // second 5 would find its row already erased and fail the whole call.
        if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    }
    if (ids.empty()) return engine::Fail(std::string(call) + ": 'UserEquipmentIds' is empty");
    return ids;
}

// Finds each named row in a copy of the state, sets its flag there and collects the row after the
// change, so the answer shows the new flag. The flag is kept as the text "1" or "0", which Sell
// reads back through AmountOf.
engine::Result<json> SetLocked(std::string_view call, std::string_view body, json& state, const char* locked) {
    auto ids = NamedIds(call, body);
    if (!ids) return engine::Fail(ids.Error());
    json changed = state;
    json& data = changed["UserData"];
    if (!data.is_object()) data = json::object();
    json& rows = data["UserEquipmentList"];
    if (!rows.is_array()) rows = json::array();
    json answered = json::array();
    for (const std::int64_t id : *ids) {
        const auto owned = std::find_if(rows.begin(), rows.end(), [id](const json& row) {
            return row.is_object() && row.contains("id") && WholeNumber(row["id"]) == id;
        });
        if (owned == rows.end()) return engine::Fail(std::string(call) + ": the user owns no equipment " + std::to_string(id));
        (*owned)["locked"] = locked;
        answered.push_back(*owned);
    }
    state = std::move(changed);
    return json{{"UserEquipmentList", std::move(answered)}};
}

// Which owned list each member field draws on. SaveTeams copies just these fields, so a new kind
// of place needs a row here. The three equipment places share one list, and WornInATeam names them
// a second time.
constexpr const char* MemberFields[][2] = {{"user_character_id", "UserCharacterList"},
                                           {"user_element_stone_id", "UserElementStoneList"},
                                           {"user_equipment_id_1", "UserEquipmentList"},
                                           {"user_equipment_id_2", "UserEquipmentList"},
                                           {"user_equipment_id_3", "UserEquipmentList"}};

bool Owns(const json& data, const char* list, std::int64_t id) {
    const json rows = data.value(list, json::array());
    return rows.is_array() && std::any_of(rows.begin(), rows.end(), [id](const json& row) {
               return row.is_object() && row.contains("id") && WholeNumber(row["id"]) == id;
           });
}

/// A member place as kept: null for an empty place, else the decimal text of an owned record.
engine::Result<json> MemberValue(const json& sent, const char* field, const char* list, const json& data) {
    // An omitted field reads as null too, so a sent row that leaves a place out empties it instead
    // of keeping the old member.
    const json value = sent.value(field, json());
    if (value.is_null()) return json();
    const auto id = WholeNumber(value);
    if (!id) return engine::Fail(std::string("party/save: '") + field + "' holds " + value.dump());
    // Tested before ownership, as 0 stands for an empty place and not for a record: 0 is kept as
    // null, an owned 17 as the text "17".
    if (*id == 0) return json();
    if (!Owns(data, list, *id))
        return engine::Fail(std::string("party/save: the user owns no ") + list + " row " + std::to_string(*id));
    return json(std::to_string(*id));
}

// Merges the sent rows into the user's own: a sent row must match an existing id, gives it the
// member fields and nothing else, and rows not sent stay as they are. The answer holds the whole
// list, not just the sent rows.
engine::Result<json> SaveTeams(std::string_view body, json& state) {
    const json sent = json::parse(body, nullptr, false);
    if (!sent.is_object() || !sent.contains("UserPartyList") || !sent["UserPartyList"].is_array())
        return engine::Fail("party/save: no 'UserPartyList' list");
    const json master = sent.value("UserMaster", json());
    const auto current = master.is_object() ? WholeNumber(master.value("current_party_number", json())) : std::nullopt;
    if (!current || *current < 1 || *current > 6) return engine::Fail("party/save: no current party number of 1 to 6");
    json changed = state;
    json& data = changed["UserData"];
    if (!data.is_object()) data = json::object();
    json& rows = data["UserPartyList"];
    if (!rows.is_array()) rows = json::array();
    for (const json& row : sent["UserPartyList"]) {
        const auto id = row.is_object() ? WholeNumber(row.value("id", json())) : std::nullopt;
        if (!id) return engine::Fail("party/save: a row without an id: " + row.dump());
        // The id is known to be set here, so an own row whose id does not read cannot match by
        // both sides being empty.
        const auto kept = std::find_if(rows.begin(), rows.end(), [&id](const json& own) {
            return own.is_object() && own.contains("id") && WholeNumber(own["id"]) == id;
        });
        if (kept == rows.end()) return engine::Fail("party/save: the user has no party row " + std::to_string(*id));
        for (const auto& [field, list] : MemberFields) {
            auto value = MemberValue(row, field, list, data);
            if (!value) return engine::Fail(value.Error());
            (*kept)[field] = std::move(*value);
        }
    }
    json& user = changed["UserMaster"];
    if (!user.is_object()) user = json::object();
    user["current_party_number"] = std::to_string(*current);
    // Copied before the move below, since data refers into changed.
    json answered = data["UserPartyList"];
    state = std::move(changed);
    return json{{"UserPartyList", std::move(answered)}};
}

/// The glint's item, whose held number a sale raises.
constexpr std::int64_t GlintItemId = 3;

/// A member that is a whole number or its decimal text; 0 otherwise.
std::int64_t AmountOf(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    return WholeNumber(object[key]).value_or(0);
}

bool WornInATeam(const json& data, std::int64_t id) {
    const json teams = data.value("UserPartyList", json::array());
    if (!teams.is_array()) return false;
    for (const json& team : teams)
        for (const char* field : {"user_equipment_id_1", "user_equipment_id_2", "user_equipment_id_3"})
            if (team.is_object() && team.contains(field) && WholeNumber(team[field]) == id) return true;
    return false;
}

// Takes the pieces out one by one, summing their glint, and pays the sum into item 3 at the end.
// One refused piece, be it missing, worn, locked or unpriced, cancels the sale of all.
engine::Result<json> Sell(std::string_view body, const PossessionTables& tables, json& state) {
    auto ids = NamedIds("equipment/sell", body);
    if (!ids) return engine::Fail(ids.Error());
    json changed = state;
    json& data = changed["UserData"];
    if (!data.is_object()) data = json::object();
    json& rows = data["UserEquipmentList"];
    if (!rows.is_array()) rows = json::array();
    std::int64_t glint = 0;
    for (const std::int64_t id : *ids) {
        // Searched anew for every id because the erase at the end of the round invalidates
        // iterators into the array.
        const auto owned = std::find_if(rows.begin(), rows.end(), [id](const json& row) {
            return row.is_object() && row.contains("id") && WholeNumber(row["id"]) == id;
        });
        const std::string piece = " equipment " + std::to_string(id);
        if (owned == rows.end()) return engine::Fail("equipment/sell: the user owns no" + piece);
        if (WornInATeam(data, id)) return engine::Fail("equipment/sell: a team wears" + piece);
        if (AmountOf(*owned, "locked") != 0) return engine::Fail("equipment/sell: locked" + piece);
        const auto price = tables.Price(AmountOf(*owned, "equipment_id"));
        if (!price) return engine::Fail("equipment/sell: the master prices no" + piece);
        // Must come before the erase, which ends the life of the row that owned points to.
        glint += PossessionTables::SellGlint(*price, AmountOf(*owned, "combine_cnt"));
        rows.erase(owned);
    }
    json& items = data["UserItemList"];
    if (!items.is_array()) items = json::array();
    auto held = std::find_if(items.begin(), items.end(), [](const json& row) {
        return row.is_object() && row.contains("item_id") && WholeNumber(row["item_id"]) == GlintItemId;
    });
    if (held == items.end()) {
        // A user without the item gets a row starting at "0"; its id is the row count plus one, so
        // a list of four rows gains id "5".
        items.push_back({{"id", std::to_string(items.size() + 1)}, {"item_id", std::to_string(GlintItemId)}, {"number", "0"}});
        // push_back may move the array's storage, so the iterator is taken again.
        held = items.end() - 1;
    }
    (*held)["number"] = std::to_string(AmountOf(*held, "number") + glint);
    json answered = *held;
    state = std::move(changed);
    return json{{"UserItem", std::move(answered)}};
}

engine::Result<json> ExpandInventory(std::string_view body, const PossessionTables& tables, json& state) {
    const json sent = json::parse(body, nullptr, false);
    const auto steps = sent.is_object() ? WholeNumber(sent.value("ExpandNumber", json())) : std::nullopt;
    // Within the int range the products with the int constants below cannot overflow.
    if (!steps || *steps < 1 || *steps > std::numeric_limits<std::int32_t>::max())
        return engine::Fail("user/expandInventory: no 'ExpandNumber' of 1 to 2147483647");
    json changed = state;
    json& user = changed["UserMaster"];
    if (!user.is_object()) user = json::object();
    const std::int64_t inventory = AmountOf(user, "inventory");
    const std::int64_t most = tables.Constant("MAX_INVENTORY_NUMBER");
    // Only the storage before the purchase is compared. Without tables the constant is 0, so even
    // a storage of 0 is refused here.
    if (inventory >= most)
        return engine::Fail("user/expandInventory: the storage of " + std::to_string(inventory) + " is at its maximum");
    const std::int64_t price = *steps * tables.Constant("INVENTORY_EXPAND_GEM");
    json& money = changed["UserVirtualMoneySummary"];
    if (!money.is_object()) money = json::object();
    const char* const order[] = {"free_amount", "apple_amount", "google_amount"};
    std::int64_t gems = 0;
    for (const char* key : order) gems += AmountOf(money, key);
    if (gems < price)
        return engine::Fail("user/expandInventory: " + std::to_string(gems) + " gems, the price is " + std::to_string(price));
    std::int64_t due = price;
    // Each balance gives what it has until the price is met: a price of 10 against 4 free, 3 apple
    // and 5 google takes 4, 3 and 3, leaving 0, 0 and 2. With balances of 0 or more, the check
    // above makes due end at 0.
    for (const char* key : order) {
        const std::int64_t taken = std::min(due, AmountOf(money, key));
        money[key] = std::to_string(AmountOf(money, key) - taken);
        due -= taken;
    }
    user["inventory"] = std::to_string(inventory + *steps * tables.Constant("INVENTORY_EXPAND_NUMBER"));
    json answered{{"UserMaster", user}, {"UserVirtualMoneySummary", money}};
    state = std::move(changed);
    return answered;
}

}  // namespace

// Keep this list in step with the branches of Answer: a path missing here is not recognised as
// served, and one missing there ends in its closing failure.
bool RosterRules::Serves(std::string_view path) {
    return path == "equipment/lock" || path == "equipment/unlock" || path == "party/save" || path == "equipment/sell" ||
           path == "user/expandInventory";
}

engine::Result<json> RosterRules::Answer(std::string_view path, std::string_view body, json& state) {
    static const PossessionTables none;
    return Answer(path, body, none, state);
}

engine::Result<json> RosterRules::Answer(std::string_view path, std::string_view body, const PossessionTables& tables,
                                         json& state) {
    if (path == "equipment/lock") return SetLocked(path, body, state, "1");
    if (path == "equipment/unlock") return SetLocked(path, body, state, "0");
    if (path == "party/save") return SaveTeams(body, state);
    if (path == "equipment/sell") return Sell(body, tables, state);
    if (path == "user/expandInventory") return ExpandInventory(body, tables, state);
    return engine::Fail("not a possession call: " + std::string(path));
}

}  // namespace devserver
