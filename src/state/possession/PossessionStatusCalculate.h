#pragma once
// The growth and display formulas over the saved records: passive sums and their conditions, the
// passives a party shares, the stats a character's card shows with them, the force rating (the party
// power) and an equipment's stats as a character wears it.

#include "content/MasterData.h"
#include "content/SpecialCondition.h"
#include "state/SaveData.h"

#include <cstdint>

class MasterOriginalSkillPassive;
class SaveCharacter;
class SaveEquipment;
class SaveParty;

/// Integer arithmetic multiplies first and divides last, in 64 bits, saturated to the int range. The
/// master rows the records name must be there: a missing one throws std::out_of_range.
class PossessionStatusCalculate {
public:
    using PassiveRows = MasterData::List<MasterOriginalSkillPassive>;
    /// A party's member slots in party order; a null entry or a slot without a character is empty.
    using Slots = SaveData::List<SaveParty>;

    /// The effect values of the attack (defence, hit-point) rows, up and down, whose conditions hold for
    /// the character, each truncated to a whole number first: a value below 1 in size adds nothing.
    static int32_t GetSumAttack(const SaveCharacter& character, const PassiveRows& rows);
    static int32_t GetSumDeffense(const SaveCharacter& character, const PassiveRows& rows);
    static int32_t GetSumHp(const SaveCharacter& character, const PassiveRows& rows);
    /// Whether the row's four conditions hold for the character, tested in order.
    static bool CheckPassiveSpecialCondition(const MasterOriginalSkillPassive& row, const SaveCharacter& character);
    /// TargetAttribute: the character's attribute is the value + 0.5 truncated. Every other condition
    /// holds.
    static bool CheckSpetialCondition(SpecialCondition condition, float value, const SaveCharacter& character);
    /// The party-wide rows of every filled slot: its equipment 1 to 3, then its stone's passives 1 to 3.
    static PassiveRows GetAllPartyPassive(const Slots& slots);

    /// The stat with the equipment of the character's slots (at 110 percent on its attack type), times
    /// 1 + the whole-number passives of the party and of the character's own equipment and stone.
    static int32_t GetCharaAttackReflectionBasePassive(const SaveCharacter& character, const Slots& slots);
    static int32_t GetCharaHpReflectionBasePassive(const SaveCharacter& character, const Slots& slots);
    static int32_t GetCharaDeffenseReflectionBasePassive(const SaveCharacter& character, const Slots& slots);

    /// The character's share of the party power: its stats by rarity, its stone's change-main share
    /// for the members it reaches and its equipment by rarity and skill level, divided by 4. Its stone
    /// and equipment are those of the first slot holding it.
    static int32_t GetCharaForce(const SaveCharacter& character, const Slots& slots);

    /// The stat, at 110 percent when the character's attack type is the equipment's.
    static int32_t GetEquipmentHpAtChara(const SaveCharacter& character, const SaveEquipment& equipment);
    static int32_t GetEquipmentAttackAtChara(const SaveCharacter& character, const SaveEquipment& equipment);
    static int32_t GetEquipmentDefenseAtChara(const SaveCharacter& character, const SaveEquipment& equipment);
};
