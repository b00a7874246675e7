/*
 * Reads a server item row's texts into numbers and finds the item's master row by ItemId.
 */
#include "state/SaveItem.h"

#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "net/RosterRecords.h"
#include "state/LenientNumber.h"

SaveItem::SaveItem(const net::wire::UserItem& row)
    : Id(ParseInt32Leniently(row.id)), ItemId(ParseInt32Leniently(row.item_id)),
      Number(ParseInt32Leniently(row.number)) {}

// An ItemId without a table row throws std::out_of_range.
const MasterItem& SaveItem::MasterItem() const { return *MasterData::itemList().at(ItemId); }
