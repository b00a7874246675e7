/*
 * Builds gem shop entries from table rows and decides from their two stored times whether an entry
 * is on offer at a given moment.
 */
#include "content/MasterShopGem.h"

#include "content/MasterCells.h"
#include "content/TableCsvReader.h"

#include <utility>

MasterShopGem::MasterShopGem(int32_t id, std::string name, std::string image_path, int32_t shop_type,
                             int32_t display_order, int32_t display_type, std::string link,
                             const std::string& start_at, const std::string& end_at)
    : id_(id), name_(std::move(name)), image_path_(std::move(image_path)), shop_type_(shop_type),
      display_order_(display_order), display_type_(display_type), link_(std::move(link)),
      start_at_(MasterCells::LenientDateTime(start_at)), end_at_(MasterCells::LenientDateTime(end_at)) {}

std::shared_ptr<const MasterShopGem> MasterShopGem::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterShopGem>(MasterShopGem{
        reader.GetInt("id"), reader.GetString("name"), reader.GetString("image_path"), reader.GetInt("shop_type"),
        reader.GetInt("display_order"), reader.GetInt("display_type"), reader.GetString("link"),
        reader.GetString("start_at"), reader.GetString("end_at")});
}

// The end is exclusive: an entry from 10:00 to 12:00 is offered at 10:00 but not at 12:00, so one
// that starts at 12:00 follows without overlap. An end at or before the start leaves no moment on
// offer.
bool MasterShopGem::IsOffered(const DateTime& now) const { return start_at_ <= now && now < end_at_; }
