/*
 * Derives passive sums, card stats and the force rating from saved records and their master rows,
 * storing nothing. For a card stat, passive rows are gathered from the party slots, filtered by
 * effect type and condition, summed, and applied as a multiplier to the character's stat plus its
 * worn equipment. The force rating takes a separate path: it weighs the plain stats by rarity,
 * skill and awakening rates and reads no passive values. Both find a character's slot by object
 * identity, so the character passed in must be the very object the slots return.
 */
#include "state/possession/PossessionStatusCalculate.h"

#include "content/MasterChara.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "content/MasterOriginalSkillPassive.h"
#include "content/StatusCalculate.h"
#include "state/SaturatedInt.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using PassiveRows = PossessionStatusCalculate::PassiveRows;
using Slots = PossessionStatusCalculate::Slots;

// Selects one of three parallel stats, so that the card formula is written once in
// ReflectionBasePassive.
enum class Stat { Hp, Attack, Defense };

int32_t PassiveSum(const SaveCharacter& character, const PassiveRows& rows, std::initializer_list<EffectType> codes) {
    int64_t sum = 0;
    for (const auto& row : rows) {
        if (!row || std::find(codes.begin(), codes.end(), row->effect_type()) == codes.end()) continue;
        if (!PossessionStatusCalculate::CheckPassiveSpecialCondition(*row, character)) continue;
        // Truncation happens per row, before adding: two rows of 0.6 give 0, not 1, and two of 1.9
        // give 2. Down rows are added like up rows, so the sign of the stored value decides
        // whether they lower the sum.
        sum += SaturatedInt::Truncated(row->effect_value());
    }
    return SaturatedInt::From(sum);
}

int32_t PassiveSum(Stat stat, const SaveCharacter& character, const PassiveRows& rows) {
    switch (stat) {
    case Stat::Hp: return PossessionStatusCalculate::GetSumHp(character, rows);
    case Stat::Attack: return PossessionStatusCalculate::GetSumAttack(character, rows);
    case Stat::Defense: return PossessionStatusCalculate::GetSumDeffense(character, rows);
    }
    // Reached only with a value outside the enum; the switch covers every named stat.
    return 0;
}

/// The stat of a character or a piece of equipment.
template <typename Record>
int32_t StatOf(Stat stat, const Record& record) {
    switch (stat) {
    case Stat::Hp: return record.hp;
    case Stat::Attack: return record.attack;
    case Stat::Defense: return record.defense;
    }
    return 0;
}

// With matching attack types an equipment stat of 200 counts as 220, otherwise as 200. The
// character's own stats never pass through here.
int32_t WornStat(const SaveCharacter& character, const SaveEquipment& equipment, int32_t stat) {
    return StatusCalculate::StatAtAttackType(stat, character.MasterChara().attack_type(),
                                             equipment.MasterEquipment().attack_type());
}

// Equipment positions count from 1. An empty position comes back as null, so callers test each
// piece.
std::array<std::shared_ptr<SaveEquipment>, 3> EquipmentOf(const SaveParty& slot) {
    return {slot.GetEquipment(1), slot.GetEquipment(2), slot.GetEquipment(3)};
}

/// The stone's passives 1 to 3 that are there.
std::vector<std::shared_ptr<const MasterElementSkillPassive>> PassivesOf(const SaveElementStone& stone) {
    std::vector<std::shared_ptr<const MasterElementSkillPassive>> passives;
    // The loop variable is a copy of the list's const element, which is what allows it to be moved
    // on.
    for (auto passive : {stone.Pssive1(), stone.Pssive2(), stone.Pssive3()})
        if (passive) passives.push_back(std::move(passive));
    return passives;
}

// A template because equipment passives and stone passives are separate types that both offer
// MasterOriginalSkillPassiveList.
template <typename Skill>
void AppendRowsOfRange(const Skill& skill, RangeType range, PassiveRows& rows) {
    const PassiveRows all = skill.MasterOriginalSkillPassiveList();
    std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
                 [range](const auto& row) { return row->range_type() == range; });
}

/// The rows of the range of the slot's equipment 1 to 3, then of its stone's passives.
void AppendSlotRows(const SaveParty& slot, RangeType range, PassiveRows& rows) {
    for (const auto& piece : EquipmentOf(slot)) {
        // A piece may have no passive at all, which leaves this null and adds no rows.
        const MasterEquipmentSkillPassive* passive = piece ? piece->MasterBuff() : nullptr;
        if (passive) AppendRowsOfRange(*passive, range, rows);
    }
    if (const auto stone = slot.GetElementStone())
        for (const auto& passive : PassivesOf(*stone)) AppendRowsOfRange(*passive, range, rows);
}

