/*
 * Holds one sort order and three optional filter lists as a plain value that can be copied and
 * compared.
 */
#pragma once
// The saved sort order and filter of one equipment list.

#include "content/AttackType.h"
#include "content/EquipmentCategory.h"
#include "content/Rarity.h"

#include <cstdint>
#include <optional>
#include <vector>

// Each key has an even value for descending and the next odd one for ascending, such as HpDesc 4
// and HpAsc 5.
enum class EquipmentSortingOrder : int32_t {
    RarityDesc = 0,
    RarityAsc = 1,
    LvDesc = 2,
    LvAsc = 3,
    HpDesc = 4,
    HpAsc = 5,
    AttackDesc = 6,
    AttackAsc = 7,
    DefenseDesc = 8,
    DefenseAsc = 9,
    SkillLvDesc = 10,
    SkillLvAsc = 11,
    CreatedTimeDesc = 12,
    CreatedTimeAsc = 13,
};

/// The lists work as those of CharacterSortingOption.
struct EquipmentSortingOption {
    EquipmentSortingOrder SortingOrder = EquipmentSortingOrder::RarityDesc;
    std::optional<std::vector<Rarity>> ExclusionRarity;
    std::optional<std::vector<AttackType>> ExclusionAttackTypes;
    std::optional<std::vector<EquipmentCategory>> ExclusionEquipmentCategories;

    static EquipmentSortingOption Defaults();
    // Compares lists element by element, so {R, SR} differs from {SR, R}, and an absent list
    // differs from an empty one.
    friend bool operator==(const EquipmentSortingOption&, const EquipmentSortingOption&) = default;
};
