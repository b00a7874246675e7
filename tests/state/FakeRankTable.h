#pragma once
// A rank table of a few rows for tests: rank r allows apOfRank[r - 1] points and requires expOfRank[r - 1].

#include "state/RankTable.h"

#include <vector>

class FakeRankTable final : public RankTable {
public:
    FakeRankTable(std::vector<int32_t> apOfRank, std::vector<int32_t> expOfRank = {})
        : ap_(std::move(apOfRank)), exp_(std::move(expOfRank)) { SetRankTable(this); }
    ~FakeRankTable() override { SetRankTable(nullptr); }

    int32_t Max() const override { return static_cast<int32_t>(ap_.size()); }
    int32_t ActionPointOf(int32_t rank) const override { return At(ap_, rank); }
    int32_t GetRequiredExp(int32_t rank) const override { return At(exp_, rank); }

private:
    static int32_t At(const std::vector<int32_t>& rows, int32_t rank) {
        return rank >= 1 && rank <= static_cast<int32_t>(rows.size()) ? rows[rank - 1] : 0;
    }
    std::vector<int32_t> ap_;
    std::vector<int32_t> exp_;
};
