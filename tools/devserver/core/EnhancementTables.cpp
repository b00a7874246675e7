/*
 * Loads the master rows from six CSV files into maps keyed by id, or by name for the constants,
 * and answers lookups from them. ReadNumbers does the file, column and number checks for the five
 * numeric tables and hands each row to a lambda as integers in column order. Load reads characters
 * and stones before their awakening items, because those later passes only write into rows already
 * present. Lookups by id return copies, so a caller cannot change the tables through them.
 */
#include "devserver/core/EnhancementTables.h"

#include "devserver/core/CsvTable.h"

#include <charconv>
#include <cstdlib>
#include <vector>

namespace devserver {
namespace {

// An empty cell counts as 0. Otherwise from_chars must use up the whole text: "12" gives 12, while
// "12a", "+5", " 7" and a value beyond 32 bits give none.
std::optional<std::int32_t> Number(const std::string& text) {
    if (text.empty()) return 0;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Calls read(numbers) for each row with the numbers of the named columns, in that order.
template <typename Reader>
engine::Result<void> ReadNumbers(const std::filesystem::path& file, const std::vector<std::string>& columns, Reader read) {
    const std::string name = file.filename().string();
    auto rows = ReadCsvTable(file);
    if (!rows) return engine::Fail("enhancement tables: " + rows.Error());
    // The columns are looked for in the first row, so a file without rows passes and simply adds
    // nothing.
    if (!rows->empty())
        for (const std::string& column : columns)
            if (!rows->front().contains(column)) return engine::Fail("enhancement tables: " + name + " has no column " + column);
    for (const CsvRow& row : *rows) {
        std::vector<std::int32_t> numbers;
        for (const std::string& column : columns) {
            const auto value = Number(row.find(column)->second);
            // The row is named by its first column, so callers list the id first.
            if (!value) return engine::Fail("enhancement tables: " + name + ": " + column + " of row " + row.find(columns[0])->second + " is no number");
            numbers.push_back(*value);
        }
        // Rows are stored as they are read. A bad row further down still fails the load, and Load
        // then drops its half-filled tables.
        read(numbers);
    }
    return {};
}

constexpr const char* RarityNames[] = {"R", "SR", "UR", "LE"};

}  // namespace

engine::Result<EnhancementTables> EnhancementTables::Load(const std::filesystem::path& folder) {
    EnhancementTables tables;
    auto equipment = ReadNumbers(folder / "equipment.csv",
                                 {"id", "rarity", "attack_type", "max_level", "skill_passive_max_level", "experience",
                                  "skill_passive_level_success_prob", "is_enhance_only", "equipment_group_id"},
                                 [&tables](const std::vector<std::int32_t>& n) {
                                     // The indices follow the column list above and the braces
                                     // follow the field order of EnhancementEquipment, so a change
                                     // to one must be carried into the others. A repeated id
                                     // overwrites the earlier row.
                                     tables.equipment_[n[0]] = {n[1], n[2], n[3], n[4], n[5], n[6], n[7] != 0, n[8]};
                                 });
    if (!equipment) return engine::Fail(equipment.Error());
    auto characters = ReadNumbers(folder / "chara.csv", {"id", "rarity", "attack_type", "max_level"},
                                  [&tables](const std::vector<std::int32_t>& n) { tables.characters_[n[0]] = {n[1], n[2], n[3]}; });
    if (!characters) return engine::Fail(characters.Error());
    auto stones = ReadNumbers(folder / "element_stone.csv",
                              {"id", "rarity", "skill_active_max_level", "skill_passive_id_1", "skill_passive_id_2",
                               "skill_passive_id_3", "skill_passive_id_4"},
                              [&tables](const std::vector<std::int32_t>& n) {
                                  // The inner braces fill the four passives; awakeningItem keeps
                                  // its default 0 until the item pass below.
                                  tables.stones_[n[0]] = {n[1], n[2], {n[3], n[4], n[5], n[6]}};
                              });
    if (!stones) return engine::Fail(stones.Error());
    // The first row of a character or stone names its own awakening item.
    auto ownCharacterItems = ReadNumbers(folder / "chara_awakening_item.csv", {"id", "chara_id", "item_id"},
                                         [&tables](const std::vector<std::int32_t>& n) {
                                             const auto character = tables.characters_.find(n[1]);
                                             // 0 marks an item not yet set, so later rows cannot
                                             // replace the first nonzero one: items 0, 7 and 9 for
                                             // one character leave 7.
                                             if (character != tables.characters_.end() && character->second.awakeningItem == 0)
                                                 character->second.awakeningItem = n[2];
                                         });
    if (!ownCharacterItems) return engine::Fail(ownCharacterItems.Error());
    auto ownStoneItems = ReadNumbers(folder / "element_stone_awakening_item.csv", {"id", "element_stone_id", "item_id"},
                                     [&tables](const std::vector<std::int32_t>& n) {
                                         const auto stone = tables.stones_.find(n[1]);
                                         if (stone != tables.stones_.end() && stone->second.awakeningItem == 0)
                                             stone->second.awakeningItem = n[2];
                                     });
    if (!ownStoneItems) return engine::Fail(ownStoneItems.Error());
    auto constants = ReadCsvTable(folder / "game_constant.csv");
    if (!constants) return engine::Fail("enhancement tables: " + constants.Error());
    for (const CsvRow& row : *constants) {
        const auto name = row.find("name"), value = row.find("value");
        // An empty value must be skipped here: strtod would stop at once at the end of the text,
        // and the test below would take that for the number 0.
        if (name == row.end() || value == row.end() || value->second.empty()) continue;
        char* end = nullptr;
        // strtod leaves end at the first character it could not use, so "1.5" is kept and "1.5x"
        // is not.
        const double number = std::strtod(value->second.c_str(), &end);
        // Constants of other kinds (texts) are not read here.
        if (end == value->second.c_str() + value->second.size()) tables.constants_[name->second] = number;
    }
    return tables;
}

std::optional<EnhancementEquipment> EnhancementTables::Equipment(std::int64_t id) const {
    const auto found = equipment_.find(id);
    return found == equipment_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<EnhancementCharacter> EnhancementTables::Character(std::int64_t id) const {
    const auto found = characters_.find(id);
    return found == characters_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<EnhancementStone> EnhancementTables::Stone(std::int64_t id) const {
    const auto found = stones_.find(id);
    return found == stones_.end() ? std::nullopt : std::optional(found->second);
}

double EnhancementTables::Constant(std::string_view name) const {
    // The map's std::less<> lets find compare a string_view without building a string.
    const auto found = constants_.find(name);
    return found == constants_.end() ? 0 : found->second;
}

double EnhancementTables::ConstantOfRarity(std::string_view prefix, std::int32_t rarity) const {
    // Keeps the index within RarityNames, which starts at rarity 1. The prefix "ENHANCEMENT_COST_"
    // with rarity 3 looks up "ENHANCEMENT_COST_UR"; a rarity of 0 or 5 gives 0.
    if (rarity < 1 || rarity > 4) return 0;
    return Constant(std::string(prefix) + RarityNames[rarity - 1]);
}

}  // namespace devserver
