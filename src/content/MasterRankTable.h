#pragma once
// The client state's view of the rank table, registered by the master-data load.

#include "state/RankTable.h"

class MasterRankTable final : public RankTable {
public:
    /// The one instance; it reads MasterData::rank at each call, so it outlives every load.
    static const MasterRankTable& Instance();

    int32_t Max() const override;
    int32_t ActionPointOf(int32_t rank) const override;
    int32_t GetRequiredExp(int32_t rank) const override;
};
