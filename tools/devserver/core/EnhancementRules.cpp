/*
 * Carries out an enhancement call: owned equipment and glint are used up to raise a character, an
 * element stone or another piece of equipment. Answer reads the body, works on a copy of the
 * user's state, checks the base, then every material and the price, grows the base, removes the
 * materials and takes the glint. The copy replaces the state only at the very end, so a failed
 * call changes nothing. Nothing here is random: a skill rises when the summed chance reaches 100
 * or the script says so.
 */
#include "devserver/core/EnhancementRules.h"

#include "content/StatusCalculate.h"
#include "devserver/core/EnhancementTables.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

using nlohmann::json;

// The price is paid from the "UserItemList" row with this item id.
constexpr std::int64_t GlintItemId = 3;

enum class Kind { Character, ElementStone, Equipment };

// What differs between the three calls as far as names go. The rules that differ are chosen by
// kind in CanGrow and in the switch of Answer.
struct Call {
    Kind kind;
    const char* list;    ///< the base's list in "UserData"
    const char* answer;  ///< the base row's key in the answer
    const char* master;  ///< the base row's master id
};

std::optional<Call> CallOf(std::string_view path) {
    if (path == "enhancement/character") return Call{Kind::Character, "UserCharacterList", "UserCharacter", "chara_id"};
    if (path == "enhancement/elementStone")
        return Call{Kind::ElementStone, "UserElementStoneList", "UserElementStone", "element_stone_id"};
    if (path == "enhancement/equipment") return Call{Kind::Equipment, "UserEquipmentList", "UserEquipment", "equipment_id"};
    return std::nullopt;
}

// A missing key, a value that is not a whole number and a non-object all count as 0, so callers
// cannot tell them from a stored 0.
std::int64_t AmountOf(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    return WholeNumber(object[key]).value_or(0);
}

// Creates the list when it is missing or not an array, so it writes to its argument. Asking again
// for the same key returns the same array, with its rows untouched.
json& ListOf(json& data, const char* key) {
    json& rows = data[key];
    if (!rows.is_array()) rows = json::array();
    return rows;
}

// Returns end() when no row has the id; rows that are not objects or have no readable id are
// passed over.
json::iterator RowWithId(json& rows, std::int64_t id) {
    return std::find_if(rows.begin(), rows.end(), [id](const json& row) {
        return row.is_object() && row.contains("id") && WholeNumber(row["id"]) == id;
    });
}

// Looks through the three equipment slots of every team, not just one team's.
bool WornInATeam(const json& data, std::int64_t id) {
    const json teams = data.value("UserPartyList", json::array());
    if (!teams.is_array()) return false;
    for (const json& team : teams)
        for (const char* field : {"user_equipment_id_1", "user_equipment_id_2", "user_equipment_id_3"})
            if (team.is_object() && team.contains(field) && WholeNumber(team[field]) == id) return true;
    return false;
}

// A copy of what the formulas need, so it stays valid when the material's row is erased.
struct Material {
    EnhancementEquipment master;
    std::int64_t level = 0;
    std::int64_t combineCnt = 0;
};

/// One material's experience for a base of the attack type, rounded half away from zero.
std::int64_t GainExp(const Material& material, std::int32_t attackType, const EnhancementTables& tables) {
    double value = static_cast<double>(static_cast<std::int64_t>(material.master.experience) * material.level);
    // The constant is a percentage. Experience 100 at level 5 gives 500; with a constant of 150
    // and matching attack types it becomes 750.
    if (attackType == material.master.attackType) value = value * (tables.Constant("TYPE_MATCH_MAGNIFICATION") / 100);
    return static_cast<std::int64_t>(std::round(value));
}