// Compares addresses, not ids: a second object with the same id is not a match.
bool Holds(const SaveParty* slot, const SaveCharacter& character) {
    return slot && slot->GetCharacter().get() == &character;
}

// Example: attack 1000 with a same-type weapon of 200 gives a base of 1220; passives summing to 1
// make the multiplier 2, so the card shows 2440.
int32_t ReflectionBasePassive(Stat stat, const SaveCharacter& character, const Slots& slots) {
    int64_t base = StatOf(stat, character);
    // Party-wide passives are counted once, outside the slot loop, and apply even if no slot holds
    // the character.
    int64_t passives = PassiveSum(stat, character, PossessionStatusCalculate::GetAllPartyPassive(slots));
    for (const auto& slot : slots) {
        // The loop does not stop at the first match: each slot holding the character adds its
        // equipment and own-range passives. GetCharaForce, by contrast, uses the first slot alone.
        if (!Holds(slot.get(), character)) continue;
        for (const auto& piece : EquipmentOf(*slot))
            if (piece) base += WornStat(character, *piece, StatOf(stat, *piece));
        PassiveRows own;
        // Only own-range rows are taken here. The party-wide rows of this slot are already in the
        // sum above, so no row counts twice.
        AppendSlotRows(*slot, RangeType::Own, own);
        passives += PassiveSum(stat, character, own);
    }
    // A passive sum of 1 adds a full 100 percent, and a sum of -1 brings the stat to 0.
    const float multiplier = 1.0f + static_cast<float>(passives);
    // The product is computed in float, which holds whole numbers exactly only up to 16777216;
    // larger results may be rounded.
    return SaturatedInt::Truncated(multiplier * static_cast<float>(base));
}

/// How many members the stone's change-main share counts: every member and the owner once more, or,
/// when its first row carries a condition, those of the stone's attribute and the owner once more if
/// it is one of them.
int64_t ChangeMainCount(const SaveCharacter& character, const MasterElementStone& stone, const Slots& slots) {
    const PassiveRows rows = stone.ChangeMainSkillPassive().MasterOriginalSkillPassiveList();
    // Only the presence of a first condition on the first row matters; its kind and value are not
    // read. The empty test must come first, as front() needs an element.
    const bool conditioned = !rows.empty() && rows.front()->special_condition_00() != SpecialCondition::None;
    // Example: in a full party of four, two members including the owner share the stone's
    // attribute. A conditioned stone counts 2 + 1 = 3, an unconditioned one 4 + 1 = 5.
    int64_t count = 0;
    for (const auto& slot : slots) {
        const auto member = slot ? slot->GetCharacter() : nullptr;
        if (member && (!conditioned || member->attribute == stone.attribute())) ++count;
    }
    if (!conditioned || character.attribute == stone.attribute()) ++count;
    return count;
}

}  // namespace

// The shared card formula comes back through this sum and its two siblings, so a change to the
// effect types here also changes the card stat.
int32_t PossessionStatusCalculate::GetSumAttack(const SaveCharacter& character, const PassiveRows& rows) {
    return PassiveSum(character, rows, {EffectType::ATK_UP, EffectType::ATK_DOWN});
}

int32_t PossessionStatusCalculate::GetSumDeffense(const SaveCharacter& character, const PassiveRows& rows) {
    return PassiveSum(character, rows, {EffectType::DEF_UP, EffectType::DEF_DOWN});
}

int32_t PossessionStatusCalculate::GetSumHp(const SaveCharacter& character, const PassiveRows& rows) {
    return PassiveSum(character, rows, {EffectType::MAX_HP_UP, EffectType::MAX_HP_DOWN});
}

// Evaluation stops at the first condition that fails. Unused conditions pass, so a row without
// conditions applies to every character.
bool PossessionStatusCalculate::CheckPassiveSpecialCondition(const MasterOriginalSkillPassive& row,
                                                             const SaveCharacter& character) {
    return CheckSpetialCondition(row.special_condition_00(), row.special_condition_00_value(), character) &&
           CheckSpetialCondition(row.special_condition_01(), row.special_condition_01_value(), character) &&
           CheckSpetialCondition(row.special_condition_02(), row.special_condition_02_value(), character) &&
           CheckSpetialCondition(row.special_condition_03(), row.special_condition_03_value(), character);
}

