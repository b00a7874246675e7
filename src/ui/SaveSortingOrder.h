#pragma once
// The sort options saved per list menu in PlayerCaches, the filter-active test, and the filtered and
// sorted copies of the owned lists that the list screens show.

#include "state/SaveData.h"
#include "ui/SortingMenuNumber.h"

#include <string>

struct CharacterSortingOption;
struct ElementStoneSortingOption;
struct EquipmentSortingOption;

/// SaveData's SortingOrder: the client state lies below the master rows the sorts read, so the one
/// instance lives here and is reached through Instance(). It holds nothing: every read parses the
/// stored text again. Main thread only.
class SaveSortingOrder {
public:
    static SaveSortingOrder& Instance();

    /// New lists of the owned records (SaveData's lists keep their order), filtered and sorted by
    /// the menu's option.
    SaveData::List<SaveCharacter> GetSortedCharacterList(SortingMenuNumber number) const;
    SaveData::List<SaveElementStone> GetSortedElementStoneList(SortingMenuNumber number) const;
    SaveData::List<SaveEquipment> GetSortedEquipmentList(SortingMenuNumber number) const;

    /// Stable sorts. Characters and stones break ties oldest first (id ascending), equipment newest
    /// first. An order outside the enumeration keeps the filtered list in input order (equipment:
    /// newest first). A record whose master row is missing has no rarity, type, range or category, so
    /// any list of those values leaves it out.
    SaveData::List<SaveCharacter> Sort(const SaveData::List<SaveCharacter>& list,
                                       const CharacterSortingOption& option) const;
    SaveData::List<SaveElementStone> Sort(const SaveData::List<SaveElementStone>& list,
                                          const ElementStoneSortingOption& option) const;
    SaveData::List<SaveEquipment> Sort(const SaveData::List<SaveEquipment>& list,
                                       const EquipmentSortingOption& option) const;

    /// The stored option, or the defaults when nothing (or the empty text) is stored. Stored text that
    /// is not such a record reads as the defaults too, logged.
    CharacterSortingOption ReadCharacterSortingOption(SortingMenuNumber number) const;
    ElementStoneSortingOption ReadElementStoneSortingOption(SortingMenuNumber number) const;
    EquipmentSortingOption ReadEquipmentSortingOption(SortingMenuNumber number) const;

    /// Stores the option and saves the store file at once.
    void WriteCharacterSortingOption(const CharacterSortingOption& option, SortingMenuNumber number) const;
    void WriteElementStoneSortingOption(const ElementStoneSortingOption& option, SortingMenuNumber number) const;
    void WriteEquipmentSortingOption(const EquipmentSortingOption& option, SortingMenuNumber number) const;

    /// Whether the saved lists differ, element by element, from the defaults; the order takes no part.
    /// A missing list filters nothing, so it counts as the default.
    bool isCharacterExclusion(SortingMenuNumber number) const;
    bool isElementStoneExclusion(SortingMenuNumber number) const;
    bool isEquipmentExclusion(SortingMenuNumber number) const;

    /// The menu's storage key, or the empty text for a number of another kind.
    static std::string GetCharacterSaveKey(SortingMenuNumber number);
    static std::string GetElementStoneSaveKey(SortingMenuNumber number);
    static std::string GetEquipmentSaveKey(SortingMenuNumber number);

    /// Removes a possession page's option (11 to 13) from memory; the file changes at the next save.
    /// Any other number removes the empty key.
    void DeletePossessionSortingOption(SortingMenuNumber number) const;
};