/// One material's skill-up chance in percent, cut down to one decimal.
double SuccessProb(const Material& material, std::int64_t baseSkillLevel, double baseRate, const EnhancementTables& tables) {
    // A piece never combined counts in full; any other count is scaled by the constant, in
    // percent.
    const double a = material.combineCnt == 0 ? 100.0 : tables.Constant("SKILL_LEVEL_RATE_ALCHEMY");
    // The higher the skill already is, the smaller the factor: 10 at level 1, 1 at level 10, 0 at
    // level 11. Level 4, skillProb 10, rate 30 and no combining give 70, 7, 0.2333, 23.33 and
    // finally 23.3. Keep the steps in this order: regrouped floating-point operations can round
    // differently and tip the floor.
    double t = static_cast<double>(11 - baseSkillLevel) * material.master.skillProb;
    t = t / 10;
    t = t / baseRate;
    t = t * 100;
    t = a * t;
    t = t / 100;
    t = t * 10;
    return std::floor(t) / 10;
}

/// The experience counts towards the next levels of the curve up to the cap; at the cap it stays.
void Climb(json& row, std::int64_t gained, std::int32_t maxLevel, double baseExp) {
    std::int64_t level = AmountOf(row, "level");
    std::int64_t experience = AmountOf(row, "experience") + gained;
    if (level < maxLevel) {
        // Entry n is what it takes to get from level n to n + 1. With entries 100, 120 and 150 for
        // levels 1 to 3, a level 1 row with 250 experience pays 100 and 120 and ends at level 3
        // with 30.
        const std::vector<std::int32_t> curve = StatusCalculate::GetRequireExpList(maxLevel, baseExp);
        while (level < maxLevel) {
            // A level outside the curve costs nothing, which keeps the index in range and lets the
            // loop go on towards the cap.
            const std::int64_t next =
                level >= 0 && level < static_cast<std::int64_t>(curve.size()) ? curve[static_cast<std::size_t>(level)] : 0;
            if (experience < next) break;
            experience -= next;
            ++level;
        }
    }
    // Numbers are written back as decimal strings, as everywhere in these rows.
    row["level"] = std::to_string(level);
    row["experience"] = std::to_string(experience);
}

/// Whether the base selection would offer the base: a character below its maximum level, a stone whose
/// skill is below its maximum, an equipment below its maximum level or skill level. A base the tables
/// lack fails later, naming its master.
bool CanGrow(Kind kind, const json& base, std::int64_t masterId, const EnhancementTables& tables) {
    switch (kind) {
        case Kind::Character: {
            const auto master = tables.Character(masterId);
            return !master || AmountOf(base, "level") < master->maxLevel;
        }
        case Kind::ElementStone: {
            const auto master = tables.Stone(masterId);
            return !master || AmountOf(base, "skill_active_level") < master->skillMaxLevel;
        }
        case Kind::Equipment: {
            const auto master = tables.Equipment(masterId);
            // Either one below its maximum is enough, so a piece at full level can still be fed
            // for its skill.
            return !master || AmountOf(base, "level") < master->maxLevel || AmountOf(base, "skill_passive_level") < master->skillMaxLevel;
        }
    }
    return false;
}

// Raises by one level at most, however far the chance exceeds 100, and tells whether it did.
bool RaiseSkill(json& row, const char* field, std::int32_t maxLevel) {
    const std::int64_t level = AmountOf(row, field);
    if (level >= maxLevel) return false;
    row[field] = std::to_string(level + 1);
    return true;
}

}  // namespace

bool EnhancementRules::Serves(std::string_view path) { return CallOf(path).has_value(); }

