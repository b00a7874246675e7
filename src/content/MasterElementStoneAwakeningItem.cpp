/*
 * Links a stone to the item it awakens with. The row keeps only the two ids and looks up the stone
 * and the item at each call, so it can be built before either table is filled.
 */
#include "content/MasterElementStoneAwakeningItem.h"

#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterItem.h"
#include "content/TableCsvReader.h"

MasterElementStoneAwakeningItem::MasterElementStoneAwakeningItem(int32_t element_stone_awakening_item_id,
                                                                 int32_t element_stone_id, int32_t item_id)
    : element_stone_awakening_item_id_(element_stone_awakening_item_id), element_stone_id_(element_stone_id),
      item_id_(item_id) {}

std::shared_ptr<const MasterElementStoneAwakeningItem> MasterElementStoneAwakeningItem::FromRow(
    const TableCsvReader& reader) {
    return std::make_shared<const MasterElementStoneAwakeningItem>(MasterElementStoneAwakeningItem{
        reader.GetInt("id"), reader.GetInt("element_stone_id"), reader.GetInt("item_id")});
}

// Returns a reference into the table's row without sharing ownership, so it must not outlive that
// row.
const ::MasterElementStone& MasterElementStoneAwakeningItem::MasterElementStone() const {
    return *MasterData::elementStoneList().at(element_stone_id_);
}

const ::MasterItem& MasterElementStoneAwakeningItem::MasterItem() const {
    return *MasterData::itemList().at(item_id_);
}
