/*
 * Holds the rows of the rank table and answers questions about the loaded table as a whole through
 * static methods, which read it anew at each call.
 */
#include "content/MasterRank.h"

#include "content/MasterData.h"
#include "content/TableCsvReader.h"

#include <stdexcept>
#include <string>

MasterRank::MasterRank(int32_t id, int32_t total_exp, int32_t action_point, int32_t follow_cnt, int32_t follower_cnt)
    : id_(id), total_exp_(total_exp), action_point_(action_point), follow_cnt_(follow_cnt),
      follower_cnt_(follower_cnt) {}

std::shared_ptr<const MasterRank> MasterRank::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterRank>(MasterRank{reader.GetInt("id"), reader.GetInt("total_exp"),
                                                         reader.GetInt("action_point"), reader.GetInt("follow_cnt"),
                                                         reader.GetInt("follower_cnt")});
}

// The count equals the highest rank only while ids run from 1 without gaps: ids 1, 2 and 4 give 3.
int32_t MasterRank::Max() { return static_cast<int32_t>(MasterData::rank().size()); }

int32_t MasterRank::GetRequiredExp(int32_t rank) {
    // Ranks below 2 need no row, so this returns before the lookup. Rank 5 reads row 4.
    if (rank < 2) return 0;
    const auto found = MasterData::rank().find(rank - 1);
    if (found == MasterData::rank().end())
        throw std::out_of_range("The given key '" + std::to_string(rank - 1) + "' was not present in the dictionary.");
    return found->second->total_exp();
}
