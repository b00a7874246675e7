// Master tables from outside. The first byte picks the form: 0 for archive bytes (extracted with the
// development archive password, then read as a table), anything else for CSV bytes. Every row is
// read with every getter, and the table is read once more as the treasure-hunt reward table.

#include "content/TableCsvReader.h"
#include "content/ZipEntryReader.h"
#include "gacha/TreasuresItemList.h"
#include "state/GameConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

// A header of thousands of columns over thousands of rows would only make runs slow.
constexpr std::size_t ColumnsRead = 64;

void ReadEveryCell(TableCsvReader& reader) {
    const std::size_t columns = std::min(reader.ColumnNames().size(), ColumnsRead);
    while (reader.Step()) {
        for (std::size_t i = 0; i < columns; ++i) {
            const std::string& column = reader.ColumnNames()[i];
            try {
                (void)reader.GetString(column);
                (void)reader.GetFloat(column);
                (void)reader.GetInt(column);
            } catch (const std::runtime_error&) {
            }
        }
        try {
            (void)reader.GetInt("\x01 not a column");
        } catch (const std::runtime_error&) {
        }
    }
}

// Campaign 1's road: the start row first, then only that campaign's rows; a reward type that is
// neither a name nor a number reads as 0.
void ReadAsTreasureRoad(std::string bytes) {
    auto reader = TableCsvReader::LoadFromMemory(std::move(bytes));
    if (!reader) return;
    try {
        const TreasureRoad road = TreasureRoadTable::Read(*reader, 1);
        if (road.rows.empty() || road.rows.front().Id != "0") std::abort();
        for (std::size_t i = 1; i < road.rows.size(); ++i)
            if (road.rows[i].TreasureHuntId != 1) std::abort();
        if (road.character && road.character->RewardType != net::wire::PresentType::Character) std::abort();
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (auto loaded = GameConfig::Load(CLIENT_DEV_SETTINGS); !loaded) {
        std::cerr << loaded.Error() << "\n";
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string bytes(input);
    if (data[0] == 0) {
        auto entry = ZipEntryReader::ExtractSingleEntryFromMemory(input, GameConfig::ZipPassword());
        if (!entry) return 0;
        (void)TableCsvReader::ContentHash("chara.csv", *entry);
        bytes = std::move(*entry);
    }
    ReadAsTreasureRoad(bytes);
    auto reader = TableCsvReader::LoadFromMemory(std::move(bytes));
    if (reader) ReadEveryCell(*reader);
    return 0;
}
