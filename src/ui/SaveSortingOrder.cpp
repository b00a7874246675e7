/*
 * Turns a menu number into a storage key and, through that key, reads, writes, deletes and tests
 * the sort option kept as text in PlayerCaches. The read and write methods only pick the key table
 * and log prefix of their kind; the templates ReadOption and WriteOption do the work. The sorted
 * lists and the exclusion tests both start with such a read, so missing or unreadable text reaches
 * them as the defaults. No option is held between calls, so a written one counts from the next
 * read on.
 */
#include "ui/SaveSortingOrder.h"

#include "engine/Log.h"
#include "shell/TalvaneDebug.h"
#include "state/PlayerCaches.h"
#include "ui/CharacterSortingOption.h"
#include "ui/ElementStoneSortingOption.h"
#include "ui/EquipmentSortingOption.h"
#include "ui/SortingOptionJson.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

using Menu = SortingMenuNumber;
using KeyEntry = std::pair<Menu, std::string_view>;

// These texts are the names under which options already lie in the store. Changing one makes the
// option saved under the old text unreachable, and that menu falls back to the defaults.
constexpr std::array CharacterSaveKeys{
    KeyEntry{Menu::EnhancementBaseCharacter, "EnhancementBaseCharacterSortingOption"},
    KeyEntry{Menu::AwakeningBaseCharacter, "AwakeningBaseCharacterSortingOption"},
    KeyEntry{Menu::PossessionCharacter, "PossessionCharacterSortingOption"},
    KeyEntry{Menu::PartyEditCharacter, "PartyEditCharacterSortingOption"},
};
constexpr std::array ElementStoneSaveKeys{
    KeyEntry{Menu::EnhancementBaseElementStone, "EnhancementBaseElementStoneSortingOption"},
    KeyEntry{Menu::AwakeningBaseElementStone, "AwakeningBaseElementStoneSortingOption"},
    KeyEntry{Menu::PossessionElementStone, "PossessionElementStoneSortingOption"},
    KeyEntry{Menu::PartyEditElementStone, "PartyEditElementStoneSortingOption"},
};
// The table follows the kind of option, not the menu's name: EnhancementMaterialCharacter and
// EnhancementMaterialElementStone stand here, so GetEquipmentSaveKey finds them while the
// character and stone getters return the empty text for them.
constexpr std::array EquipmentSaveKeys{
    KeyEntry{Menu::EnhancementBaseEquipment, "EnhancementBaseEquipmentSortingOption"},
    KeyEntry{Menu::EnhancementMaterialCharacter, "EnhancementMaterialCharacterSortingOption"},
    KeyEntry{Menu::EnhancementMaterialElementStone, "EnhancementMaterialElementStoneSortingOption"},
    KeyEntry{Menu::EnhancementMaterialEquipment, "EnhancementMaterialEquipmentSortingOption"},
    KeyEntry{Menu::AlchemyMaterial, "AlchemyMaterialSortingOption"},
    KeyEntry{Menu::PossessionEquipment, "PossessionEquipmentSortingOption"},
    KeyEntry{Menu::PossessionSellEquipment, "PossessionSellEquipmentSortingOption"},
    KeyEntry{Menu::PartyEditEquipment, "PartyEditEquipmentSortingOption"},
};

// Scans the table from the front, so the first entry would win if a menu stood in it twice. N is
// deduced, which lets one function serve tables of four and eight entries; a new entry needs no
// other change here.
template <std::size_t N>
std::string KeyOf(const std::array<KeyEntry, N>& keys, Menu number) {
    const auto found =
        std::find_if(keys.begin(), keys.end(), [number](const KeyEntry& entry) { return entry.first == number; });
    return found == keys.end() ? std::string() : std::string(found->second);
}

void LogStandard(std::string_view prefix, std::string_view text) {
    TalvaneDebug::Log(std::string(prefix) + std::string(text), TalvaneDebug::LogTarget::Standard);
}

// Needs Option::Defaults() and a SortingOptionJson::Read for the type. Each call logs what it
// found, so the exclusion tests and sorted lists, which read through here, write a log line as
// well.
template <typename Option>
Option ReadOption(const std::string& key, std::string_view prefix) {
    // With the empty text as the fallback, a key that was never stored and one stored empty take
    // the same branch below.
    const std::string text = PlayerCaches::GetString(key, "");
    if (text.empty()) {
        LogStandard(prefix, "Nothing");
        return Option::Defaults();
    }
    LogStandard(prefix, text);
    auto parsed = SortingOptionJson::Read<Option>(text);
    // The result is moved from as it is not used again, which spares copying the option's lists.
    if (parsed) return std::move(parsed).Value();
    // The unreadable text is not removed or replaced here: it stays in the cache, and the warning
    // returns at each read, until the option is written or its key deleted.
    engine::Log(engine::LogLevel::Warning, std::string(prefix) + parsed.Error() + "; the defaults apply");
    return Option::Defaults();
}

template <typename Option>
void WriteOption(const Option& option, const std::string& key, std::string_view prefix) {
    const std::string text = SortingOptionJson::Write(option);
    LogStandard(prefix, text);
    // SetString has to come before Save, since Save is what puts the new text into the file.
    PlayerCaches::SetString(key, text);
    PlayerCaches::Save();
}

/// A missing list filters nothing, as the full default list does.
template <typename Value>
bool Differs(const std::optional<std::vector<Value>>& saved, const std::optional<std::vector<Value>>& defaults) {
    // The first test makes a missing saved list count as no difference, even where the defaults
    // hold a list. After that the vectors are compared in order: saved {1, 2} against defaults {1,
    // 2, 3} differs, and so does {2, 1} against {1, 2}.
    return saved && saved != defaults;
}

