#pragma once
// Reads one master table: a CSV text, as a rule the single entry of the table's archive in the cache
// folder, cut into rows and cells when it is loaded and walked row by row with typed cell getters.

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
    /// a pool, the entry is decrypted and a large text cut into rows on its threads too.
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

    /// Makes the next line the current row; false at the end of the text, leaving the row as it was.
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
    /// The lines of text from `from` up to `to` (a line start or the end), each a row of cells added
    /// to cells; rowStarts gets the index of each row's first cell. A line ends at LF, CR LF or CR.
    static void SplitLines(std::string_view text, std::size_t from, std::size_t to, std::vector<Cell>& cells,
                           std::vector<std::uint32_t>& rowStarts);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    TableCsvReader(std::string fileName, EntryBytes text);
    static engine::Result<TableCsvReader> FromText(std::string fileName, EntryBytes text, std::size_t position,
                                                   engine::TaskPool* pool);
    void SplitRows(std::size_t from, engine::TaskPool* pool);
    std::string_view CellOf(std::string_view column) const;
    [[noreturn]] void ThrowCellError(const char* what, std::string_view column) const;

    std::string fileName_;
    // Cells are offsets into the text, so that moving the reader keeps them valid.
    EntryBytes text_;
    std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>> columnNumbers_;
    std::vector<std::string> columnNames_;
    /// The rows of a piece of the text: their cells, row after row, and the index of each row's first
    /// cell, with one entry more at the end.
    struct Piece {
        std::vector<Cell> cells;
        std::vector<std::uint32_t> rowStarts;
    };
    std::vector<Piece> pieces_;
    /// The current row: its piece (pieces_.size() before the first Step) and its index there.
    std::size_t piece_ = 0;
    std::size_t row_ = 0;
    /// Rows stepped onto: the current row's number in messages.
    std::size_t rowsRead_ = 0;
    bool fromArchive_ = false;
    mutable std::optional<Hash> fileHash_;
};
