#pragma once
// The list menus whose sort options are saved, and the three kinds of list they show. The popup
// class SortingOrder names both as its own nested types.

#include <cstdint>

/// Fixed numbers: each names one storage key (SaveSortingOrder). 0 and 1 are the growth screens' own
/// numbers, which the popup resolves by the chosen enhancement to one of 2 to 9.
enum class SortingMenuNumber : int32_t {
    EnhancementBaseSelect = 0,
    EnhancementMaterialSelect = 1,
    EnhancementBaseCharacter = 2,
    EnhancementBaseElementStone = 3,
    EnhancementBaseEquipment = 4,
    // Enhancement materials are always equipment: these three name the kind of the enhanced base.
    EnhancementMaterialCharacter = 5,
    EnhancementMaterialElementStone = 6,
    EnhancementMaterialEquipment = 7,
    AwakeningBaseCharacter = 8,
    AwakeningBaseElementStone = 9,
    AlchemyMaterial = 10,
    PossessionCharacter = 11,
    PossessionElementStone = 12,
    PossessionEquipment = 13,
    PossessionSellEquipment = 14,
    PartyEditCharacter = 15,
    PartyEditElementStone = 16,
    PartyEditEquipment = 17,
};

enum class SortingType : int32_t { Character = 0, ElementStone = 1, Equipment = 2 };
