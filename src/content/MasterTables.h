#pragma once
// The tables of a full master load, extracted from their archives and cut into rows ahead on a few
// threads, handed to the load in its own order.

#include "content/TableCsvReader.h"
#include "engine/Result.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TaskPool;
}

class MasterTables {
public:
    /// Starts extracting each named table (a file name such as "chara.csv") from the archive the
    /// download bookkeeping holds for it, with the configured password, on `threads` threads counting
    /// the one that takes them. Main thread: the bookkeeping is read here.
    MasterTables(const std::vector<std::string>& fileNames, std::size_t threads);
    /// Drops the tables not started and waits for the ones being extracted.
    ~MasterTables();
    MasterTables(const MasterTables&) = delete;
    MasterTables& operator=(const MasterTables&) = delete;

    /// The table as TableCsvReader::Load would read it, once its extraction has ended (running
    /// others meanwhile). Each named table is taken once; another name or a second take throws
    /// std::logic_error, a fault of the load's list.
    engine::Result<TableCsvReader> Take(const std::string& fileName);
    /// True when the download bookkeeping still names, for every table, the archive it was given at
    /// construction (or still none). Main thread.
    bool SourcesCurrent() const;

private:
    struct Table {
        std::string fileName;
        /// The archive's content hash the bookkeeping named; empty for none.
        std::string hash;
        std::optional<engine::Result<TableCsvReader>> read;
        std::uint64_t task = 0;
        bool taken = false;
    };

    // The tables outlive the pool, whose threads write them.
    std::vector<std::unique_ptr<Table>> tables_;
    std::unique_ptr<engine::TaskPool> pool_;
};
