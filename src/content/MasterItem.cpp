/*
 * Builds constant item records and derives picture names from their ids.
 */
#include "content/MasterItem.h"

#include "content/TableCsvReader.h"

#include <fmt/format.h>

#include <utility>

MasterItem::MasterItem(int32_t item_id, std::string name, ItemType type, std::string description)
    : item_id_(item_id), name_(std::move(name)), type_(type), description_(std::move(description)) {}

std::shared_ptr<const MasterItem> MasterItem::FromRow(const TableCsvReader& reader) {
    // The column is called "id" although the field is item_id_. The type number is cast without a
    // check.
    return std::make_shared<const MasterItem>(MasterItem{reader.GetInt("id"), reader.GetString("name"),
                                                         static_cast<ItemType>(reader.GetInt("type")),
                                                         reader.GetString("description")});
}

// Item 7 gives "i00007", while 123456 keeps all its digits: "i123456".
std::string MasterItem::GetResourceId() const { return fmt::format("i{:05d}", item_id_); }
