/*
 * Turns the lists of a sorting option into maps of on/off flags and back again. Each constructor
 * builds its maps with FlagsOf, AllSet changes the flags in place, and Option collects the values
 * that are on with ValuesOn. The flags don't hold the sorting order, so the caller passes it to
 * Option. A round trip is not exact: a missing list comes back as a present, empty one, and a
 * value outside SortFlagKeys is dropped.
 */
#include "ui/SortFlags.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Goes through the keys, not the list, so the map's insertion order is the key order whatever
// order the list has. With keys R, SR, UR, LE and the list {LE, SR}, the flags are off, on, off,
// on.
template <typename Value, std::size_t N>
SortFlagMap<Value> FlagsOf(const std::array<Value, N>& keys, const std::optional<std::vector<Value>>& on) {
    SortFlagMap<Value> flags;
    // A key that is off still gets an entry, because SetAll only reaches entries that exist.
    // Testing the optional first keeps a missing list from being dereferenced.
    for (const Value key : keys) flags[key] = on && std::find(on->begin(), on->end(), key) != on->end();
    return flags;
}

// Follows the map's insertion order, so a list given as {LE, SR} is returned as {SR, LE}, and a
// value listed twice is returned once.
template <typename Value>
std::vector<Value> ValuesOn(const SortFlagMap<Value>& flags) {
    std::vector<Value> values;
    for (const auto& [value, on] : flags)
        if (on) values.push_back(value);
    return values;
}

// The maps have different key types, so the lambda is generic and the fold calls it once per map.
template <typename... Maps>
void SetAll(bool flag, Maps&... maps) {
    // tsl's iterator hands out the value through value() only.
    const auto set = [flag](auto& map) {
        for (auto entry = map.begin(); entry != map.end(); ++entry) entry.value() = flag;
    };
    (set(maps), ...);
}

}  // namespace

CharacterSortFlag::CharacterSortFlag(const CharacterSortingOption& option)
    : RarityType(FlagsOf(SortFlagKeys::Rarities, option.ExclusionRarity)),
      Type(FlagsOf(SortFlagKeys::AttackTypes, option.ExclusionAttackTypes)),
      Range(FlagsOf(SortFlagKeys::AttackRanges, option.ExclusionAttackRanges)),
      FourElements(FlagsOf(SortFlagKeys::FourElements, option.ExclusionAttributes)) {}

void CharacterSortFlag::AllSet(bool flag) { SetAll(flag, RarityType, Type, Range, FourElements); }

CharacterSortingOption CharacterSortFlag::Option(CharacterSortingOrder order) const {
    CharacterSortingOption option;
    option.SortingOrder = order;
    option.ExclusionRarity = ValuesOn(RarityType);
    option.ExclusionAttackTypes = ValuesOn(Type);
    option.ExclusionAttackRanges = ValuesOn(Range);
    option.ExclusionAttributes = ValuesOn(FourElements);
    return option;
}

ElementStoneSortFlag::ElementStoneSortFlag(const ElementStoneSortingOption& option)
    : RarityType(FlagsOf(SortFlagKeys::Rarities, option.ExclusionRarity)),
      FourElements(FlagsOf(SortFlagKeys::FourElements, option.ExclusionAttributes)) {}

void ElementStoneSortFlag::AllSet(bool flag) { SetAll(flag, RarityType, FourElements); }

ElementStoneSortingOption ElementStoneSortFlag::Option(ElementStoneSortingOrder order) const {
    ElementStoneSortingOption option;
    option.SortingOrder = order;
    option.ExclusionRarity = ValuesOn(RarityType);
    option.ExclusionAttributes = ValuesOn(FourElements);
    return option;
}

EquipmentSortFlag::EquipmentSortFlag(const EquipmentSortingOption& option)
    : RarityType(FlagsOf(SortFlagKeys::Rarities, option.ExclusionRarity)),
      Type(FlagsOf(SortFlagKeys::AttackTypes, option.ExclusionAttackTypes)),
      Category(FlagsOf(SortFlagKeys::Categories, option.ExclusionEquipmentCategories)) {}

void EquipmentSortFlag::AllSet(bool flag) { SetAll(flag, RarityType, Type, Category); }

EquipmentSortingOption EquipmentSortFlag::Option(EquipmentSortingOrder order) const {
    EquipmentSortingOption option;
    option.SortingOrder = order;
    option.ExclusionRarity = ValuesOn(RarityType);
    option.ExclusionAttackTypes = ValuesOn(Type);
    option.ExclusionEquipmentCategories = ValuesOn(Category);
    return option;
}
