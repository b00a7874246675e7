/*
 * Reads a table into rows keyed by column name, and on top of that picks named columns as whole
 * numbers. The first failure ends the read, and no partial table is returned.
 */
#include "devserver/core/CsvTable.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace devserver {
namespace {

// getline gives no cell after a final comma, so one is added: "a,b," yields "a", "b" and "". An
// empty line yields no cells.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

}  // namespace

engine::Result<std::vector<CsvRow>> ReadCsvTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Fail(file.string() + " cannot be read");
    std::string line;
    if (!std::getline(in, line)) return engine::Fail(file.string() + " has no header row");
    // Binary mode leaves the CR of a CR LF in place; kept, it would become part of the last
    // column's name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> header = Cells(line);
    std::vector<CsvRow> rows;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> cells = Cells(line);
        auto& row = rows.emplace_back();
        // The header sets the width: under "id,price" the line "7" gives price "", and a third
        // cell would be dropped.
        for (std::size_t i = 0; i < header.size(); ++i) row[header[i]] = i < cells.size() ? cells[i] : "";
    }
    return rows;
}

engine::Result<std::vector<std::vector<std::int64_t>>> ReadNumberColumns(const std::filesystem::path& file,
                                                                         const std::vector<std::string>& columns) {
    auto rows = ReadCsvTable(file);
    if (!rows) return engine::Fail(rows.Error());
    const std::string name = file.filename().string();
    std::vector<std::vector<std::int64_t>> table;
    for (const CsvRow& row : *rows) {
        std::vector<std::int64_t>& numbers = table.emplace_back();
        for (const std::string& column : columns) {
            const auto cell = row.find(column);
            if (cell == row.end()) return engine::Fail(name + " has no column " + column);
            std::int64_t value = 0;
            const std::string& text = cell->second;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars must use up the whole text, so "12x" and "1.5" fail, as does a number
            // beyond 64 bits. An empty cell skips the test and leaves the 0 set above.
            if (!text.empty() && (error != std::errc() || end != text.data() + text.size()))
                return engine::Fail(name + ": " + column + " holds " + text + ", no whole number");
            numbers.push_back(value);
        }
    }
    return table;
}

}  // namespace devserver
