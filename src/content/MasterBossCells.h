#pragma once
// The boss tables' numeric cells whose empty form means a default other than 0.

#include <cstdint>
#include <string_view>

class TableCsvReader;

class MasterBossCells {
public:
    /// The cell as the reader's GetInt, or emptyValue when the cell is the empty text.
    static int32_t IntOr(const TableCsvReader& reader, std::string_view column, int32_t emptyValue);
    /// The cell as the reader's GetFloat, or emptyValue when the cell is the empty text.
    static float FloatOr(const TableCsvReader& reader, std::string_view column, float emptyValue);
};
