#pragma once
// What the client state reads of the master rank table, which the master data owns. Until the master
// data registers its own, the table is empty.

#include <cstdint>

class RankTable {
public:
    virtual ~RankTable() = default;
    /// Number of rows; the last rank.
    virtual int32_t Max() const { return 0; }
    /// The action-point maximum of a rank, 0 for a rank the table lacks.
    virtual int32_t ActionPointOf(int32_t /*rank*/) const { return 0; }
    /// The total experience a rank requires, 0 for a rank the table lacks.
    virtual int32_t GetRequiredExp(int32_t /*rank*/) const { return 0; }
};

/// nullptr restores the empty table; the table must outlive its registration.
void SetRankTable(const RankTable* table);
const RankTable& GetRankTable();
