#pragma once
// The saved sort order and filter of one element stone list.

#include "content/Rarity.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class ElementStoneSortingOrder : int32_t {
    RarityDesc = 0,
    RarityAsc = 1,
    FormationLvDesc = 2,
    FormationLvAsc = 3,
    CreatedTimeDesc = 4,
    CreatedTimeAsc = 5,
};

/// The lists work as those of CharacterSortingOption.
struct ElementStoneSortingOption {
    ElementStoneSortingOrder SortingOrder = ElementStoneSortingOrder::RarityDesc;
    std::optional<std::vector<Rarity>> ExclusionRarity;
    std::optional<std::vector<Attribute>> ExclusionAttributes;

    static ElementStoneSortingOption Defaults();
    friend bool operator==(const ElementStoneSortingOption&, const ElementStoneSortingOption&) = default;
};
