#pragma once
// The treasure-hunt road: the rows of the reward table for one campaign, behind an empty start row.

#include "net/GachaStoreRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

class TableCsvReader;

/// One step of the road: element 0 of a road list is the start, element k the reward of step k.
using TreasuresItemList = net::wire::TreasuresItemList;

struct TreasureRoad {
    std::vector<TreasuresItemList> rows;  ///< the start row, then the campaign's rewards in table order
    /// The first reward of type Character: the campaign's featured character; none when it has none.
    std::optional<TreasuresItemList> character;
};

namespace TreasureRoadTable {

inline constexpr const char* FileName = "treasurehunt_reward.csv";

/// The empty start row: id "0", campaign 0, type read from "0", every number 0.
TreasuresItemList StartRow();

/// The rows of `campaignId` from the reader, walked to the end. Columns "id" and "reward_type" are
/// text (empty when the header lacks them), "treasurehunt_id", "reward_id", "reward_num" and
/// "total_point" numbers. Throws std::runtime_error as the reader does for a missing number column or
/// a cell that is no number.
TreasureRoad Read(TableCsvReader& reader, int32_t campaignId);

/// The road of `campaignId` from the downloaded table. A table that does not load or read is logged
/// and gives the start row alone, so that the page shows a finished road rather than a broken one.
TreasureRoad Load(int32_t campaignId);

}  // namespace TreasureRoadTable
