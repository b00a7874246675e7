// The ledger's rules of growth: an enhancement's glint, its materials used up, the experience and levels
// its base gains and the skill level that rises; an awakening's item and glint, and what it raises.
#include "SoakLedger.h"

#include "SoakWireValues.h"

#include "content/StatusCalculate.h"

#include <algorithm>
#include <cmath>

namespace app_test {
namespace {

using nlohmann::json;

/// The base's experience added, and the levels it passes on the curve of its cap and base experience.
void GrowthClimb(std::int64_t& level, std::int64_t& experience, std::int64_t gained, std::int64_t maxLevel, double baseExp) {
    // Experience is added before the cap is looked at, so a base at its maximum level still
    // gathers it.
    experience += gained;
    if (level >= maxLevel) return;
    const std::vector<std::int32_t> curve = StatusCalculate::GetRequireExpList(static_cast<std::int32_t>(maxLevel), baseExp);
    // The curve's entry at the present level is what the next level costs, and what is left over
    // carries on. With 100 at level 1 and 150 at level 2, a base at level 1 with 30 that gains 240
    // has 270, pays 100 and then 150, and stands at level 3 with 20. The bounds on level keep the
    // index inside the curve.
    while (level < maxLevel && level >= 0 && level < static_cast<std::int64_t>(curve.size()) &&
           experience >= curve[static_cast<std::size_t>(level)]) {
        experience -= curve[static_cast<std::size_t>(level)];
        ++level;
    }
}

}  // namespace

// Each material is charged by its own rarity, whatever the base is. An id without a held piece or
// a master row adds nothing, so this has to be asked while the materials are still in pieces_.
std::int64_t SoakLedger::EnhancementCost(const std::vector<std::int64_t>& materialIds) const {
    std::int64_t cost = 0;
    for (const std::int64_t id : materialIds) {
        const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& held) { return held.id == id; });
        if (const SoakEquipmentRow* master = piece == pieces_.end() ? nullptr : tables_.Equipment(piece->equipmentId))
            cost += static_cast<std::int64_t>(tables_.ConstantOfRarity("ENHANCEMENT_COST_", master->rarity));
    }
    return cost;
}

