/*
 * Builds constant help heading records from table rows, moving the heading text into place
 * unchanged.
 */
#include "content/MasterHelp.h"

#include "content/TableCsvReader.h"

#include <utility>

MasterHelp::MasterHelp(int32_t id, std::string large_classification)
    : id_(id), large_classification_(std::move(large_classification)) {}

std::shared_ptr<const MasterHelp> MasterHelp::FromRow(const TableCsvReader& reader) {
    // Both cells are read before the shared record is allocated.
    return std::make_shared<const MasterHelp>(
        MasterHelp{reader.GetInt("id"), reader.GetString("large_classification")});
}
