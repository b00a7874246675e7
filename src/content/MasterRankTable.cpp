#include "content/MasterRankTable.h"

#include "content/MasterData.h"
#include "content/MasterRank.h"

const MasterRankTable& MasterRankTable::Instance() {
    static const MasterRankTable table;
    return table;
}

int32_t MasterRankTable::Max() const { return MasterRank::Max(); }

int32_t MasterRankTable::ActionPointOf(int32_t rank) const {
    const auto found = MasterData::rank().find(rank);
    return found == MasterData::rank().end() ? 0 : found->second->action_point();
}

int32_t MasterRankTable::GetRequiredExp(int32_t rank) const {
    // The state asks for the rank after the last one too; the table's own query would throw there.
    if (rank >= 2 && !MasterData::rank().contains(rank - 1)) return 0;
    return MasterRank::GetRequiredExp(rank);
}
