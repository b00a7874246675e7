/*
 * Builds constant pattern records from table rows and derives an order-independent key from their
 * three panels.
 */
#include "content/MasterFormationPattern.h"

#include "content/TableCsvReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

MasterFormationPattern::MasterFormationPattern(int32_t id, int32_t pattern1, int32_t pattern2, int32_t pattern3)
    : id_(id), pattern1_(pattern1), pattern2_(pattern2), pattern3_(pattern3) {}

std::shared_ptr<const MasterFormationPattern> MasterFormationPattern::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterFormationPattern>(MasterFormationPattern{
        reader.GetInt("id"), reader.GetInt("pattern1"), reader.GetInt("pattern2"), reader.GetInt("pattern3")});
}

std::string MasterFormationPattern::ToString() const {
    // Sorting works on a copy, so pattern1 to pattern3 keep the row's order. Panels 7, 3, 5 give
    // "3_5_7", and so does any other arrangement of the same three.
    std::array<int32_t, 3> panels{pattern1_, pattern2_, pattern3_};
    std::sort(panels.begin(), panels.end());
    return fmt::format("{}_{}_{}", panels[0], panels[1], panels[2]);
}
