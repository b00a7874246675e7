/*
 * Gives sort tests a known, empty world and short helpers to fill it. SortingStores wipes the
 * static master tables, owned data, caches and configuration, then points the persistent path at a
 * scratch folder; the Add functions put rows straight into the master tables. Character, Stone and
 * Piece only build owned records and hand them back, so a test places them in a list itself. IdsOf
 * turns a sorted list into plain ids for comparison. A SortingStores must exist before rows are
 * added, since its constructor clears the tables.
 */
#pragma once
// Master rows and owned records placed by hand for the sort tests, and the store kept in a scratch
// cache folder.

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace sorting_testing {

/// Empty master tables, owned lists and store, the store's file in a folder of its own.
class SortingStores {
public:
    SortingStores() {
        // Clearing comes first because it also resets GameConfig; done after the next line, it
        // would drop the path just set.
        Clear();
        GameConfig::SetPersistentDataPath(folder_.Path().string());
        std::filesystem::create_directories(folder_.Path() / "data");
    }
    ~SortingStores() { Clear(); }
    // A copy would clear the shared stores when it died, while the first object was still in use.
    SortingStores(const SortingStores&) = delete;
    SortingStores& operator=(const SortingStores&) = delete;

private:
    static void Clear() {
        MasterData::Reset();
        SaveData::Reset();
        PlayerCaches::Reset();
        GameConfig::Reset();
    }
    // Destroyed after the destructor's body has run, so the configuration is reset before the
    // folder object goes.
    TempFolder folder_;
};

inline void AddChara(int32_t id, Rarity rarity, AttackType type, AttackRange range,
                     Attribute attribute = Attribute::Fire) {
    MasterChara::Columns columns;
    columns.id = id;
    columns.name = "Chara";
    columns.rarity = rarity;
    columns.attribute = attribute;
    columns.attack_type = type;
    columns.attack_range = range;
    // A second call with the same id replaces the row instead of keeping the first.
    MasterData::charaList().insert_or_assign(id, std::make_shared<MasterChara>(columns));
}

inline void AddStone(int32_t id, Rarity rarity, Attribute attribute) {
    MasterData::elementStoneList().insert_or_assign(
        id, std::make_shared<MasterElementStone>(id, "Stone", attribute, rarity, 1, 1.0f, 10, 0, 0, 0, 0, ""));
}

inline void AddEquipment(int32_t id, Rarity rarity, AttackType type, EquipmentCategory category) {
    MasterData::equipmentList().insert_or_assign(
        id, std::make_shared<MasterEquipment>(id, id, "Piece", category, rarity, type, 1, 2, 1, 2, 1, 2, 10, 5, 0, 0.0f,
                                              100, 100, 10, 50, 0, "", 0));
}

struct Stats {
    int32_t lv, hp, attack, defense;
};

// Joins no list; the id is the owned record's own, while charaId names the master row.
inline std::shared_ptr<SaveCharacter> Character(int32_t id, int32_t charaId, Attribute attribute, Stats stats) {
    auto character = std::make_shared<SaveCharacter>();
    character->id = id;
    character->chara_id = charaId;
    character->attribute = attribute;
    character->lv = stats.lv;
    character->hp = stats.hp;
    character->attack = stats.attack;
    character->defense = stats.defense;
    return character;
}

inline std::shared_ptr<SaveElementStone> Stone(int32_t id, int32_t stoneId, int32_t skillLevel) {
    auto stone = std::make_shared<SaveElementStone>();
    stone->id = id;
    stone->element_stone_id = stoneId;
    stone->grade = 1;
    stone->skill_level = skillLevel;
    return stone;
}

inline std::shared_ptr<SaveEquipment> Piece(int32_t id, int32_t equipmentId, Stats stats, int32_t skillLevel) {
    auto piece = std::make_shared<SaveEquipment>();
    piece->id = id;
    piece->equipment_id = equipmentId;
    piece->level = stats.lv;
    piece->hp = stats.hp;
    piece->attack = stats.attack;
    piece->defense = stats.defense;
    piece->skill_level = skillLevel;
    return piece;
}

// Keeps the order of the list, which is what a sort test compares. A null entry would be
// dereferenced.
template <typename Record>
std::vector<int32_t> IdsOf(const SaveData::List<Record>& list) {
    std::vector<int32_t> ids;
    for (const auto& record : list) ids.push_back(record->id);
    return ids;
}

}  // namespace sorting_testing