engine::Result<json> EnhancementRules::Answer(std::string_view path, std::string_view body, const EnhancementTables& tables,
                                              const EnhancementScript& script, json& state) {
    const auto call = CallOf(path);
    if (!call) return engine::Fail("not an enhancement call: " + std::string(path));
    const std::string name(path);
    // Parsing without exceptions: a broken body gives a value that is not an object, and so fails
    // as a missing 'BaseId' below.
    const json sent = json::parse(body, nullptr, false);
    const auto baseId = sent.is_object() ? WholeNumber(sent.value("BaseId", json())) : std::nullopt;
    if (!baseId) return engine::Fail(name + ": no whole 'BaseId'");
    if (!sent.contains("UserEquipmentIds") || !sent["UserEquipmentIds"].is_array() || sent["UserEquipmentIds"].empty())
        return engine::Fail(name + ": no 'UserEquipmentIds' list");
    std::vector<std::int64_t> ids;
    for (const json& value : sent["UserEquipmentIds"]) {
        const auto id = WholeNumber(value);
        if (!id) return engine::Fail(name + ": 'UserEquipmentIds' holds " + value.dump());
        // A repeated id would count one piece's experience and cost twice, and its second removal
        // would find no row to erase.
        if (std::find(ids.begin(), ids.end(), *id) != ids.end()) return engine::Fail(name + ": material " + std::to_string(*id) + " named twice");
        ids.push_back(*id);
    }
    if (ids.size() > EnhancementRules::MostMaterials)
        return engine::Fail(name + ": " + std::to_string(ids.size()) + " materials, at most " +
                            std::to_string(EnhancementRules::MostMaterials) + " are taken");

    // All changes go to this copy, so the checks further down may fail at any point without
    // undoing anything.
    json changed = state;
    json& data = changed["UserData"];
    if (!data.is_object()) data = json::object();
    json& bases = ListOf(data, call->list);
    // This iterator points into the copy and is used until the base row is copied below; until
    // then no row may be added to or removed from its list.
    const auto base = RowWithId(bases, *baseId);
    if (base == bases.end()) return engine::Fail(name + ": the user owns no " + call->list + " row " + std::to_string(*baseId));
    const std::int64_t masterId = AmountOf(*base, call->master);
    if (!CanGrow(call->kind, *base, masterId, tables))
        return engine::Fail(name + ": " + call->list + " row " + std::to_string(*baseId) + " is at its maximum");

    // For an equipment call this is the same array as the bases.
    json& pieces = ListOf(data, "UserEquipmentList");
    std::vector<Material> materials;
    double cost = 0;
    for (const std::int64_t id : ids) {
        const std::string piece = " equipment " + std::to_string(id);
        // Compared for equipment only: characters and stones are in lists of their own, where an
        // equal id means a different thing.
        if (call->kind == Kind::Equipment && id == *baseId) return engine::Fail(name + ": the base is a material:" + piece);
        const auto owned = RowWithId(pieces, id);
        if (owned == pieces.end()) return engine::Fail(name + ": the user owns no" + piece);
        if (WornInATeam(data, id)) return engine::Fail(name + ": a team wears" + piece);
        if (AmountOf(*owned, "locked") != 0) return engine::Fail(name + ": locked" + piece);
        const auto master = tables.Equipment(AmountOf(*owned, "equipment_id"));
        if (!master) return engine::Fail(name + ": the master lacks" + piece);
        materials.push_back({*master, AmountOf(*owned, "level"), AmountOf(*owned, "combine_cnt")});
        // Each material costs by its own rarity; the base's rarity plays no part in the price.
        cost += tables.ConstantOfRarity("ENHANCEMENT_COST_", master->rarity);
    }

    json& items = ListOf(data, "UserItemList");
    auto held = std::find_if(items.begin(), items.end(), [](const json& row) {
        return row.is_object() && row.contains("item_id") && WholeNumber(row["item_id"]) == GlintItemId;
    });
    // No glint row counts as 0 glint, which is enough only when the price is 0.
    const std::int64_t glint = held == items.end() ? 0 : AmountOf(*held, "number");
    // The fraction is cut once from the sum, not per material.
    const auto price = static_cast<std::int64_t>(cost);
    if (glint < price) return engine::Fail(name + ": " + std::to_string(glint) + " glint, the cost is " + std::to_string(price));

    bool skillRose = false;
    switch (call->kind) {
        case Kind::Character: {
            const auto master = tables.Character(masterId);
            if (!master) return engine::Fail(name + ": the master lacks character " + std::to_string(masterId));
            std::int64_t gained = 0;
            for (const Material& material : materials) gained += GainExp(material, master->attackType, tables);
            // The rarity rate is a percentage: a base of 200 at a rate of 150 gives 300 as the
            // start of the level curve.
            const double baseExp = tables.Constant("ENHANCEMENT_CHARA_BASE_EXP") *
                                   tables.ConstantOfRarity("ENHANCEMENT_RARITY_RATE_", master->rarity) / 100;
            Climb(*base, gained, master->maxLevel, baseExp);
            break;
        }
        // A stone gains no experience; its materials count only towards the skill.
        case Kind::ElementStone: {
            const auto master = tables.Stone(masterId);
            if (!master) return engine::Fail(name + ": the master lacks element stone " + std::to_string(masterId));
            const double rate = tables.ConstantOfRarity("ELEMENTSTONE_SKILL_LEVEL_RATE_", master->rarity);
            double chance = 0;
            // Each chance is cut to one decimal before it is added, so three of 23.33 make 69.9.
            for (const Material& material : materials)
                chance += SuccessProb(material, AmountOf(*base, "skill_active_level"), rate, tables);
            // Below 100 the skill stays as it is unless the script forces the rise; the materials
            // and the glint are spent either way.
            if (chance >= 100 || script.skillRise) skillRose = RaiseSkill(*base, "skill_active_level", master->skillMaxLevel);
            break;
        }
        case Kind::Equipment: {
            const auto master = tables.Equipment(masterId);
            if (!master) return engine::Fail(name + ": the master lacks equipment " + std::to_string(masterId));
            std::int64_t gained = 0;
            for (const Material& material : materials) gained += GainExp(material, master->attackType, tables);
            const double rate = tables.ConstantOfRarity("EQUIPMENT_SKILL_LEVEL_RATE_", master->rarity);
            double chance = 0;
            // Experience and skill chance are both worked out from the same materials, so one call
            // can raise the level and the skill together.
            for (const Material& material : materials)
                chance += SuccessProb(material, AmountOf(*base, "skill_passive_level"), rate, tables);
            const double baseExp = tables.Constant("ENHANCEMENT_EQUIPMENT_BASE_EXP") *
                                   tables.ConstantOfRarity("ENHANCEMENT_RARITY_RATE_", master->rarity) / 100;
            Climb(*base, gained, master->maxLevel, baseExp);
            if (chance >= 100 || script.skillRise) skillRose = RaiseSkill(*base, "skill_passive_level", master->skillMaxLevel);
            break;
        }
    }
    // Copied before the removal below: for equipment the base lies in the list that shrinks, and
    // erasing rows would leave the iterator invalid.
    const json baseRow = *base;

    // Each row is looked up afresh, because every erase moves the rows behind it. The checks above
    // made sure that each id is there.
    for (const std::int64_t id : ids) pieces.erase(RowWithId(pieces, id));
    if (held == items.end()) {
        // The answer names a glint row even when the user had none, so one is made. Adding it can
        // move the array, which is why the iterator is taken again.
        items.push_back({{"id", std::to_string(items.size() + 1)}, {"item_id", std::to_string(GlintItemId)}, {"number", "0"}});
        held = items.end() - 1;
    }
    (*held)["number"] = std::to_string(glint - price);
    // Built while the copy is still in place, since the item row is read through an iterator into
    // it. The great success is only reported: it adds no experience here. "IsSuccess" is false
    // just for a stone whose skill did not rise.
    json answered = {{"UserItem", *held},
                     {call->answer, baseRow},
                     {"Extra",
                      {{"IsGreatSuccess", call->kind != Kind::ElementStone && script.greatSuccess},
                       {"IsSuccess", call->kind != Kind::ElementStone || skillRose}}}};
    state = std::move(changed);
    return answered;
}

}  // namespace devserver
