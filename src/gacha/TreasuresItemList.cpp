/*
 * Builds a campaign's road by filtering the reward table row by row behind a fixed start row. Load
 * opens the table and hands it to Read, turning a failure of either into a logged road of one row.
 */
#include "gacha/TreasuresItemList.h"

#include "content/TableCsvReader.h"
#include "engine/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace TreasureRoadTable {

namespace {

std::string TextOrEmpty(const TableCsvReader& reader, std::string_view column) {
    const auto& names = reader.ColumnNames();
    if (std::find(names.begin(), names.end(), column) == names.end()) return {};
    return reader.GetString(column);
}

}  // namespace

TreasuresItemList StartRow() { return TreasuresItemList("0", 0, std::string("0"), 0, 0, 0); }

TreasureRoad Read(TableCsvReader& reader, int32_t campaignId) {
    TreasureRoad road;
    road.rows.push_back(StartRow());
    while (reader.Step()) {
        // Skipped rows take no index: campaign ids 7, 3, 7 read for campaign 7 give three rows,
        // the start and two rewards.
        if (reader.GetInt("treasurehunt_id") != campaignId) continue;
        TreasuresItemList row(TextOrEmpty(reader, "id"), campaignId, TextOrEmpty(reader, "reward_type"),
                              reader.GetInt("reward_id"), reader.GetInt("reward_num"), reader.GetInt("total_point"));
        // Copied before the move below, which would leave row without its contents.
        if (!road.character && row.RewardType == net::wire::PresentType::Character) road.character = row;
        road.rows.push_back(std::move(row));
    }
    return road;
}

TreasureRoad Load(int32_t campaignId) {
    auto reader = TableCsvReader::Load(FileName);
    if (reader) {
        try {
            // Read fills a local road, so an exception discards the rows gathered so far.
            return Read(*reader, campaignId);
        } catch (const std::runtime_error& error) {
            engine::Log(engine::LogLevel::Error, std::string("treasure hunt: ") + error.what());
            return {{StartRow()}, std::nullopt};
        }
    }
    engine::Log(engine::LogLevel::Error, "treasure hunt: " + reader.Error());
    return {{StartRow()}, std::nullopt};
}

}  // namespace TreasureRoadTable
