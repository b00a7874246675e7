/*
 * Reads a list of tables on a thread pool while the load takes them in its own order. The
 * constructor looks up the hash of each table and posts an extraction where there is one; Take
 * waits for it and moves the result out. SourcesCurrent compares the stored hashes with the
 * bookkeeping again.
 */
#include "content/MasterTables.h"

#include "content/DownloadedFile.h"
#include "content/SaveMasterMetadata.h"
#include "engine/TaskPool.h"
#include "state/GameConfig.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

std::string HashOf(const std::string& fileName) {
    return SaveMasterMetadata::GetHashByName(std::string(TableCsvReader::TableName(fileName)));
}

}  // namespace

// The taking thread counts as one, so 4 threads make a pool of 3; 0 is raised to 1 first, as the
// unsigned subtraction would wrap around.
MasterTables::MasterTables(const std::vector<std::string>& fileNames, std::size_t threads)
    : pool_(std::make_unique<engine::TaskPool>(std::max<std::size_t>(threads, 1) - 1)) {
    const std::string password = GameConfig::ZipPassword();
    tables_.reserve(fileNames.size());
    for (const std::string& fileName : fileNames) {
        auto table = std::make_unique<Table>();
        table->fileName = fileName;
        table->hash = HashOf(fileName);
        const std::string& hash = table->hash;
        if (hash.empty()) {
            table->read = engine::Fail("table " + fileName + ": not among the downloaded master tables");
        } else {
            // The task keeps a plain pointer to the Table, which stays valid as tables_ grows
            // because each Table is allocated on its own.
            table->task = pool_->Post([read = table.get(), archive = DownloadedFile::PathOf(hash), password] {
                read->read = TableCsvReader::LoadArchive(archive, read->fileName, password);
            });
        }
        tables_.push_back(std::move(table));
    }
}

MasterTables::~MasterTables() { pool_.reset(); }

engine::Result<TableCsvReader> MasterTables::Take(const std::string& fileName) {
    const auto found = std::find_if(tables_.begin(), tables_.end(), [&](const std::unique_ptr<Table>& table) {
        return table->fileName == fileName && !table->taken;
    });
    if (found == tables_.end()) throw std::logic_error("table " + fileName + " is not among the tables of the load");
    Table& table = **found;
    table.taken = true;
    // Task 0 was never posted and its failure is already in read. Otherwise the wait must come
    // first, since a worker may still be writing read.
    if (table.task != 0) pool_->Wait(table.task);
    if (!table.read) return engine::Fail("table " + fileName + ": not extracted");
    engine::Result<TableCsvReader> read = std::move(*table.read);
    table.read.reset();
    return read;
}

bool MasterTables::SourcesCurrent() const {
    return std::all_of(tables_.begin(), tables_.end(),
                       [](const std::unique_ptr<Table>& table) { return table->hash == HashOf(table->fileName); });
}
