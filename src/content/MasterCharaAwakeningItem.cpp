/*
 * Turns one CSV row into a link between a character and an item, kept as two plain ids that are
 * looked up in the loaded tables at each call.
 */
#include "content/MasterCharaAwakeningItem.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/TableCsvReader.h"

MasterCharaAwakeningItem::MasterCharaAwakeningItem(int32_t chara_awakening_item_id, int32_t chara_id,
                                                   int32_t item_id)
    : chara_awakening_item_id_(chara_awakening_item_id), chara_id_(chara_id), item_id_(item_id) {}

std::shared_ptr<const MasterCharaAwakeningItem> MasterCharaAwakeningItem::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterCharaAwakeningItem>(
        MasterCharaAwakeningItem{reader.GetInt("id"), reader.GetInt("chara_id"), reader.GetInt("item_id")});
}

// The leading :: is needed because inside the class the plain name means this method, not the row
// type.
const ::MasterChara& MasterCharaAwakeningItem::MasterChara() const { return *MasterData::charaList().at(chara_id_); }

const ::MasterItem& MasterCharaAwakeningItem::MasterItem() const { return *MasterData::itemList().at(item_id_); }