// The materials and glint are booked first, then the base is looked up and raised, and last the
// glint is compared with the answer. Most objections here let the booking go on; an unknown base
// ends it after the payment.
void SoakLedger::Enhance(const SoakCall& call, const json* payload) {
    const std::int64_t baseId = WireNumber(call.body, "BaseId");
    // A path that is neither of these two enhances a piece of equipment.
    const bool ofCharacter = call.path == "enhancement/character", ofStone = call.path == "enhancement/elementStone";
    std::vector<std::int64_t> materialIds;
    for (const std::int64_t id : WireNumbers(WireList(call.body, "UserEquipmentIds"))) {
        const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& held) { return held.id == id; });
        // The base's id is barred only when the base is a piece, for a character or stone may bear
        // the same number as a piece. An id sent twice must be dropped here: the removal below
        // uses its search result unchecked, and the second search would find nothing.
        if (piece == pieces_.end() || piece->locked || Worn(id) || (!ofCharacter && !ofStone && id == baseId) ||
            std::find(materialIds.begin(), materialIds.end(), id) != materialIds.end()) {
            Object(call, "material " + std::to_string(id) + " is not the player's to use up");
            continue;
        }
        materialIds.push_back(id);
    }
    if (materialIds.empty() || materialIds.size() > 20) Object(call, std::to_string(materialIds.size()) + " materials");
    // The cost is fixed before the removal below, because EnhancementCost finds the materials in
    // pieces_.
    const std::int64_t cost = EnhancementCost(materialIds);
    // Copies are kept because the experience and the skill chance are worked out after the pieces
    // are gone.
    std::vector<Piece> materials;
    for (const std::int64_t id : materialIds) {
        const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& held) { return held.id == id; });
        materials.push_back(*piece);
        pieces_.erase(piece);
    }
    if (Glint() < cost) Object(call, "enhanced for " + std::to_string(cost) + " glint with " + std::to_string(Glint()));
    AddStack(items_, GlintItem, -cost);

    // The experience of the materials, a matching attack type's by its magnification.
    const auto gained = [&](std::int64_t attackType) {
        std::int64_t sum = 0;
        for (const Piece& material : materials)
            if (const SoakEquipmentRow* master = tables_.Equipment(material.equipmentId)) {
                double value = static_cast<double>(master->experience * material.level);
                if (master->attackType == attackType) value = value * (tables_.Constant("TYPE_MATCH_MAGNIFICATION") / 100);
                sum += static_cast<std::int64_t>(std::round(value));
            }
        return sum;
    };
    // The summed chance that the base's skill rises, each material's cut down to one decimal.
    const auto chance = [&](std::int64_t skillLevel, double rate) {
        double sum = 0;
        for (const Piece& material : materials)
            if (const SoakEquipmentRow* master = tables_.Equipment(material.equipmentId)) {
                // A material that was itself combined by alchemy enters with its own rate in place
                // of the full 100.
                const double a = material.combined == 0 ? 100.0 : tables_.Constant("SKILL_LEVEL_RATE_ALCHEMY");
                // The chance shrinks as the skill level grows. At skill level 4, a probability of
                // 33 and a rate of 200, 7 times 33 is 231, which becomes 11.55; an uncombined
                // material then adds 11.5 to the sum.
                double t = static_cast<double>(11 - skillLevel) * static_cast<double>(master->skillProbability);
                t = t / 10 / rate * 100;
                t = a * t / 100 * 10;
                // The value was multiplied by ten above, so cutting it to a whole number and
                // dividing again leaves one decimal. The cut is made for each material; cutting
                // the sum once could give a higher chance.
                sum += std::floor(t) / 10;
            }
        return sum;
    };
    const json extra = payload ? WireObject(*payload, "Extra") : json::object();
    // The skill's rise is the server's to choose past the chance, as its answer says: a stone's by
    // `IsSuccess`, a piece's by its answered skill level. Without an answer it rises at 100.
    const auto rises = [&](std::int64_t skillLevel, double rate) {
        // With several materials the sum may pass 100, which still means one level.
        const bool predicted = chance(skillLevel, rate) >= 100;
        if (!payload) return predicted;
        // The given skill level must be the one before the rise, as a piece's answer counts as
        // risen when its level is higher than that.
        const bool answered = ofStone ? extra.value("IsSuccess", false)
                                      : WireNumber(WireObject(*payload, "UserEquipment"), "skill_passive_level") > skillLevel;
        // The check goes one way: a rise answered below 100 is luck and is accepted, while a
        // missing rise at 100 or more is objected to.
        if (predicted && !answered) Object(call, "a sure skill rise answered as none");
        return answered;
    };
    // A character gains experience alone; the skill rule is not asked for it.
    if (ofCharacter) {
        const auto base = std::find_if(characters_.begin(), characters_.end(), [&](const Character& held) { return held.id == baseId; });
        const SoakCharacterRow* master = base == characters_.end() ? nullptr : tables_.Character(base->charaId);
        if (!master) {
            Object(call, "no character " + std::to_string(baseId) + " to enhance");
            return;
        }
        if (base->level >= master->maxLevel) Object(call, "a character at its maximum level enhanced");
        // The base experience is the constant scaled by the rarity's rate in percent: 100 at a
        // rate of 120 gives 120 to build the curve from.
        GrowthClimb(base->level, base->experience, gained(master->attackType), master->maxLevel,
                    tables_.Constant("ENHANCEMENT_CHARA_BASE_EXP") * tables_.ConstantOfRarity("ENHANCEMENT_RARITY_RATE_", master->rarity) / 100);
    } else if (ofStone) {
        const auto base = std::find_if(stones_.begin(), stones_.end(), [&](const Stone& held) { return held.id == baseId; });
        const SoakStoneRow* master = base == stones_.end() ? nullptr : tables_.Stone(base->stoneId);
        if (!master) {
            Object(call, "no element stone " + std::to_string(baseId) + " to enhance");
            return;
        }
        if (base->skillLevel >= master->skillMaxLevel) Object(call, "a stone at its maximum skill level enhanced");
        // A stone takes no experience from its materials; its skill level is all that can change,
        // and it stays within its maximum.
        if (rises(base->skillLevel, tables_.ConstantOfRarity("ELEMENTSTONE_SKILL_LEVEL_RATE_", master->rarity)))
            base->skillLevel = std::min(base->skillLevel + 1, master->skillMaxLevel);
    } else {
        // The base is searched for only now because removing the materials from pieces_ may have
        // moved it, and an iterator taken earlier would no longer hold.
        const auto base = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& held) { return held.id == baseId; });
        const SoakEquipmentRow* master = base == pieces_.end() ? nullptr : tables_.Equipment(base->equipmentId);
        if (!master) {
            Object(call, "no piece " + std::to_string(baseId) + " to enhance");
            return;
        }
        // One maximum alone is no objection, for a piece at its highest level can still raise its
        // skill, and the other way round.
        if (base->level >= master->maxLevel && base->skillLevel >= master->skillMaxLevel) Object(call, "a piece at both maxima enhanced");
        const std::int64_t skillLevel = base->skillLevel;
        GrowthClimb(base->level, base->experience, gained(master->attackType), master->maxLevel,
                    tables_.Constant("ENHANCEMENT_EQUIPMENT_BASE_EXP") * tables_.ConstantOfRarity("ENHANCEMENT_RARITY_RATE_", master->rarity) / 100);
        if (rises(skillLevel, tables_.ConstantOfRarity("EQUIPMENT_SKILL_LEVEL_RATE_", master->rarity)))
            base->skillLevel = std::min(skillLevel + 1, master->skillMaxLevel);
    }
    // This compares the glint after the cost was taken.
    if (payload && WireNumber(WireObject(*payload, "UserItem"), "number") != Glint())
        Object(call, "glint answered as " + WireObject(*payload, "UserItem").dump() + ", the ledger holds " + std::to_string(Glint()));
}