constexpr std::string_view CharacterPrefix = "Character Sorting Option: ";
constexpr std::string_view ElementStonePrefix = "Element Stone Sorting Option: ";
constexpr std::string_view EquipmentPrefix = "Equipment Sorting Option: ";

}  // namespace

SaveSortingOrder& SaveSortingOrder::Instance() {
    static SaveSortingOrder instance;
    return instance;
}

std::string SaveSortingOrder::GetCharacterSaveKey(SortingMenuNumber number) { return KeyOf(CharacterSaveKeys, number); }

std::string SaveSortingOrder::GetElementStoneSaveKey(SortingMenuNumber number) {
    return KeyOf(ElementStoneSaveKeys, number);
}

std::string SaveSortingOrder::GetEquipmentSaveKey(SortingMenuNumber number) { return KeyOf(EquipmentSaveKeys, number); }

CharacterSortingOption SaveSortingOrder::ReadCharacterSortingOption(SortingMenuNumber number) const {
    // Key getter and prefix must be the same pair as in WriteCharacterSortingOption; with another
    // getter the read would look under a key the write never fills.
    return ReadOption<CharacterSortingOption>(GetCharacterSaveKey(number), CharacterPrefix);
}

ElementStoneSortingOption SaveSortingOrder::ReadElementStoneSortingOption(SortingMenuNumber number) const {
    return ReadOption<ElementStoneSortingOption>(GetElementStoneSaveKey(number), ElementStonePrefix);
}

EquipmentSortingOption SaveSortingOrder::ReadEquipmentSortingOption(SortingMenuNumber number) const {
    return ReadOption<EquipmentSortingOption>(GetEquipmentSaveKey(number), EquipmentPrefix);
}

void SaveSortingOrder::WriteCharacterSortingOption(const CharacterSortingOption& option,
                                                   SortingMenuNumber number) const {
    WriteOption(option, GetCharacterSaveKey(number), CharacterPrefix);
}

void SaveSortingOrder::WriteElementStoneSortingOption(const ElementStoneSortingOption& option,
                                                      SortingMenuNumber number) const {
    WriteOption(option, GetElementStoneSaveKey(number), ElementStonePrefix);
}

void SaveSortingOrder::WriteEquipmentSortingOption(const EquipmentSortingOption& option,
                                                   SortingMenuNumber number) const {
    WriteOption(option, GetEquipmentSaveKey(number), EquipmentPrefix);
}

bool SaveSortingOrder::isCharacterExclusion(SortingMenuNumber number) const {
    // With nothing stored, saved holds the defaults too, so no list differs and the answer is
    // false.
    const CharacterSortingOption saved = ReadCharacterSortingOption(number);
    const CharacterSortingOption defaults = CharacterSortingOption::Defaults();
    // A filter list added to CharacterSortingOption has to be added here as well as in Sort, or it
    // would filter without showing as active.
    return Differs(saved.ExclusionRarity, defaults.ExclusionRarity) ||
           Differs(saved.ExclusionAttackTypes, defaults.ExclusionAttackTypes) ||
           Differs(saved.ExclusionAttackRanges, defaults.ExclusionAttackRanges) ||
           Differs(saved.ExclusionAttributes, defaults.ExclusionAttributes);
}

bool SaveSortingOrder::isElementStoneExclusion(SortingMenuNumber number) const {
    const ElementStoneSortingOption saved = ReadElementStoneSortingOption(number);
    const ElementStoneSortingOption defaults = ElementStoneSortingOption::Defaults();
    return Differs(saved.ExclusionRarity, defaults.ExclusionRarity) ||
           Differs(saved.ExclusionAttributes, defaults.ExclusionAttributes);
}

bool SaveSortingOrder::isEquipmentExclusion(SortingMenuNumber number) const {
    const EquipmentSortingOption saved = ReadEquipmentSortingOption(number);
    const EquipmentSortingOption defaults = EquipmentSortingOption::Defaults();
    return Differs(saved.ExclusionRarity, defaults.ExclusionRarity) ||
           Differs(saved.ExclusionAttackTypes, defaults.ExclusionAttackTypes) ||
           Differs(saved.ExclusionEquipmentCategories, defaults.ExclusionEquipmentCategories);
}

void SaveSortingOrder::DeletePossessionSortingOption(SortingMenuNumber number) const {
    // Each possession menu stands in a different key table, so the case must call the getter of
    // its own kind; either of the others would return the empty text and leave the stored option
    // in place.
    switch (number) {
    case SortingMenuNumber::PossessionEquipment: PlayerCaches::DeleteKey(GetEquipmentSaveKey(number)); break;
    case SortingMenuNumber::PossessionElementStone: PlayerCaches::DeleteKey(GetElementStoneSaveKey(number)); break;
    case SortingMenuNumber::PossessionCharacter: PlayerCaches::DeleteKey(GetCharacterSaveKey(number)); break;
    default: PlayerCaches::DeleteKey(""); break;
    }
}

SaveData::List<SaveCharacter> SaveSortingOrder::GetSortedCharacterList(SortingMenuNumber number) const {
    // The option is read afresh for each list, and Sort builds a new list, so SaveData's own order
    // is untouched.
    return Sort(SaveData::CharacterList(), ReadCharacterSortingOption(number));
}

SaveData::List<SaveElementStone> SaveSortingOrder::GetSortedElementStoneList(SortingMenuNumber number) const {
    return Sort(SaveData::ElementStoneList(), ReadElementStoneSortingOption(number));
}

SaveData::List<SaveEquipment> SaveSortingOrder::GetSortedEquipmentList(SortingMenuNumber number) const {
    return Sort(SaveData::EquipmentList(), ReadEquipmentSortingOption(number));
}
