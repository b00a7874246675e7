/*
 * Turns the reader's current row into an immutable shared banner entry and decides whether a given
 * time falls in its display period.
 */
#include "content/MasterBannerLink.h"

#include "content/MasterCells.h"
#include "content/TableCsvReader.h"

#include <utility>

MasterBannerLink::MasterBannerLink(int32_t id, const std::string& start_at, const std::string& end_at,
                                   int32_t sort_no, std::string link, std::string param_1, std::string param_2)
    : id_(id), start_at_(MasterCells::LenientDateTime(start_at)), end_at_(MasterCells::LenientDateTime(end_at)),
      sort_no_(sort_no), link_(std::move(link)), param_1_(std::move(param_1)), param_2_(std::move(param_2)) {}

std::shared_ptr<const MasterBannerLink> MasterBannerLink::FromRow(const TableCsvReader& reader) {
    // The braces fix the order of the getters from left to right, so of several bad cells the
    // first one listed throws.
    return std::make_shared<const MasterBannerLink>(
        MasterBannerLink{reader.GetInt("id"), reader.GetString("start_at"), reader.GetString("end_at"),
                         reader.GetInt("sort_no"), reader.GetString("link"), reader.GetString("param_1"),
                         reader.GetString("param_2")});
}

// With equal bounds no time qualifies, since the end is excluded.
bool MasterBannerLink::IsInPeriod(const DateTime& now) const { return start_at_ <= now && now < end_at_; }
