// The filters and orders of the owned lists.

#include "ui/SaveSortingOrder.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "ui/CharacterSortingOption.h"
#include "ui/ElementStoneSortingOption.h"
#include "ui/EquipmentSortingOption.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Says what happens to entries with equal sort keys. OldestFirst puts the lower id first,
// whichever way the key runs. Kept leaves them in the order they arrived in, which lets an earlier
// sort show through.
enum class Ties { OldestFirst, Kept };

/// A record of the input list that passed the filter, with its id and master rarity read once: the
/// sort moves and compares these small entries without going back to the record.
template <typename Record>
struct Ranked {
    // Points at the shared_ptr inside the input list and takes no share itself, so an entry is
    // valid only while that list lives unchanged. Sort copies the pointers out through Records
    // before it returns.
    const std::shared_ptr<Record>* owned = nullptr;
    const Record& record() const { return **owned; }
    int32_t id = 0;
    int32_t rarity = 0;
    // Filled by StableOrder at the start of each sort, so a second sort with another key simply
    // overwrites it.
    int32_t sortKey = 0;
};

// A plain function pointer: lambdas without captures convert to it, which lets the key tables be
// constexpr arrays.
template <typename Record>
using Key = int32_t (*)(const Ranked<Record>&);

template <typename Record>
int32_t RarityKey(const Ranked<Record>& entry) { return entry.rarity; }
template <typename Record>
int32_t IdKey(const Ranked<Record>& entry) { return entry.id; }

/// The keys in the enumerations' order: order 2k sorts by key k descending, 2k + 1 ascending.
constexpr std::array<Key<SaveCharacter>, 6> CharacterKeys{
    RarityKey<SaveCharacter>,
    [](const Ranked<SaveCharacter>& entry) { return entry.record().lv; },
    [](const Ranked<SaveCharacter>& entry) { return entry.record().hp; },
    [](const Ranked<SaveCharacter>& entry) { return entry.record().attack; },
    [](const Ranked<SaveCharacter>& entry) { return entry.record().defense; },
    IdKey<SaveCharacter>,
};
// Valid orders are 0 to 5. Order 3 gives key 3 / 2 = 1, skill_level, and ascending because 3 % 2
// is 1. A key inserted in the middle would shift the meaning of the orders behind it, saved ones
// included.
constexpr std::array<Key<SaveElementStone>, 3> ElementStoneKeys{
    RarityKey<SaveElementStone>,
    [](const Ranked<SaveElementStone>& entry) { return entry.record().skill_level; },
    IdKey<SaveElementStone>,
};
// Valid orders are 0 to 13: order 10 is skill_level descending, order 13 is id ascending.
constexpr std::array<Key<SaveEquipment>, 7> EquipmentKeys{
    RarityKey<SaveEquipment>,
    [](const Ranked<SaveEquipment>& entry) { return entry.record().level; },
    [](const Ranked<SaveEquipment>& entry) { return entry.record().hp; },
    [](const Ranked<SaveEquipment>& entry) { return entry.record().attack; },
    [](const Ranked<SaveEquipment>& entry) { return entry.record().defense; },
    [](const Ranked<SaveEquipment>& entry) { return entry.record().skill_level; },
    IdKey<SaveEquipment>,
};

/// The master row's value; a record without its master row has 0, which no list of the game's
/// values holds.
template <typename Row, typename Value>
Value Of(const Row* master, Value (Row::*property)() const) {
    return master ? (master->*property)() : static_cast<Value>(0);
}

// The option's lists name the values that stay, despite their Exclusion names. No list lets
// everything through, while a list that is present but empty lets nothing through.
template <typename Value>
bool Passes(const std::optional<std::vector<Value>>& passing, Value value) {
    return !passing || std::find(passing->begin(), passing->end(), value) != passing->end();
}

// Gives null for an id without a row. The row stays owned by the table, so the pointer is for use
// during the filtering only.
template <typename Row>
const Row* Find(const MasterData::Map<int32_t, Row>& table, int32_t id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second.get();
}

template <typename Record>
void StableOrder(std::vector<Ranked<Record>>& list, Key<Record> key, bool descending, Ties ties) {
    // The key is read once per entry up front, so the comparisons work on stored numbers instead
    // of calling through the pointer each time.
    for (Ranked<Record>& entry : list) entry.sortKey = key(entry);
    std::stable_sort(list.begin(), list.end(), [=](const Ranked<Record>& a, const Ranked<Record>& b) {
        // Comparing with > and < rather than subtracting cannot overflow, and equal keys never
        // count as less, which stable_sort requires.
        if (a.sortKey != b.sortKey) return descending ? a.sortKey > b.sortKey : a.sortKey < b.sortKey;
        // Example with OldestFirst, descending: (key 10, id 5), (key 10, id 3), (key 20, id 9)
        // become ids 9, 3, 5. With Kept this is false for equal keys, and the stable sort leaves
        // them at 9, 5, 3.
        return ties == Ties::OldestFirst && a.id < b.id;
    });
}

