/*
 * Turns the reader's current row into a catalogue entry, one named column per field, and hands it
 * out as a shared read-only object.
 */
#include "state/session/TemporaryGacha.h"

#include "content/TableCsvReader.h"

// The object is writable only in here. If a getter throws, the half-filled entry is released and
// the caller gets none.
std::shared_ptr<const TemporaryGacha> TemporaryGacha::FromRow(const TableCsvReader& reader) {
    // Cells are read in the table's documented order, so a missing column is reported in that order.
    auto gacha = std::make_shared<TemporaryGacha>();
    gacha->id_ = reader.GetInt("id");
    gacha->gacha_group_id_ = reader.GetInt("gacha_group_id");
    gacha->type_ = reader.GetInt("type");
    gacha->gacha_odd_group_id_ = reader.GetInt("gacha_odds_group_id");
    gacha->last_gacha_odds_group_id_ = reader.GetInt("last_gacha_odds_group_id");
    gacha->number_ = reader.GetInt("number");
    // The cast checks no range: a cell of 2 becomes ITEM, while a number outside the enum is kept
    // as it is and equals none of the names.
    gacha->paid_type_ = static_cast<PAID_TYPE>(reader.GetInt("paid_type"));
    gacha->item_id_ = reader.GetInt("item_id");
    gacha->price_ = reader.GetInt("price");
    gacha->button_no_ = reader.GetInt("button_no");
    gacha->reference_gacha_name_ = reader.GetString("reference_gacha_name");
    gacha->title_ = reader.GetString("title");
    gacha->sub_title_ = reader.GetString("sub_title");
    gacha->daily_draw_limit_ = reader.GetInt("daily_draw_limit");
    return gacha;
}
