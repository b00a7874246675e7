#pragma once
// The master rows the enhancement, alchemy and awakening calls reckon with, read from their CSV sources:
// the rarity, attack type, level cap, experience, skill-up chance, material flag and group of each equipment,
// the rarity, attack type, level cap and own awakening item of each character, the rarity, skill cap,
// four passive skills and own awakening item of each element stone, and the game constants.

#include "engine/Result.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

struct EnhancementEquipment {
    std::int32_t rarity = 1;
    std::int32_t attackType = 0;
    std::int32_t maxLevel = 1;
    std::int32_t skillMaxLevel = 1;
    std::int32_t experience = 0;
    std::int32_t skillProb = 0;  ///< skill_passive_level_success_prob
    bool enhanceOnly = false;    ///< is_enhance_only: a material, never combined
    std::int32_t group = 0;      ///< equipment_group_id
};

struct EnhancementCharacter {
    std::int32_t rarity = 1;
    std::int32_t attackType = 0;
    std::int32_t maxLevel = 1;
    std::int32_t awakeningItem = 0;  ///< the item of its first chara_awakening_item row; 0 for none
};

struct EnhancementStone {
    std::int32_t rarity = 1;
    std::int32_t skillMaxLevel = 1;  ///< skill_active_max_level
    std::array<std::int32_t, 4> passives{};  ///< skill_passive_id_1 to _4
    std::int32_t awakeningItem = 0;  ///< the item of its first element_stone_awakening_item row; 0 for none
};

class EnhancementTables {
public:
    /// No tables: no record is known, every constant is 0.
    EnhancementTables() = default;
    /// Reads "equipment.csv", "chara.csv", "element_stone.csv", "chara_awakening_item.csv",
    /// "element_stone_awakening_item.csv" and "game_constant.csv" of the folder. A file that is missing,
    /// lacks a column or holds a row of no numbers fails the load, naming it; an awakening item row of a
    /// character or stone the tables lack is skipped.
    static engine::Result<EnhancementTables> Load(const std::filesystem::path& folder);

    std::optional<EnhancementEquipment> Equipment(std::int64_t id) const;
    std::optional<EnhancementCharacter> Character(std::int64_t id) const;
    std::optional<EnhancementStone> Stone(std::int64_t id) const;
    /// The game constant's value; 0 when there is no such row or its text is no number.
    double Constant(std::string_view name) const;
    /// The constant of the name followed by the rarity's name (R, SR, UR, LE).
    double ConstantOfRarity(std::string_view prefix, std::int32_t rarity) const;

    void SetEquipment(std::int64_t id, EnhancementEquipment row) { equipment_[id] = row; }
    void SetCharacter(std::int64_t id, EnhancementCharacter row) { characters_[id] = row; }
    void SetStone(std::int64_t id, EnhancementStone row) { stones_[id] = row; }
    void SetConstant(std::string name, double value) { constants_[std::move(name)] = value; }

private:
    std::map<std::int64_t, EnhancementEquipment> equipment_;
    std::map<std::int64_t, EnhancementCharacter> characters_;
    std::map<std::int64_t, EnhancementStone> stones_;
    std::map<std::string, double, std::less<>> constants_;
};

}  // namespace devserver
