/*
 * Loads two CSV tables into maps and answers price and constant lookups from them. Load runs
 * ReadColumns once for each file, with a reader that turns the picked cells into numbers and
 * stores them. The first failure ends the load, and the partly filled tables are dropped with it.
 */
#include "devserver/core/PossessionTables.h"

#include "devserver/core/CsvTable.h"

#include <charconv>
#include <vector>

namespace devserver {
namespace {

std::optional<std::int64_t> Number(const std::string& text) {
    // An empty cell counts as 0. Any other cell must be a decimal integer to its last character:
    // "12" reads, while "12a", "1.5" and "+5" give none.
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
    auto rows = ReadCsvTable(file);
    if (!rows) return engine::Fail("possession tables: " + rows.Error());
    // Only the first row is checked, so the unchecked find below counts on every row having the
    // same columns. A table without rows passes and loads nothing.
    if (!rows->empty())
        for (const std::string& column : columns)
            if (!rows->front().contains(column))
                return engine::Fail("possession tables: " + name + " has no column " + column);
    for (const CsvRow& row : *rows) {
        std::vector<std::string> picked;
        for (const std::string& column : columns) picked.push_back(row.find(column)->second);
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
                                     // When an id appears twice, the later row replaces the
                                     // earlier one.
                                     tables.prices_[*id] = {static_cast<std::int32_t>(*price), static_cast<std::int32_t>(*rate)};
                                     return {};
                                 });
    if (!equipment) return engine::Fail(equipment.Error());
    auto constants = ReadColumns(folder / "game_constant.csv", {"name", "value"},
                                 [&tables](const std::vector<std::string>& cells) -> engine::Result<void> {
                                     // Constants of other kinds (texts, fractions) are not read here.
                                     if (const auto value = Number(cells[1]))
                                         tables.constants_[cells[0]] = static_cast<std::int32_t>(*value);
                                     // Success is returned for a skipped row too, since a failure
                                     // here would end the whole load at the first text constant.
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
    // Widened to 64 bits before multiplying, so a large price times its rate cannot overflow 32
    // bits. A price of 155 at rate 30 gives 4650 / 100 = 46.
    return static_cast<std::int64_t>(price.sellPrice) * price.sellPriceRate / 100;
}

std::int32_t PossessionTables::Constant(std::string_view name) const {
    // The map's transparent comparison lets the view be looked up without building a string.
    const auto found = constants_.find(name);
    return found == constants_.end() ? 0 : found->second;
}

}  // namespace devserver
