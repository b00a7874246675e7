#pragma once
// One row of "rank.csv": a player rank, the experience that leads past it and its action-point maximum.

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterRank {
public:
    MasterRank(int32_t id, int32_t total_exp, int32_t action_point, int32_t follow_cnt, int32_t follower_cnt);
    /// The current row of "rank.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterRank> FromRow(const TableCsvReader& reader);

    /// The number of rows of MasterData::rank, taken as the highest rank.
    static int32_t Max();
    /// The total experience at which the rank is reached: 0 below rank 2, else total_exp of the rank
    /// before it. Throws std::out_of_range when that row is missing.
    static int32_t GetRequiredExp(int32_t rank);

    int32_t id() const { return id_; }
    /// Total experience at which rank id + 1 is reached.
    int32_t total_exp() const { return total_exp_; }
    int32_t action_point() const { return action_point_; }
    int32_t follow_cnt() const { return follow_cnt_; }
    int32_t follower_cnt() const { return follower_cnt_; }

private:
    int32_t id_;
    int32_t total_exp_;
    int32_t action_point_;
    int32_t follow_cnt_;
    int32_t follower_cnt_;
};