/// An order outside the table leaves the list as it is.
template <typename Record, std::size_t N, typename Order>
void OrderBy(std::vector<Ranked<Record>>& list, Order order, const std::array<Key<Record>, N>& keys, Ties ties) {
    const auto code = static_cast<int32_t>(order);
    // The negative test must come before the division: -1 / 2 is 0 in C++, so without it order -1
    // would sort by the first key.
    if (code < 0 || code >= static_cast<int32_t>(2 * N)) return;
    StableOrder(list, keys[static_cast<std::size_t>(code / 2)], code % 2 == 0, ties);
}

// Copies the shared pointers, not the records: a change made through the returned list changes the
// owned record.
template <typename Record>
SaveData::List<Record> Records(const std::vector<Ranked<Record>>& list) {
    SaveData::List<Record> records;
    records.reserve(list.size());
    for (const Ranked<Record>& entry : list) records.push_back(*entry.owned);
    return records;
}

/// The records whose master row (looked up by the record's master id) passes, with its rarity.
template <typename Record, typename Row, typename Pass>
std::vector<Ranked<Record>> Filtered(const SaveData::List<Record>& list, const MasterData::Map<int32_t, Row>& table,
                                     int32_t Record::*masterId, Pass passes) {
    std::vector<Ranked<Record>> kept;
    kept.reserve(list.size());
    for (const auto& record : list) {
        // The row may be null here and is still handed to the filter, which reads it through Of.
        // The list's own pointers are dereferenced unchecked, so each must hold a record.
        const Row* master = Find(table, (*record).*masterId);
        if (passes(*record, master))
            kept.push_back({&record, record->id, static_cast<int32_t>(Of(master, &Row::rarity))});
    }
    return kept;
}

}  // namespace

SaveData::List<SaveCharacter> SaveSortingOrder::Sort(const SaveData::List<SaveCharacter>& list,
                                                     const CharacterSortingOption& option) const {
    auto kept = Filtered(list, MasterData::charaList(), &SaveCharacter::chara_id,
                         [&](const SaveCharacter& character, const MasterChara* master) {
                             // All four lists must let the character through. The attribute comes
                             // from the owned record, the other three values from the master row,
                             // so a character without a row can still pass an attribute list but
                             // no list of the others.
                             return Passes(option.ExclusionRarity, Of(master, &MasterChara::rarity)) &&
                                    Passes(option.ExclusionAttackTypes, Of(master, &MasterChara::attack_type)) &&
                                    Passes(option.ExclusionAttackRanges, Of(master, &MasterChara::attack_range)) &&
                                    Passes(option.ExclusionAttributes, character.attribute);
                         });
    OrderBy(kept, option.SortingOrder, CharacterKeys, Ties::OldestFirst);
    return Records(kept);
}

SaveData::List<SaveElementStone> SaveSortingOrder::Sort(const SaveData::List<SaveElementStone>& list,
                                                        const ElementStoneSortingOption& option) const {
    auto kept = Filtered(list, MasterData::elementStoneList(), &SaveElementStone::element_stone_id,
                         [&](const SaveElementStone&, const MasterElementStone* master) {
                             // Unlike a character's, a stone's attribute comes from the master
                             // row, so a stone without a row fails either list when it is present.
                             return Passes(option.ExclusionRarity, Of(master, &MasterElementStone::rarity)) &&
                                    Passes(option.ExclusionAttributes, Of(master, &MasterElementStone::attribute));
                         });
    OrderBy(kept, option.SortingOrder, ElementStoneKeys, Ties::OldestFirst);
    return Records(kept);
}

SaveData::List<SaveEquipment> SaveSortingOrder::Sort(const SaveData::List<SaveEquipment>& list,
                                                     const EquipmentSortingOption& option) const {
    auto kept = Filtered(list, MasterData::equipmentList(), &SaveEquipment::equipment_id,
                         [&](const SaveEquipment&, const MasterEquipment* master) {
                             return Passes(option.ExclusionRarity, Of(master, &MasterEquipment::rarity)) &&
                                    Passes(option.ExclusionAttackTypes, Of(master, &MasterEquipment::attack_type)) &&
                                    Passes(option.ExclusionEquipmentCategories,
                                           Of(master, &MasterEquipment::category_id));
                         });
    // Newest first before the order's own key, which then keeps equal pieces newest first. Filtering
    // first gives the same order over fewer pieces.
    StableOrder(kept, IdKey<SaveEquipment>, true, Ties::Kept);
    // Example for order 2, level descending: ids 1 (level 5), 4 (level 5) and 2 (level 9) stand as
    // 4, 2, 1 after the id sort and as 2, 4, 1 after this one. Ties::OldestFirst here would turn
    // the equal pieces round.
    OrderBy(kept, option.SortingOrder, EquipmentKeys, Ties::Kept);
    return Records(kept);
}
