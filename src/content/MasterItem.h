#pragma once
// One row of "item.csv": gems, the soft currency, potions, tickets, awakening and alchemy items, keys.

#include "content/ItemType.h"

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterItem {
public:
    static constexpr int32_t ID_GEM = 1;
    static constexpr int32_t ID_GEM_FREE = 2;
    static constexpr int32_t ID_GLINT = 3;
    static constexpr int32_t ID_GACHA_TICKET = 4;
    static constexpr int32_t ID_POTION = 5;
    static constexpr int32_t ID_HALF_POTION = 6;
    static constexpr int32_t ID_CHARA_AWAKE_R = 7;
    static constexpr int32_t ID_CHARA_AWAKE_SR = 8;
    static constexpr int32_t ID_CHARA_AWAKE_UR = 9;
    static constexpr int32_t ID_CHARA_AWAKE_LE = 10;
    static constexpr int32_t ID_ELEMENTSTONE_AWAKE_R = 11;
    static constexpr int32_t ID_ELEMENTSTONE_AWAKE_SR = 12;
    static constexpr int32_t ID_ELEMENTSTONE_AWAKE_UR = 13;
    static constexpr int32_t ID_ELEMENTSTONE_AWAKE_LE = 14;
    static constexpr int32_t ID_ALCHEMY_EQUIPMENT_R = 15;
    static constexpr int32_t ID_ALCHEMY_EQUIPMENT_SR = 16;
    static constexpr int32_t ID_ALCHEMY_EQUIPMENT_UR = 17;
    static constexpr int32_t ID_ALCHEMY_EQUIPMENT_LE = 18;

    /// Also builds transient records (a reward thumbnail's item) that no table holds.
    MasterItem(int32_t item_id, std::string name, ItemType type, std::string description);
    /// The current row of "item.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterItem> FromRow(const TableCsvReader& reader);

    int32_t item_id() const { return item_id_; }
    const std::string& name() const { return name_; }
    ItemType type() const { return type_; }
    const std::string& description() const { return description_; }
    /// "i" and the id, zero-padded to at least five digits: the name of the item's picture.
    std::string GetResourceId() const;

private:
    int32_t item_id_;
    std::string name_;
    ItemType type_;
    std::string description_;
};
