/*
 * Builds an immutable row object from the reader's current row and tests its display period, whose
 * bounds are parsed once, at construction.
 */
#include "content/MasterAppealIcon.h"

#include "content/MasterCells.h"
#include "content/TableCsvReader.h"

#include <utility>

MasterAppealIcon::MasterAppealIcon(int32_t id, int32_t display_id, int32_t priority_no, std::string text,
                                   std::string param, const std::string& start_at, const std::string& end_at)
    : id_(id), display_id_(display_id), priority_no_(priority_no), text_(std::move(text)), param_(std::move(param)),
      start_at_(MasterCells::LenientDateTime(start_at)), end_at_(MasterCells::LenientDateTime(end_at)) {}

std::shared_ptr<const MasterAppealIcon> MasterAppealIcon::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterAppealIcon>(
        MasterAppealIcon{reader.GetInt("id"), reader.GetInt("display_id"), reader.GetInt("priority_no"),
                         reader.GetString("text"), reader.GetString("param"), reader.GetString("start_at"),
                         reader.GetString("end_at")});
}

// A row ending at 12:00 is already out at 12:00, so one starting then follows without overlap. An
// end cell that is no date-time becomes the zero date-time and so closes the period.
bool MasterAppealIcon::IsInPeriod(const DateTime& now) const { return start_at_ <= now && now < end_at_; }
