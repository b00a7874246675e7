#pragma once
// The CSV sources of the master tables the server prices and sells by: a header row, then
// comma-separated cells without quoting.

#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace devserver {

/// One row: column name to cell text; a cell the line lacks reads as empty.
using CsvRow = std::map<std::string, std::string, std::less<>>;

/// The table's rows, blank lines skipped, CR LF line ends taken. Fails, naming the file, when it cannot be
/// read or has no header row.
engine::Result<std::vector<CsvRow>> ReadCsvTable(const std::filesystem::path& file);
/// The whole numbers of the named columns of each row, in that order; an empty cell reads as 0. Fails,
/// naming the file, when it cannot be read, lacks a column or holds a cell of no whole number there.
engine::Result<std::vector<std::vector<std::int64_t>>> ReadNumberColumns(const std::filesystem::path& file,
                                                                         const std::vector<std::string>& columns);

}  // namespace devserver