bool PossessionStatusCalculate::CheckSpetialCondition(SpecialCondition condition, float value,
                                                      const SaveCharacter& character) {
    if (condition != SpecialCondition::TargetAttribute) return true;
    // Adding 0.5 absorbs float error: 2.9999 becomes 3.4999 and truncates to 3, where plain
    // truncation would give 2.
    return static_cast<int32_t>(character.attribute) == SaturatedInt::Truncated(value + 0.5f);
}

// Conditions are not tested here, since they depend on the receiving character; PassiveSum tests
// them later.
PassiveRows PossessionStatusCalculate::GetAllPartyPassive(const Slots& slots) {
    PassiveRows rows;
    for (const auto& slot : slots)
        if (slot && slot->GetCharacter()) AppendSlotRows(*slot, RangeType::AllFriends, rows);
    return rows;
}

int32_t PossessionStatusCalculate::GetCharaAttackReflectionBasePassive(const SaveCharacter& character,
                                                                       const Slots& slots) {
    return ReflectionBasePassive(Stat::Attack, character, slots);
}

int32_t PossessionStatusCalculate::GetCharaHpReflectionBasePassive(const SaveCharacter& character, const Slots& slots) {
    return ReflectionBasePassive(Stat::Hp, character, slots);
}

int32_t PossessionStatusCalculate::GetCharaDeffenseReflectionBasePassive(const SaveCharacter& character,
                                                                         const Slots& slots) {
    return ReflectionBasePassive(Stat::Defense, character, slots);
}

int32_t PossessionStatusCalculate::GetCharaForce(const SaveCharacter& character, const Slots& slots) {
    const int64_t sum = int64_t{character.hp} + character.attack + character.defense;
    // Rates are percentages: a stat sum of 3000 at a rarity rate of 150 gives 4500.
    int64_t force = StatusCalculate::RarityRate(character.MasterChara().rarity()) * sum / 100;
    const auto slot =
        std::find_if(slots.begin(), slots.end(), [&](const auto& entry) { return Holds(entry.get(), character); });
    // A character in no slot is rated on its own stats alone, 4500 / 4 = 1125 in that example.
    if (slot == slots.end()) return SaturatedInt::From(force / 4);

    if (const auto stone = (*slot)->GetElementStone()) {
        if (const auto master = stone->MasterElementStone()) {
            // The rates are added together, not multiplied, before they are applied.
            const int64_t rate = StatusCalculate::RarityRate(master->rarity()) +
                                 StatusCalculate::SkillRate(stone->skill_level) +
                                 StatusCalculate::AwakeRate(stone->GetAwakeningCount());
            // The share is truncated to a whole number before the member count multiplies it. With
            // a sum of 3000 and a rate of 120 the share is 3600; a count of 5 adds all 3600, a
            // count of 3 adds 2160.
            force += ChangeMainCount(character, *master, slots) * (sum * rate / 100) / 5;
        }
    }
    for (const auto& piece : EquipmentOf(**slot)) {
        if (!piece) continue;
        // Each stat takes the same-type rate on its own.
        const int64_t stats = int64_t{WornStat(character, *piece, piece->hp)} +
                              WornStat(character, *piece, piece->attack) + WornStat(character, *piece, piece->defense);
        const int64_t rate = StatusCalculate::RarityRate(piece->MasterEquipment().rarity()) +
                             StatusCalculate::SkillRate(piece->skill_level);
        // Worn stats of 400 at a rate of 130 add 520. Each piece is truncated separately.
        force += stats * rate / 100;
    }
    // Dividing the finished total loses a fraction only once here: 4500 + 3600 + 520 = 8620 gives
    // 2155.
    return SaturatedInt::From(force / 4);
}

// Uses the same helper as the card formula, so the value shown for a piece equals what it adds to
// the card's base before passives.
int32_t PossessionStatusCalculate::GetEquipmentHpAtChara(const SaveCharacter& character,
                                                         const SaveEquipment& equipment) {
    return WornStat(character, equipment, equipment.hp);
}

int32_t PossessionStatusCalculate::GetEquipmentAttackAtChara(const SaveCharacter& character,
                                                             const SaveEquipment& equipment) {
    return WornStat(character, equipment, equipment.attack);
}

int32_t PossessionStatusCalculate::GetEquipmentDefenseAtChara(const SaveCharacter& character,
                                                              const SaveEquipment& equipment) {
    return WornStat(character, equipment, equipment.defense);
}
