/*
 * Turns the reader's current row into an immutable, shared map symbol, finding each cell by column
 * name.
 */
#include "content/MasterMapSymbol.h"

#include "content/TableCsvReader.h"

#include <utility>

MasterMapSymbol::MasterMapSymbol(int32_t id, std::string name, int32_t macro_map_symbol_id,
                                 int32_t attribute_boss_battle_flag)
    : id_(id), name_(std::move(name)), macro_map_symbol_id_(macro_map_symbol_id),
      attribute_boss_battle_flag_(attribute_boss_battle_flag) {}

std::shared_ptr<const MasterMapSymbol> MasterMapSymbol::FromRow(const TableCsvReader& reader) {
    // Braces evaluate the getters from left to right, so when several cells are bad the exception
    // comes from the first one listed. The temporary is then moved into the shared object.
    return std::make_shared<const MasterMapSymbol>(MasterMapSymbol{reader.GetInt("id"), reader.GetString("name"),
                                                                   reader.GetInt("macro_map_symbol_id"),
                                                                   reader.GetInt("attribute_boss_battle_flag")});
}
