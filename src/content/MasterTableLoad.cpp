/*
 * Walks one table row by row for the header's load templates and turns a refused cell or a
 * repeated key into an error that says where it happened.
 */
#include "content/MasterTableLoad.h"

#include "content/MasterCells.h"
#include "content/MasterTables.h"
#include "content/TableCsvReader.h"

#include <stdexcept>

void MasterTableLoad::ForEachRow(const std::string& fileName,
                                 const std::function<void(const TableCsvReader&, int32_t)>& onRow, MasterTables* tables) {
    auto reader = tables ? tables->Take(fileName) : TableCsvReader::Load(fileName);
    if (!reader) throw std::runtime_error(reader.Error());
    for (int32_t rowNumber = 1; reader->Step(); ++rowNumber) {
        try {
            onRow(*reader, rowNumber);
        } catch (const MasterCells::InvalidValue& error) {
            // Only InvalidValue gains the file and row here; other exceptions from onRow pass
            // through unchanged, which is why ThrowRepeatedKey puts both into its own message.
            throw std::runtime_error(std::string(error.what()) + " : file = " + fileName +
                                     ", row = " + std::to_string(rowNumber));
        }
    }
}

void MasterTableLoad::ThrowRepeatedKey(const std::string& fileName, const std::string& key, int32_t rowNumber) {
    throw std::runtime_error("An item with the same key has already been added. Key: " + key + " : file = " + fileName +
                             ", row = " + std::to_string(rowNumber));
}
