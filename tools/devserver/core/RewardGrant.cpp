/*
 * Puts rewards into a JSON user state and builds the row that tells the client what changed.
 * GiveOrSend makes the bare row, asks PassesCap, then lets Give change the state or hands the
 * reward to the present box. Give picks a helper by kind, which edits a list under "UserData" or
 * the gem summary and copies the changed record into the row. Amounts in these records are decimal
 * strings, read through CountAt and written back with std::to_string. Give checks no cap itself,
 * so a caller using it directly has to ask PassesCap first.
 */
#include "devserver/core/RewardGrant.h"

#include "devserver/core/EnhancementTables.h"
#include "devserver/core/PresentRules.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <optional>

namespace devserver {
namespace {

using nlohmann::json;

// Missing keys, non-objects and values that are no whole number read as 0, so callers can add to
// the result without checking; a row lacking its id field therefore counts as id 0.
std::int64_t CountAt(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    return WholeNumber(object[key]).value_or(0);
}

// Creates or replaces whatever is missing or of the wrong type on the way, so the returned
// reference is an array inside the state and pushes to it change the user's data.
json& UserList(json& state, const char* key) {
    if (!state.is_object()) state = json::object();
    json& data = state["UserData"];
    if (!data.is_object()) data = json::object();
    json& rows = data[key];
    if (!rows.is_array()) rows = json::array();
    return rows;
}

// The reading counterpart of UserList: leaves the state as it is and returns a copy. On an object,
// value() falls back to its default only for an absent key, hence the type test after each step.
json HeldList(const json& state, const char* key) {
    const json data = state.is_object() ? state.value("UserData", json::object()) : json::object();
    const json rows = data.is_object() ? data.value(key, json::array()) : json::array();
    return rows.is_array() ? rows : json::array();
}

bool Holds(const json& state, const char* listKey, const char* idKey, std::int64_t masterId) {
    const json rows = HeldList(state, listKey);
    return std::any_of(rows.begin(), rows.end(), [&](const json& row) { return CountAt(row, idKey) == masterId; });
}

std::int64_t HeldNumber(const json& state, const char* listKey, const char* idKey, std::int64_t masterId) {
    for (const json& row : HeldList(state, listKey))
        if (CountAt(row, idKey) == masterId) return CountAt(row, "number");
    return 0;
}

// One above the highest id in the list, 1 for an empty list: ids 2 and 5 give 6. The id of a
// removed last row can come back, which GivePieces avoids with its stored mark.
std::int64_t NextRowId(const json& rows) {
    std::int64_t next = 1;
    for (const json& row : rows) next = std::max(next, CountAt(row, "id") + 1);
    return next;
}

/// Adds to the user's stack of the master id, made when missing; the stack as it is now.
json RaiseStack(json& rows, const char* idKey, std::int64_t masterId, std::int64_t number) {
    for (json& row : rows)
        if (CountAt(row, idKey) == masterId) {
            row["number"] = std::to_string(CountAt(row, "number") + number);
            return row;
        }
    rows.push_back({{"id", std::to_string(NextRowId(rows))}, {idKey, std::to_string(masterId)}, {"number", std::to_string(number)}});
    return rows.back();
}

/// The item a duplicate turns into: its own awakening item, else the common one of its rarity (for a
/// character: none for R, 8 to 10 for SR to LE; for a stone: 11 to 14 for R to LE).
std::optional<std::int64_t> ReplacementItem(const EnhancementTables& tables, const GrantedThing& thing) {
    if (thing.type == RewardGrant::Character) {
        const auto master = tables.Character(thing.id);
        if (!master) return std::nullopt;
        // 0 stands for no item of its own; another value wins over the rarity, so even a character
        // of rarity 1 can turn into an item.
        if (master->awakeningItem != 0) return master->awakeningItem;
        if (master->rarity >= 2 && master->rarity <= 4) return 6 + master->rarity;
        return std::nullopt;
    }
    const auto master = tables.Stone(thing.id);
    if (!master) return std::nullopt;
    if (master->awakeningItem != 0) return master->awakeningItem;
    if (master->rarity >= 1 && master->rarity <= 4) return 10 + master->rarity;
    return std::nullopt;
}

bool HeldAlready(const json& state, const GrantedThing& thing) {
    return thing.type == RewardGrant::Character ? Holds(state, "UserCharacterList", "chara_id", thing.id)
                                                : Holds(state, "UserElementStoneList", "element_stone_id", thing.id);
}

std::int64_t AllGems(const json& state) {
    const json summary = state.is_object() ? state.value("UserVirtualMoneySummary", json::object()) : json::object();
    return CountAt(summary, "free_amount") + CountAt(summary, "apple_amount") + CountAt(summary, "google_amount");
}

/// The gem balances raised, every amount written out, as the client reads them.
json RaiseGems(json& state, const char* balance, std::int64_t number) {
    json& summary = state["UserVirtualMoneySummary"];
    if (!summary.is_object()) summary = json::object();
    if (!summary.contains("id")) summary["id"] = "1";
    if (!summary.contains("virtual_money_master_id")) summary["virtual_money_master_id"] = "1";
    // The std::string makes this compare the text of the names, not their addresses. With only 50
    // free gems held and 30 more free ones, the three amounts become "0", "0" and "80".
    for (const char* amount : {"apple_amount", "google_amount", "free_amount"})
        summary[amount] = std::to_string(CountAt(summary, amount) + (balance == std::string(amount) ? number : 0));
    return summary;
}

json NewCharacterRow(const json& rows, std::int64_t charaId) {
    // An awakening count of 1 is a character never awakened.
    json row = {{"id", std::to_string(NextRowId(rows))}, {"chara_id", std::to_string(charaId)}, {"experience", "0"},
                {"level", "1"}, {"awakening_cnt", "1"}};
    for (const char* key : {"extend_hp", "extend_attack", "extend_defense", "extend_avoidance_prob",
                            "extend_active_skill_1_cnt", "extend_active_skill_2_cnt"})
        row[key] = "0";
    row["expire_time"] = "";
    return row;
}

/// A stone of grade 1: its main passive skill alone.
json NewStoneRow(const json& rows, const EnhancementTables& tables, std::int64_t stoneId) {
    const auto master = tables.Stone(stoneId);
    return {{"id", std::to_string(NextRowId(rows))}, {"element_stone_id", std::to_string(stoneId)}, {"awakening_cnt", "1"},
            {"skill_active_level", "1"}, {"skill_passive_id_1", std::to_string(master ? master->passives[0] : 0)},
            {"skill_passive_id_2", "0"}, {"skill_passive_id_3", "0"}};
}

/// The highest piece id given out (RewardGrant::KeepPieceIds).
constexpr const char* LastPieceId = "LastEquipmentId";

// Makes one row per piece, as equipment does not stack. Ids continue above both the stored mark
// and the pieces held: with a mark of 9 and held ids 3 and 7, two new pieces become 10 and 11 and
// the mark 11.
void GivePieces(json& state, const GrantedThing& thing, json& row) {
    json& pieces = UserList(state, "UserEquipmentList");
    std::int64_t nextId = CountAt(state, LastPieceId) + 1;
    for (const json& piece : pieces) nextId = std::max(nextId, CountAt(piece, "id") + 1);
    json granted = json::array();
    for (std::int64_t k = 0; k < thing.number; ++k) {
        json piece = {{"id", std::to_string(nextId++)}, {"equipment_id", std::to_string(thing.id)}, {"experience", "0"},
                      {"combine_cnt", "0"}, {"level", "1"}, {"skill_passive_level", "1"}, {"stock_room", "0"}, {"locked", "0"}};
        pieces.push_back(piece);
        granted.push_back(std::move(piece));
    }
    state[LastPieceId] = nextId - 1;
    if (thing.number == 1) row["UserEquipment"] = granted.front();
    else row["UserEquipmentList"] = std::move(granted);
}

void GiveOnce(json& state, const EnhancementTables& tables, const GrantedThing& thing, json& row) {
    // A duplicate adds no second row but thing.number of the replacement item: 2 of a held
    // character give 2 items. is_new then stays "False".
    if (HeldAlready(state, thing)) {
        if (const auto item = ReplacementItem(tables, thing))
            row["UserItem"] = RaiseStack(UserList(state, "UserItemList"), "item_id", *item, thing.number);
        return;
    }
    const bool character = thing.type == RewardGrant::Character;
    json& rows = UserList(state, character ? "UserCharacterList" : "UserElementStoneList");
    rows.push_back(character ? NewCharacterRow(rows, thing.id) : NewStoneRow(rows, tables, thing.id));
    row[character ? "UserCharacter" : "UserElementStone"] = rows.back();
    row["is_new"] = "True";
}

}  // namespace

// A range test is enough because the five kinds are numbered 1 to 5 without a gap; a further kind
// needs the upper end moved and a case in both switches below.
bool RewardGrant::Grants(std::int64_t type) { return type >= Item && type <= ElementStone; }

// Changes nothing in the state. A total equal to the cap still fits: with 99990 of an item held, 9
// more are taken and 10 are not.
bool RewardGrant::PassesCap(const json& state, const EnhancementTables& tables, const GrantedThing& thing) {
    switch (thing.type) {
        case Item:
            if (thing.id == PaidGemItem || thing.id == FreeGemItem) return AllGems(state) + thing.number > GemCap;
            if (thing.id == GlintItem) return false;
            return HeldNumber(state, "UserItemList", "item_id", thing.id) + thing.number > StackCap;
        case Material:
            return HeldNumber(state, "UserMaterialList", "material_id", thing.id) + thing.number > StackCap;
        case Equipment: {
            // A user record without a storage size (a test's) holds any number of pieces.
            const json master = state.is_object() ? state.value("UserMaster", json::object()) : json::object();
            if (!master.is_object() || !master.contains("inventory")) return false;
            // With an "inventory" of 100 and 99 pieces held, one more fits (100 < 100 is false)
            // and two do not (100 < 101).
            return CountAt(master, "inventory") < static_cast<std::int64_t>(HeldList(state, "UserEquipmentList").size()) + thing.number;
        }
        case Character:
        case ElementStone: {
            if (!HeldAlready(state, thing)) return false;
            // With no item to turn into, the one held is all the user can have: the reward waits in the box.
            const auto item = ReplacementItem(tables, thing);
            return !item || HeldNumber(state, "UserItemList", "item_id", *item) + thing.number > StackCap;
        }
        // An unknown kind passes no cap, so GiveOrSend goes on to Give, which leaves both state
        // and row alone.
        default:
            return false;
    }
}

json RewardGrant::Row(std::int32_t rowId, const GrantedThing& thing) {
    return {{"id", std::to_string(rowId)},
            {"reward_type", std::to_string(thing.type)},
            {"reward_id", std::to_string(thing.id)},
            {"reward_num", std::to_string(thing.number)},
            {"is_new", "False"}};
}

void RewardGrant::Give(json& state, const EnhancementTables& tables, const GrantedThing& thing, json& row,
                       const std::string& paidBalance) {
    switch (thing.type) {
        case Item:
            // Gems arrive as items 1 and 2 but live in the summary, so they must branch off before
            // RaiseStack would make an item row for them.
            if (thing.id == PaidGemItem || thing.id == FreeGemItem) {
                row["UserVirtualMoneySummary"] =
                    RaiseGems(state, thing.id == PaidGemItem ? paidBalance.c_str() : "free_amount", thing.number);
                return;
            }
            row["UserItem"] = RaiseStack(UserList(state, "UserItemList"), "item_id", thing.id, thing.number);
            return;
        case Material:
            row["UserMaterial"] = RaiseStack(UserList(state, "UserMaterialList"), "material_id", thing.id, thing.number);
            return;
        case Equipment:
            // Without this test a number of 0 would answer an empty "UserEquipmentList"; the row
            // stays bare instead.
            if (thing.number > 0) GivePieces(state, thing, row);
            return;
        case Character:
        case ElementStone:
            GiveOnce(state, tables, thing, row);
            return;
        default:
            return;
    }
}

// Has to run while the pieces about to go are still listed. With ids 4 and 9 held the mark becomes
// 9, so once piece 9 is sold the next one is 10, not 5. The mark never goes down here.
void RewardGrant::KeepPieceIds(json& state) {
    std::int64_t last = CountAt(state, LastPieceId);
    for (const json& piece : HeldList(state, "UserEquipmentList")) last = std::max(last, CountAt(piece, "id"));
    state[LastPieceId] = last;
}

// A reward is not split: with 99998 of an item held, a reward of 5 goes to the box whole and the
// stack stays at 99998.
json RewardGrant::GiveOrSend(json& state, const EnhancementTables& tables, std::int32_t rowId, const GrantedThing& thing,
                             const std::string& presentText, std::chrono::system_clock::time_point now) {
    json row = Row(rowId, thing);
    if (PassesCap(state, tables, thing))
        row["UserPresent"] = PresentRules::GivePresent(state, thing.type, thing.id, thing.number, "", presentText, now);
    else
        Give(state, tables, thing, row);
    return row;
}

}  // namespace devserver
