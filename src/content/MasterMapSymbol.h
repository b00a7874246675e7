#pragma once
// One row of "map_symbol.csv": a symbol of the world map that episodes are placed on.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterMapSymbol {
public:
    MasterMapSymbol(int32_t id, std::string name, int32_t macro_map_symbol_id, int32_t attribute_boss_battle_flag);
    /// The current row of "map_symbol.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterMapSymbol> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    int32_t macro_map_symbol_id() const { return macro_map_symbol_id_; }
    int32_t attribute_boss_battle_flag() const { return attribute_boss_battle_flag_; }

private:
    int32_t id_;
    std::string name_;
    int32_t macro_map_symbol_id_;
    int32_t attribute_boss_battle_flag_;
};
