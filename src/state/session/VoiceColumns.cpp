/*
 * Reads voice-table cells by column name, so a row type needs only its list of prefixes.
 */
#include "state/session/VoiceRow.h"

#include "content/TableCsvReader.h"

std::string VoiceColumns::ResourceId(const TableCsvReader& reader) { return reader.GetString("resource_id"); }

VoiceNames VoiceColumns::Read(const TableCsvReader& reader, std::string_view prefix) {
    VoiceNames names;
    // An unmatched prefix gives an empty list.
    for (const std::string& column : reader.ColumnNames())
        if (column.starts_with(prefix)) names.push_back(reader.GetString(column));
    return names;
}
