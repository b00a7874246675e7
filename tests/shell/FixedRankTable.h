#pragma once
// A rank table for tests whose every rank allows the same action points.

#include "state/RankTable.h"

class FixedRankTable final : public RankTable {
public:
    FixedRankTable(int32_t rows, int32_t actionPoints) : rows_(rows), actionPoints_(actionPoints) {}

    int32_t Max() const override { return rows_; }
    int32_t ActionPointOf(int32_t rank) const override { return rank >= 1 && rank <= rows_ ? actionPoints_ : 0; }

private:
    int32_t rows_;
    int32_t actionPoints_;
};
