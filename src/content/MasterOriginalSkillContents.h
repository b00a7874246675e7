#pragma once
// The eight effect slots content_00 to content_07 of a skill row: ids of effect rows, 0 or less for an
// empty slot.

#include "content/MasterData.h"

#include <array>
#include <cstdint>

class TableCsvReader;

class MasterOriginalSkillContents {
public:
    using Contents = std::array<int32_t, 8>;

    int32_t content_00() const { return contents_[0]; }
    int32_t content_01() const { return contents_[1]; }
    int32_t content_02() const { return contents_[2]; }
    int32_t content_03() const { return contents_[3]; }
    int32_t content_04() const { return contents_[4]; }
    int32_t content_05() const { return contents_[5]; }
    int32_t content_06() const { return contents_[6]; }
    int32_t content_07() const { return contents_[7]; }

protected:
    explicit MasterOriginalSkillContents(const Contents& contents) : contents_(contents) {}
    ~MasterOriginalSkillContents() = default;

    /// The eight slot cells of the current row, in slot order.
    static Contents ReadContents(const TableCsvReader& reader);

    const Contents& contents() const { return contents_; }
    /// The rows of table under the filled slots, in slot order, a repeated id repeated. Throws
    /// std::out_of_range for a filled slot that names no row.
    template <typename Row>
    MasterData::List<Row> RowsIn(const MasterData::Map<int32_t, Row>& table) const {
        MasterData::List<Row> rows;
        for (const int32_t id : contents_)
            if (id > 0) rows.push_back(table.at(id));
        return rows;
    }

private:
    Contents contents_;
};
