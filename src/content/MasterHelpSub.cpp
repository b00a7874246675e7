/*
 * Builds constant help entry records from table rows, converting the description on the way in.
 */
#include "content/MasterHelpSub.h"

#include "content/MasterCells.h"
#include "content/TableCsvReader.h"

#include <utility>

// Only description goes through MultiLineText, and its raw cell text is not kept;
// middle_classification is stored as it came, so a "<br>" in it stays literal.
MasterHelpSub::MasterHelpSub(int32_t id, int32_t group_id, int32_t alignment_sequence,
                             std::string middle_classification, std::string description)
    : id_(id), group_id_(group_id), alignment_sequence_(alignment_sequence),
      middle_classification_(std::move(middle_classification)),
      description_(MasterCells::MultiLineText(std::move(description))) {}

std::shared_ptr<const MasterHelpSub> MasterHelpSub::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterHelpSub>(
        MasterHelpSub{reader.GetInt("id"), reader.GetInt("group_id"), reader.GetInt("alignment_sequence"),
                      reader.GetString("middle_classification"), reader.GetString("description")});
}
