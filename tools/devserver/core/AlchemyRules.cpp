/*
 * Turns a list of owned equipment ids into one improved piece by editing a user's JSON state in
 * memory. Answer reads the body into that list, ten ids or one, so both calls share the checks and
 * the glint payment that follow. It works on a deep copy of the state: each id passes
 * QualifyingRarity, the held stacks are charged, the given-up pieces leave the lists, and only at
 * the end does the copy replace the caller's state. A failure on the way therefore changes nothing
 * for the caller.
 */
#include "devserver/core/AlchemyRules.h"

#include "devserver/core/EnhancementTables.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <string>
#include <vector>

namespace devserver {
namespace {

using nlohmann::json;

// The refusal text in Answer spells this number out as "ten", so both change together.
constexpr std::size_t CombinedPieces = 10;

// A missing member and an unreadable value both come out as 0, so a row without "combine_cnt" or
// "locked" passes as uncombined and unlocked.
std::int64_t AmountOf(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    return WholeNumber(object[key]).value_or(0);
}

json& ListOf(json& data, const char* key) {
    // Indexing adds an absent key as null, and whatever is no array is replaced by an empty one.
    json& rows = data[key];
    if (!rows.is_array()) rows = json::array();
    return rows;
}

json::iterator RowWith(json& rows, const char* key, std::int64_t value) {
    return std::find_if(rows.begin(), rows.end(), [key, value](const json& row) {
        return row.is_object() && row.contains(key) && WholeNumber(row[key]) == value;
    });
}

/// The rarity of the owned piece when it qualifies for an alchemy.
engine::Result<std::int32_t> QualifyingRarity(json& pieces, std::int64_t id, const EnhancementTables& tables,
                                              const std::string& name) {
    const std::string piece = " equipment " + std::to_string(id);
    const auto owned = RowWith(pieces, "id", id);
    if (owned == pieces.end()) return engine::Fail(name + ": the user owns no" + piece);
    const auto master = tables.Equipment(AmountOf(*owned, "equipment_id"));
    if (!master) return engine::Fail(name + ": the master lacks" + piece);
    if (AmountOf(*owned, "combine_cnt") != 0) return engine::Fail(name + ": combined before:" + piece);
    if (master->enhanceOnly) return engine::Fail(name + ": an enhancement material:" + piece);
    if (AmountOf(*owned, "locked") != 0) return engine::Fail(name + ": locked" + piece);
    return master->rarity;
}

/// Every team slot that holds the piece is emptied.
void TakeOutOfTeams(json& data, std::int64_t id) {
    // This may add a key to data while Answer still holds references to its other lists; json
    // objects keep members in a std::map, so those references stay valid.
    json& teams = ListOf(data, "UserPartyList");
    for (json& team : teams)
        for (const char* field : {"user_equipment_id_1", "user_equipment_id_2", "user_equipment_id_3"})
            if (team.is_object() && team.contains(field) && WholeNumber(team[field]) == id) team[field] = nullptr;
}

}  // namespace

bool AlchemyRules::Serves(std::string_view path) { return path == "alchemy/combine" || path == "alchemy/transform"; }

engine::Result<json> AlchemyRules::Answer(std::string_view path, std::string_view body, const EnhancementTables& tables,
                                          std::optional<std::int64_t> survivor, json& state) {
    if (!Serves(path)) return engine::Fail("not an alchemy call: " + std::string(path));
    const std::string name(path);
    const bool combine = path == "alchemy/combine";
    const json sent = json::parse(body, nullptr, false);
    if (!sent.is_object()) return engine::Fail(name + ": the body is no object");
    std::vector<std::int64_t> ids;
    if (combine) {
        const json list = sent.value("UserEquipmentIds", json());
        if (!list.is_array() || list.size() != CombinedPieces) return engine::Fail(name + ": 'UserEquipmentIds' is not ten ids");
        for (const json& value : list) {
            const auto id = WholeNumber(value);
            if (!id) return engine::Fail(name + ": 'UserEquipmentIds' holds " + value.dump());
            // A repeated id would be erased twice below, the second time through an end iterator.
            if (std::find(ids.begin(), ids.end(), *id) != ids.end())
                return engine::Fail(name + ": equipment " + std::to_string(*id) + " named twice");
            ids.push_back(*id);
        }
    } else {
        const auto id = WholeNumber(sent.value("UserEquipmentId", json()));
        if (!id) return engine::Fail(name + ": no whole 'UserEquipmentId'");
        ids.push_back(*id);
    }

    json changed = state;
    json& data = changed["UserData"];
    if (!data.is_object()) data = json::object();
    json& pieces = ListOf(data, "UserEquipmentList");
    std::int32_t rarity = 0;
    for (const std::int64_t id : ids) {
        auto own = QualifyingRarity(pieces, id, tables, name);
        if (!own) return engine::Fail(own.Error());
        // Zero means that no piece has been read yet, so the first one sets the rarity the others
        // must match.
        if (rarity == 0) rarity = *own;
        if (*own != rarity) return engine::Fail(name + ": equipment " + std::to_string(id) + " is of another rarity");
    }

    json& items = ListOf(data, "UserItemList");
    const auto glintRow = RowWith(items, "item_id", GlintItemId);
    const std::int64_t glint = glintRow == items.end() ? 0 : AmountOf(*glintRow, "number");
    const auto cost = static_cast<std::int64_t>(tables.ConstantOfRarity("ALCHEMY_COMBINE_EQUIPMENT_COST_", rarity));
    if (glint < cost) return engine::Fail(name + ": " + std::to_string(glint) + " glint, the cost is " + std::to_string(cost));
    if (!combine) {
        // Rarity 1 looks for item 15 and rarity 3 for item 15 + 3 - 1 = 17.
        const auto auxiliary = RowWith(items, "item_id", AuxiliaryItemIdOfR + rarity - 1);
        if (auxiliary == items.end() || AmountOf(*auxiliary, "number") < 1)
            return engine::Fail(name + ": no auxiliary item " + std::to_string(AuxiliaryItemIdOfR + rarity - 1));
        (*auxiliary)["number"] = std::to_string(AmountOf(*auxiliary, "number") - 1);
    }
    // Without a glint row the held amount is 0, so this point is reached only when nothing is
    // charged and no row is needed.
    if (glintRow != items.end()) (*glintRow)["number"] = std::to_string(glint - cost);

    // A survivor that is not among the sent ids is ignored rather than refused.
    const std::int64_t kept =
        combine && survivor && std::find(ids.begin(), ids.end(), *survivor) != ids.end() ? *survivor : ids.front();
    for (const std::int64_t id : ids) {
        if (id == kept) continue;
        // Each erase shifts the rows behind it and invalidates iterators, hence the fresh search
        // per id and again for the kept piece.
        pieces.erase(RowWith(pieces, "id", id));
        TakeOutOfTeams(data, id);
    }
    const auto result = RowWith(pieces, "id", kept);
    (*result)["combine_cnt"] = "1";
    // The answer copies its rows before the move, because result and items point into changed.
    json answered = {{"UserEquipment", *result}, {"UserItemList", items}};
    state = std::move(changed);
    return answered;
}

}  // namespace devserver
