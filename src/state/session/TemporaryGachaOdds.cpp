/*
 * Builds one read-only odds entry from the reader's current row, taking each field from the column
 * of its name.
 */
#include "state/session/TemporaryGachaOdds.h"

#include "content/TableCsvReader.h"

std::shared_ptr<const TemporaryGachaOdds> TemporaryGachaOdds::FromRow(const TableCsvReader& reader) {
    auto odds = std::make_shared<TemporaryGachaOdds>();
    odds->id_ = reader.GetInt("id");
    odds->gacha_odds_group_id_ = reader.GetInt("gacha_odds_group_id");
    odds->weight_ = reader.GetInt("weight");
    odds->reward_type_ = reader.GetInt("reward_type");
    odds->reward_id_ = reader.GetInt("reward_id");
    // Unchecked cast: 3 makes both IsRecommended and IsEpisode true, and a number outside the enum
    // makes both false.
    odds->recommended_ = static_cast<RecommendedType>(reader.GetInt("recommended"));
    odds->is_label_ = reader.GetInt("is_label");
    odds->sort_no_ = reader.GetInt("sort_no");
    return odds;
}
