#pragma once
// The load step of one master table: open it, build a row record per line, add the rows to a list or
// a map of the master data. Every failure is a std::runtime_error with the file in its message.
// Row::FromRow passes its cells in braces, so that they are read, and a missing column reported, in
// the table's column order.

#include "content/MasterData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

class MasterTables;
class TableCsvReader;

/// Each step takes its table from `tables` when given (the full load), else reads it at once.
class MasterTableLoad {
public:
    /// Calls onRow with each row and its number, counted from 1. A table that cannot be opened throws
    /// the reader's message; a cell a record refuses throws its message with the file and row added.
    static void ForEachRow(const std::string& fileName, const std::function<void(const TableCsvReader&, int32_t)>& onRow,
                           MasterTables* tables = nullptr);

    /// Row::FromRow of each line, appended.
    template <typename Row, typename Base>
    static void AppendTo(const std::string& fileName, MasterData::List<Base>& list, MasterTables* tables = nullptr) {
        ForEachRow(
            fileName, [&list](const TableCsvReader& reader, int32_t) { list.push_back(Row::FromRow(reader)); }, tables);
    }

    /// Row::FromRow of each line under keyOf(row); a key already in the map throws.
    template <typename Row, typename Key, typename KeyOf>
    static void AddTo(const std::string& fileName, MasterData::Map<Key, Row>& map, KeyOf keyOf,
                      MasterTables* tables = nullptr) {
        ForEachRow(fileName, [&](const TableCsvReader& reader, int32_t rowNumber) {
            auto row = Row::FromRow(reader);
            const Key key = keyOf(*row);
            if (map.emplace(key, std::move(row)).second) return;
            if constexpr (std::is_same_v<Key, std::string>)
                ThrowRepeatedKey(fileName, key, rowNumber);
            else
                ThrowRepeatedKey(fileName, std::to_string(key), rowNumber);
        }, tables);
    }

    /// Row::FromRow of each line under the row's id.
    template <typename Row>
    static void AddById(const std::string& fileName, MasterData::Map<int32_t, Row>& map, MasterTables* tables = nullptr) {
        AddTo(fileName, map, [](const Row& row) { return row.id(); }, tables);
    }

private:
    [[noreturn]] static void ThrowRepeatedKey(const std::string& fileName, const std::string& key, int32_t rowNumber);
};
