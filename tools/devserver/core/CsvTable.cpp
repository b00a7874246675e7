#include "devserver/core/CsvTable.h"

#include <fstream>
#include <sstream>

namespace devserver {
namespace {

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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> header = Cells(line);
    std::vector<CsvRow> rows;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> cells = Cells(line);
        auto& row = rows.emplace_back();
        for (std::size_t i = 0; i < header.size(); ++i) row[header[i]] = i < cells.size() ? cells[i] : "";
    }
    return rows;
}

}  // namespace devserver
