#pragma once
// The on and off state of the sort popup's toggles, one map per filtered property, keyed in the
// order the popup writes its lists in.

#include "content/AttackRange.h"
#include "content/AttackType.h"
#include "content/EquipmentCategory.h"
#include "content/Rarity.h"
#include "ui/CharacterSortingOption.h"
#include "ui/ElementStoneSortingOption.h"
#include "ui/EquipmentSortingOption.h"
#include "ui/extensions/Attribute.h"

#include <tsl/ordered_map.h>

#include <array>

template <typename Value>
using SortFlagMap = tsl::ordered_map<Value, bool>;

/// The key orders. Attributes go Fire, Water, Wind, Earth, as the default lists do.
struct SortFlagKeys {
    static constexpr std::array Rarities{Rarity::R, Rarity::SR, Rarity::UR, Rarity::LE};
    static constexpr std::array AttackTypes{AttackType::Attack, AttackType::Defense, AttackType::Magic,
                                            AttackType::Balance};
    static constexpr std::array AttackRanges{AttackRange::Short, AttackRange::Mid, AttackRange::Long, AttackRange::All};
    static constexpr std::array FourElements{Attribute::Fire, Attribute::Water, Attribute::Wind, Attribute::Earth};
    static constexpr std::array Categories{
        EquipmentCategory::Weapon, EquipmentCategory::Body,  EquipmentCategory::Head,  EquipmentCategory::Foot,
        EquipmentCategory::Arm,    EquipmentCategory::Finger, EquipmentCategory::Wrist, EquipmentCategory::Neck,
        EquipmentCategory::Ear,    EquipmentCategory::Other};
};

/// Built from an option: a value is on when the option's list holds it; a missing list leaves its map
/// all off.
struct CharacterSortFlag {
    explicit CharacterSortFlag(const CharacterSortingOption& option);
    void AllSet(bool flag);
    /// The lists of the values on, in key order.
    CharacterSortingOption Option(CharacterSortingOrder order) const;

    SortFlagMap<Rarity> RarityType;
    SortFlagMap<AttackType> Type;
    SortFlagMap<AttackRange> Range;
    SortFlagMap<Attribute> FourElements;
};

struct ElementStoneSortFlag {
    explicit ElementStoneSortFlag(const ElementStoneSortingOption& option);
    void AllSet(bool flag);
    ElementStoneSortingOption Option(ElementStoneSortingOrder order) const;

    SortFlagMap<Rarity> RarityType;
    SortFlagMap<Attribute> FourElements;
};

struct EquipmentSortFlag {
    explicit EquipmentSortFlag(const EquipmentSortingOption& option);
    void AllSet(bool flag);
    EquipmentSortingOption Option(EquipmentSortingOrder order) const;

    SortFlagMap<Rarity> RarityType;
    SortFlagMap<AttackType> Type;
    SortFlagMap<EquipmentCategory> Category;
};