// The entries are alternatives, not a sum: Awaken pays with the one item the call names. A
// masterId without a row gives rarity 0 and so an empty map, which no item can pay.
std::map<std::int64_t, std::int64_t> SoakLedger::AwakeningItems(bool character, std::int64_t masterId) const {
    // The base's own item once; else the common items of the rarities up to its own (a character's
    // from SR), each the more of them the further below the base's rarity it lies.
    const std::int64_t own = character ? (tables_.Character(masterId) ? tables_.Character(masterId)->ownAwakeningItem : 0)
                                       : (tables_.Stone(masterId) ? tables_.Stone(masterId)->ownAwakeningItem : 0);
    const std::int64_t rarity = character ? (tables_.Character(masterId) ? tables_.Character(masterId)->rarity : 0)
                                          : (tables_.Stone(masterId) ? tables_.Stone(masterId)->rarity : 0);
    if (own != 0) return {{own, 1}};
    std::map<std::int64_t, std::int64_t> items;
    const std::int64_t firstItem = character ? 7 : 11;
    // A character of rarity 4 may use item 8, 9 or 10, with the numbers of the constants ending in
    // 2, 1 and 0. A stone of rarity 3 may use 11, 12 or 13, again with 2, 1 and 0. A rarity above
    // 4 gives no common item.
    for (std::int64_t itemRarity = character ? 2 : 1; itemRarity <= rarity && rarity <= 4; ++itemRarity)
        items[firstItem + itemRarity - 1] =
            static_cast<std::int64_t>(tables_.Constant("AWAKENING_ITEM_REQUIRE_NUMBER_" + std::to_string(rarity - itemRarity)));
    return items;
}

// Characters and stones share the payment, so the lookup leaves a pointer to the awakening count
// and the master's id for the steps after it. The pointers stay good because neither characters_
// nor stones_ gains or loses an entry before they are used.
void SoakLedger::Awaken(const SoakCall& call, const json* payload) {
    const bool character = call.path == "awakening/character";
    const std::int64_t baseId = WireNumber(call.body, "BaseId"), itemId = WireNumber(call.body, "ItemId");
    std::int64_t* awakening = nullptr;
    std::int64_t masterId = 0;
    Stone* stone = nullptr;
    if (character) {
        const auto base = std::find_if(characters_.begin(), characters_.end(), [&](const Character& held) { return held.id == baseId; });
        if (base != characters_.end()) awakening = &base->awakening, masterId = base->charaId;
    } else {
        const auto base = std::find_if(stones_.begin(), stones_.end(), [&](const Stone& held) { return held.id == baseId; });
        if (base != stones_.end()) awakening = &base->awakening, masterId = base->stoneId, stone = &*base;
    }
    if (!awakening) {
        Object(call, "no base " + std::to_string(baseId) + " to awaken");
        return;
    }
    // This objection does not stop the booking, unlike an unknown base or an item that does not
    // pay.
    if (*awakening >= 4) Object(call, "a base at its last awakening awakened");
    const auto items = AwakeningItems(character, masterId);
    const auto item = items.find(itemId);
    // Leaving here keeps the ledger unchanged. It also covers a base without a master row, whose
    // map is empty, so the rarity below can be read without a null check.
    if (item == items.end() || ItemCount(itemId) < item->second) {
        Object(call, "item " + std::to_string(itemId) + " does not pay for the awakening");
        return;
    }
    const std::int64_t rarity = character ? tables_.Character(masterId)->rarity : tables_.Stone(masterId)->rarity;
    const auto price = static_cast<std::int64_t>(tables_.ConstantOfRarity("AWAKENING_COST_", rarity));
    // Too little glint is objected to, yet the item and the price are still taken and the
    // awakening counted.
    if (Glint() < price) Object(call, "awakened for " + std::to_string(price) + " glint with " + std::to_string(Glint()));
    AddStack(items_, itemId, -item->second);
    AddStack(items_, GlintItem, -price);
    // The count rises before the passives are chosen, since they follow the new grade.
    ++*awakening;
    if (stone) {
        // The stone's passive skills of its grade.
        const std::vector<std::int64_t>& passives = tables_.Stone(masterId)->passives;
        // A stone with fewer passives than the grades ask for gets 0 in the place that is missing.
        const auto passive = [&](std::size_t index) { return index < passives.size() ? passives[index] : 0; };
        // Grade 2 opens the second place and grade 3 the third, while grade 4 exchanges the first
        // passive for the fourth. With passives A, B, C and D, grade 1 gives A, 0, 0; grade 2
        // gives A, B, 0; grade 3 gives A, B, C; grade 4 gives D, B, C.
        stone->passives = {*awakening >= 4 ? passive(3) : passive(0), *awakening >= 2 ? passive(1) : 0, *awakening >= 3 ? passive(2) : 0};
    }
    // The rows are compared after both payments, so an answered count must already lack the item
    // and the glint spent.
    if (payload)
        for (const json& row : WireList(*payload, "UserItemList"))
            if (WireNumber(row, "number") != ItemCount(WireNumber(row, "item_id")))
                Object(call, "item answered as " + row.dump() + ", the ledger holds " + std::to_string(ItemCount(WireNumber(row, "item_id"))));
}

}  // namespace app_test
