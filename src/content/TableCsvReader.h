#pragma once
// Reads one master table: a CSV text, as a rule the single entry of the table's archive in the cache
// folder, walked row by row with typed cell getters; each line is cut into its cells when it becomes
// the current row, in one pass over its bytes.

#include "content/EntryBytes.h"
#include "engine/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class TaskPool;
}

class TableCsvReader {
public:
    using Hash = std::array<std::uint8_t, 32>;

    /// The table's archive in the cache folder, under the hash the download bookkeeping holds for
    /// the table, extracted with the configured archive password. fileName is the table's file name
    /// with its extension ("chara.csv"). Fails for a table without a bookkeeping row, an archive that
    /// cannot be extracted, a missing header or a header that names a column twice.
    static engine::Result<TableCsvReader> Load(const std::string& fileName);
    /// An archive at a known path; fileName names the table in messages and in the content hash. With
    /// a pool, the entry is decrypted on its threads too.
    static engine::Result<TableCsvReader> LoadArchive(const std::filesystem::path& archive, const std::string& fileName,
                                                      const std::string& password, engine::TaskPool* pool = nullptr);
    /// CSV bytes already in memory; a leading byte-order mark is dropped. No file name, no hash.
    static engine::Result<TableCsvReader> LoadFromMemory(std::string bytes);
    /// A text already decoded; name becomes the file name of the messages. No hash.
    static engine::Result<TableCsvReader> Load(std::string name, std::string text);

    /// The largest text a reader takes: cells are kept as 32-bit offsets.
    static constexpr std::size_t MaxTextSize = 0xFFFFFFFFu;

    /// SHA-256 over the table name (TableName) followed by the entry bytes as stored.
    static Hash ContentHash(std::string_view fileName, std::string_view entryBytes);
    /// The file name without its folders and without its last extension: "chara.csv" gives "chara".
    static std::string_view TableName(std::string_view fileName);

    /// Makes the next line the current row, cut into its cells; false at the end of the text, leaving
    /// the row as it was.
    bool Step();

    /// Cells of the current row by column name. A column the header lacks, a row too short for the
    /// column and a cell that is no number throw std::runtime_error; the first two messages are
    /// "Column not found : file = …" and "Invalid column value : file = …". An empty number cell is 0.
    /// Numbers are read the same whatever the process locale.
    int32_t GetInt(std::string_view column) const;
    float GetFloat(std::string_view column) const;
    std::string GetString(std::string_view column) const;

    const std::vector<std::string>& ColumnNames() const { return columnNames_; }
    /// The content hash of a table loaded from an archive, computed at the first call (most loaders
    /// never ask); zero for the other forms.
    const Hash& FileHash() const;

private:
    struct Cell {
        std::uint32_t begin;
        std::uint32_t size;
    };
    /// The cells of the line that starts at `from` into cells, cleared first; returns where the next
    /// line starts, the text's size after the last one. A line ends at LF, CR LF or CR.
    static std::size_t SplitLine(std::string_view text, std::size_t from, std::vector<Cell>& cells);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    TableCsvReader(std::string fileName, EntryBytes text);
    static engine::Result<TableCsvReader> FromText(std::string fileName, EntryBytes text, std::size_t position);
    std::string_view CellOf(std::string_view column) const;
    [[noreturn]] void ThrowCellError(const char* what, std::string_view column) const;

    std::string fileName_;
    // Cells are offsets into the text, so that moving the reader keeps them valid.
    EntryBytes text_;
    std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>> columnNumbers_;
    std::vector<std::string> columnNames_;
    /// The current row's cells (none before the first Step) and where the line after it starts.
    std::vector<Cell> row_;
    std::size_t next_ = 0;
    /// Rows stepped onto: the current row's number in messages.
    std::size_t rowsRead_ = 0;
    bool fromArchive_ = false;
    mutable std::optional<Hash> fileHash_;
};
