/*
 * Tests a cell's text for emptiness before parsing any number, so a written 0 stays 0 and only a
 * blank becomes the default.
 */
#include "content/MasterBossCells.h"

#include "content/TableCsvReader.h"

int32_t MasterBossCells::IntOr(const TableCsvReader& reader, std::string_view column, int32_t emptyValue) {
    return reader.GetString(column).empty() ? emptyValue : reader.GetInt(column);
}

float MasterBossCells::FloatOr(const TableCsvReader& reader, std::string_view column, float emptyValue) {
    return reader.GetString(column).empty() ? emptyValue : reader.GetFloat(column);
}
