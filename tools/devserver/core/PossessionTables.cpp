#include "devserver/core/PossessionTables.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace devserver {
namespace {

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

std::optional<std::int64_t> Number(const std::string& text) {
    if (text.empty()) return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Calls read(cells) for each row of the table with the cells of the named columns, in that order.
template <typename Reader>
engine::Result<void> ReadColumns(const std::filesystem::path& file, const std::vector<std::string>& columns, Reader read) {
    const std::string name = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Fail("possession tables: " + file.string() + " cannot be read");
    std::string line;
    if (!std::getline(in, line)) return engine::Fail("possession tables: " + name + " has no header row");
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> header = Cells(line);
    std::vector<std::size_t> at;
    for (const std::string& column : columns) {
        std::size_t index = 0;
        while (index < header.size() && header[index] != column) ++index;
        if (index == header.size()) return engine::Fail("possession tables: " + name + " has no column " + column);
        at.push_back(index);
    }
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> cells = Cells(line);
        std::vector<std::string> picked;
        for (const std::size_t index : at) picked.push_back(index < cells.size() ? cells[index] : "");
        if (auto done = read(picked); !done) return engine::Fail("possession tables: " + name + ": " + done.Error());
    }
    return {};
}

}  // namespace

engine::Result<PossessionTables> PossessionTables::Load(const std::filesystem::path& folder) {
    PossessionTables tables;
    auto equipment = ReadColumns(folder / "equipment.csv", {"id", "sell_price", "sell_price_rate"},
                                 [&tables](const std::vector<std::string>& cells) -> engine::Result<void> {
                                     const auto id = Number(cells[0]), price = Number(cells[1]), rate = Number(cells[2]);
                                     if (!id || !price || !rate) return engine::Fail("a row of no numbers: " + cells[0]);
                                     tables.prices_[*id] = {static_cast<std::int32_t>(*price), static_cast<std::int32_t>(*rate)};
                                     return {};
                                 });
    if (!equipment) return engine::Fail(equipment.Error());
    auto constants = ReadColumns(folder / "game_constant.csv", {"name", "value"},
                                 [&tables](const std::vector<std::string>& cells) -> engine::Result<void> {
                                     // Constants of other kinds (texts, fractions) are not read here.
                                     if (const auto value = Number(cells[1]))
                                         tables.constants_[cells[0]] = static_cast<std::int32_t>(*value);
                                     return {};
                                 });
    if (!constants) return engine::Fail(constants.Error());
    return tables;
}

std::optional<EquipmentPrice> PossessionTables::Price(std::int64_t equipmentId) const {
    const auto found = prices_.find(equipmentId);
    if (found == prices_.end()) return std::nullopt;
    return found->second;
}

std::int64_t PossessionTables::SellGlint(const EquipmentPrice& price, std::int64_t combineCnt) {
    if (combineCnt < 1) return price.sellPrice;
    return static_cast<std::int64_t>(price.sellPrice) * price.sellPriceRate / 100;
}

std::int32_t PossessionTables::Constant(std::string_view name) const {
    const auto found = constants_.find(name);
    return found == constants_.end() ? 0 : found->second;
}

}  // namespace devserver
