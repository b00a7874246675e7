/*
 * Raises the awakening count of an owned character or stone row and charges an item and glint for
 * it. CallOf maps the path to the list and key names, so a single Answer handles both kinds.
 * Answer finds the base and its master, asks Alternatives which items may pay and how many of
 * each, and checks both stacks before it changes a row. The edits go to a copy of the state that
 * replaces the original as the last step, so a refusal leaves the user's data alone.
 */
#include "devserver/core/AwakeningRules.h"

#include "devserver/core/EnhancementTables.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <optional>
#include <string>

namespace devserver {
namespace {

using nlohmann::json;

constexpr std::int64_t GlintItemId = 3;
/// The common awakening items of rarity R; SR, UR and LE follow.
constexpr std::int32_t CharacterItemR = 7;
constexpr std::int32_t StoneItemR = 11;

// Holds what differs between the two paths; the flag also picks the master table and decides
// whether passive skills are rewritten.
struct Call {
    bool character;
    const char* list;    ///< the base's list in "UserData"
    const char* answer;  ///< the base row's key in the answer
    const char* master;  ///< the base row's master id
};

// Serves, Alternatives and Answer all decide by this lookup, so a path added here is accepted by
// all three.
std::optional<Call> CallOf(std::string_view path) {
    if (path == "awakening/character") return Call{true, "UserCharacterList", "UserCharacter", "chara_id"};
    if (path == "awakening/elementStone") return Call{false, "UserElementStoneList", "UserElementStone", "element_stone_id"};
    return std::nullopt;
}

std::int64_t AmountOf(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    return WholeNumber(object[key]).value_or(0);
}

// The returned reference points into data, with a missing or wrongly typed list already replaced
// by an empty array.
json& ListOf(json& data, const char* key) {
    json& rows = data[key];
    if (!rows.is_array()) rows = json::array();
    return rows;
}

json::iterator RowWithId(json& rows, std::int64_t id) {
    return std::find_if(rows.begin(), rows.end(), [id](const json& row) {
        return row.is_object() && row.contains("id") && WholeNumber(row["id"]) == id;
    });
}

// Finds the first stack of the master item, by "item_id" and not by the row's own "id"; the end
// iterator means none is held.
json::iterator StackOf(json& items, std::int64_t itemId) {
    return std::find_if(items.begin(), items.end(), [itemId](const json& row) {
        return row.is_object() && row.contains("item_id") && WholeNumber(row["item_id"]) == itemId;
    });
}

// The number is the distance below the base's rarity, so 2 reads
// "AWAKENING_ITEM_REQUIRE_NUMBER_2".
std::int32_t RequireNumber(const EnhancementTables& tables, std::int32_t number) {
    return static_cast<std::int32_t>(tables.Constant("AWAKENING_ITEM_REQUIRE_NUMBER_" + std::to_string(number)));
}

/// The stone's passive skills at the grade, as the client sets them.
void SetPassives(json& row, const EnhancementStone& master, std::int64_t grade) {
    // The fourth grade swaps the first slot instead of filling a new one: grade 1 gives passives
    // 0, none, none; grade 3 gives 0, 1, 2; grade 4 gives 3, 1, 2. An unfilled slot is written as
    // "0".
    row["skill_passive_id_1"] = std::to_string(grade >= 4 ? master.passives[3] : master.passives[0]);
    row["skill_passive_id_2"] = std::to_string(grade >= 2 ? master.passives[1] : 0);
    row["skill_passive_id_3"] = std::to_string(grade >= 3 ? master.passives[2] : 0);
}

}  // namespace

bool AwakeningRules::Serves(std::string_view path) { return CallOf(path).has_value(); }

std::map<std::int32_t, std::int32_t> AwakeningRules::Alternatives(std::string_view path, std::int64_t masterId,
                                                                   const EnhancementTables& tables) {
    std::map<std::int32_t, std::int32_t> items;
    const auto call = CallOf(path);
    if (!call) return items;
    std::int32_t rarity = 0;
    std::int32_t own = 0;
    if (call->character) {
        const auto master = tables.Character(masterId);
        if (!master) return items;
        rarity = master->rarity;
        own = master->awakeningItem;
    } else {
        const auto master = tables.Stone(masterId);
        if (!master) return items;
        rarity = master->rarity;
        own = master->awakeningItem;
    }
    // A base with an item of its own accepts no common items at all.
    if (own != 0) return {{own, 1}};
    if (rarity < 1 || rarity > 4) return items;
    // From the lowest item up: the base's own rarity takes number 0, each lower one the next.
    const std::int32_t first = call->character ? 2 : 1;
    // For rarity 3 a stone gets items 11, 12 and 13 with numbers 2, 1 and 0, while a character
    // starts one step higher and gets items 8 and 9 with numbers 1 and 0. A character of rarity 1
    // never enters the loop and gets an empty map.
    const std::int32_t base = call->character ? CharacterItemR : StoneItemR;
    for (std::int32_t item = first; item <= rarity; ++item) items[base + item - 1] = RequireNumber(tables, rarity - item);
    return items;
}

engine::Result<json> AwakeningRules::Answer(std::string_view path, std::string_view body, const EnhancementTables& tables,
                                            json& state) {
    const auto call = CallOf(path);
    if (!call) return engine::Fail("not an awakening call: " + std::string(path));
    const std::string name(path);
    const json sent = json::parse(body, nullptr, false);
    // A body that is not an object ends here as well, which matters because value() on a
    // non-object would throw in the next read.
    const auto baseId = sent.is_object() ? WholeNumber(sent.value("BaseId", json())) : std::nullopt;
    if (!baseId) return engine::Fail(name + ": no whole 'BaseId'");
    const auto itemId = WholeNumber(sent.value("ItemId", json()));
    if (!itemId) return engine::Fail(name + ": no whole 'ItemId'");

    json changed = state;
    json& data = changed["UserData"];
    if (!data.is_object()) data = json::object();
    json& bases = ListOf(data, call->list);
    // This iterator is used until the end of the call, so the list of bases must not grow or
    // shrink in between.
    const auto base = RowWithId(bases, *baseId);
    if (base == bases.end()) return engine::Fail(name + ": the user owns no " + call->list + " row " + std::to_string(*baseId));
    const std::int64_t masterId = AmountOf(*base, call->master);
    // Zero stands for a master the table lacks, so a master with rarity 0 is refused in the same
    // way.
    const std::int32_t rarity = call->character ? (tables.Character(masterId) ? tables.Character(masterId)->rarity : 0)
                                                : (tables.Stone(masterId) ? tables.Stone(masterId)->rarity : 0);
    if (rarity == 0) return engine::Fail(name + ": the master lacks " + call->master + " " + std::to_string(masterId));
    const std::int64_t count = AmountOf(*base, "awakening_cnt");
    // A count of 3 still passes and becomes 4, after which the base is refused.
    if (count >= LastAwakening) return engine::Fail(name + ": the base is at its last awakening");

    const auto alternatives = Alternatives(path, masterId, tables);
    // The map is keyed by 32-bit ids, and narrowing can wrap: 4294967304 becomes 8. Comparing the
    // full value with the found key refuses such an id.
    const auto alternative = alternatives.find(static_cast<std::int32_t>(*itemId));
    if (alternative == alternatives.end() || *itemId != alternative->first)
        return engine::Fail(name + ": item " + std::to_string(*itemId) + " does not awaken the base");
    json& items = ListOf(data, "UserItemList");
    auto paid = StackOf(items, *itemId);
    const std::int64_t held = paid == items.end() ? 0 : AmountOf(*paid, "number");
    if (held < alternative->second)
        return engine::Fail(name + ": " + std::to_string(held) + " of item " + std::to_string(*itemId) + " held, " +
                            std::to_string(alternative->second) + " needed");
    auto glint = StackOf(items, GlintItemId);
    const std::int64_t glintHeld = glint == items.end() ? 0 : AmountOf(*glint, "number");
    const auto price = static_cast<std::int64_t>(tables.ConstantOfRarity("AWAKENING_COST_", rarity));
    if (glintHeld < price) return engine::Fail(name + ": " + std::to_string(glintHeld) + " glint, the cost is " + std::to_string(price));

    (*base)["awakening_cnt"] = std::to_string(count + 1);
    // The non-zero rarity above proves that the stone's master exists, so the result can be
    // dereferenced. The grade passed is the new count, not the old one.
    if (!call->character) SetPassives(*base, *tables.Stone(masterId), count + 1);
    const json baseRow = *base;
    (*paid)["number"] = std::to_string(held - alternative->second);
    // Copied before glint is handled, since push_back may reallocate the array and leave paid
    // dangling.
    const json itemRow = *paid;
    // With no glint row the price check passes only for a price of 0 or less; a row is added so
    // that the answer can still carry one.
    if (glint == items.end()) {
        items.push_back({{"id", std::to_string(items.size() + 1)}, {"item_id", std::to_string(GlintItemId)}, {"number", "0"}});
        glint = items.end() - 1;
    }
    (*glint)["number"] = std::to_string(glintHeld - price);
    // Only the two touched stacks are sent, as copies, before changed is moved away.
    json answered = {{"UserItemList", json::array({itemRow, *glint})}, {call->answer, baseRow}};
    state = std::move(changed);
    return answered;
}

}  // namespace devserver
