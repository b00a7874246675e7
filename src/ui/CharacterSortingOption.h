#pragma once
// The saved sort order and filter of one character list.

#include "content/AttackRange.h"
#include "content/AttackType.h"
#include "content/Rarity.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class CharacterSortingOrder : int32_t {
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
    CreatedTimeDesc = 10,
    CreatedTimeAsc = 11,
};

/// Each Exclusion list holds the values that pass: none applies no filter on that property, an empty
/// list lets nothing pass. A constructed record has order 0 and no lists.
struct CharacterSortingOption {
    /// Stored under the key "SortingOrder"; any number, those outside the enumeration included.
    CharacterSortingOrder SortingOrder = CharacterSortingOrder::RarityDesc;
    std::optional<std::vector<Rarity>> ExclusionRarity;
    std::optional<std::vector<AttackType>> ExclusionAttackTypes;
    std::optional<std::vector<AttackRange>> ExclusionAttackRanges;
    std::optional<std::vector<Attribute>> ExclusionAttributes;

    /// What applies while nothing is stored: every value passes (attributes Fire, Water, Wind, Earth),
    /// rarity descending.
    static CharacterSortingOption Defaults();
    friend bool operator==(const CharacterSortingOption&, const CharacterSortingOption&) = default;
};
