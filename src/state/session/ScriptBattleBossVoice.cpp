/*
 * Builds the voice record of one boss part from the row the reader stands on: both text columns
 * first, then the fourteen voice lists in ColumnPrefixes order.
 */
#include "state/session/ScriptBattleBossVoice.h"

#include "content/TableCsvReader.h"

ScriptBattleBossVoice::ScriptBattleBossVoice(std::string resourceId, std::string partsLabel, Lists lists)
    : VoiceRow(std::move(resourceId), std::move(lists)), partsLabel_(std::move(partsLabel)) {}

std::shared_ptr<const ScriptBattleBossVoice> ScriptBattleBossVoice::FromRow(const TableCsvReader& reader) {
    // Separate statements fix the read order; as arguments of one call the getters could run in
    // any order.
    std::string resourceId = VoiceColumns::ResourceId(reader);
    std::string partsLabel = reader.GetString("parts_label");
    return std::make_shared<const ScriptBattleBossVoice>(std::move(resourceId), std::move(partsLabel),
                                                         VoiceColumns::ReadAll(reader, ColumnPrefixes));
}
