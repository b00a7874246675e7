#include "content/TableCsvReader.h"

#include "content/DownloadedFile.h"
#include "content/SaveMasterMetadata.h"
#include "content/ZipEntryReader.h"
#include "engine/TaskPool.h"
#include "sdk/core/TryParseInt32.h"
#include "state/GameConfig.h"

#include <openssl/evp.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Where the text of CSV bytes starts: after a byte-order mark.
std::size_t TextStart(std::string_view bytes) { return bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0; }

// The first c at or after from; the text's size when there is none.
std::size_t Find(std::string_view text, char c, std::size_t from) {
    const void* found = std::memchr(text.data() + from, c, text.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
}

// Where the line that holds position ends and the next one starts; the text's size at the last line.
std::size_t NextLineStart(std::string_view text, std::size_t position) {
    // A CR is looked for only before the LF: a text without CRs is not scanned to its end each time.
    const std::size_t lineFeed = Find(text, '\n', position);
    const std::size_t end = Find(text.substr(0, lineFeed), '\r', position);
    if (end == text.size()) return end;
    return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// Blanks around, a sign, digits with an optional decimal point, an optional exponent. The point is
// always "." whatever the locale; words such as "inf" or "nan" are no numbers here.
std::optional<float> ParseFloat(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::size_t at = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t integerEnd = SkipDigits(text, at);
    std::size_t digits = integerEnd - at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        digits += fractionEnd - at - 1;
        at = fractionEnd;
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd == exponent) return std::nullopt;
        at = exponentEnd;
    }
    if (at != text.size()) return std::nullopt;
    const char* end = text.data() + text.size();
    float value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc()) return value;
    // from_chars reports values below the float range as out of range too; those round to zero.
    double wide = 0;
    const auto [wideStop, wideError] = std::from_chars(text.data(), end, wide);
    if (wideError != std::errc() || std::fabs(wide) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(wide);
}

}  // namespace

TableCsvReader::TableCsvReader(std::string fileName, EntryBytes text)
    : fileName_(std::move(fileName)), text_(std::move(text)) {}

engine::Result<TableCsvReader> TableCsvReader::Load(const std::string& fileName) {
    const std::string hash = SaveMasterMetadata::GetHashByName(std::string(TableName(fileName)));
    if (hash.empty()) return engine::Fail("table " + fileName + ": not among the downloaded master tables");
    return LoadArchive(DownloadedFile::PathOf(hash), fileName, GameConfig::ZipPassword());
}

engine::Result<TableCsvReader> TableCsvReader::LoadArchive(const std::filesystem::path& archive,
                                                           const std::string& fileName, const std::string& password,
                                                           engine::TaskPool* pool) {
    auto entry = ZipEntryReader::ExtractSingleEntryBytesFromFile(archive, password, pool);
    if (!entry) return engine::Fail("table " + fileName + ": " + entry.Error());
    const std::size_t start = TextStart(entry->View());
    auto reader = FromText(fileName, std::move(*entry), start, pool);
    if (reader) reader->fromArchive_ = true;
    return reader;
}

engine::Result<TableCsvReader> TableCsvReader::LoadFromMemory(std::string bytes) {
    const std::size_t start = TextStart(bytes);
    return FromText({}, EntryBytes(std::move(bytes)), start, nullptr);
}

engine::Result<TableCsvReader> TableCsvReader::Load(std::string name, std::string text) {
    return FromText(std::move(name), EntryBytes(std::move(text)), 0, nullptr);
}

engine::Result<TableCsvReader> TableCsvReader::FromText(std::string fileName, EntryBytes text, std::size_t position,
                                                        engine::TaskPool* pool) {
    TableCsvReader reader(std::move(fileName), std::move(text));
    const std::string where = reader.fileName_.empty() ? "CSV text" : "table " + reader.fileName_;
    const std::string_view all = reader.text_.View();
    if (all.size() > MaxTextSize)
        return engine::Fail(where + ": the text is larger than " + std::to_string(MaxTextSize) + " bytes");
    if (position >= all.size()) return engine::Fail(where + ": the text has no header line");
    const std::size_t body = NextLineStart(all, position);
    std::vector<Cell> header;
    std::vector<std::uint32_t> headerStart;
    SplitLines(all, position, body, header, headerStart);
    reader.columnNames_.reserve(header.size());
    for (const Cell& cell : header) {
        std::string name(all.substr(cell.begin, cell.size));
        const auto index = static_cast<int32_t>(reader.columnNames_.size());
        if (!reader.columnNumbers_.emplace(name, index).second)
            return engine::Fail(where + ": the header names the column \"" + name + "\" twice");
        reader.columnNames_.push_back(std::move(name));
    }
    reader.SplitRows(body, pool);
    return reader;
}

void TableCsvReader::SplitRows(std::size_t from, engine::TaskPool* pool) {
    const std::string_view all = text_.View();
    // Pieces of at least MinPiece bytes, cut at line starts, a few per thread: on a busy machine a
    // thread that runs late leaves its queued pieces to the others.
    constexpr std::size_t MinPiece = std::size_t{256} << 10;
    const std::size_t threads = pool ? pool->Threads() + 1 : 1;
    constexpr std::size_t PiecesPerThread = 4;
    const std::size_t count =
        std::max<std::size_t>(1, std::min(threads * PiecesPerThread, (all.size() - from) / MinPiece));
    std::vector<std::size_t> bounds{from};
    for (std::size_t i = 1; i < count; ++i)
        bounds.push_back(std::max(bounds.back(), NextLineStart(all, from + (all.size() - from) * i / count)));
    bounds.push_back(all.size());
    pieces_.resize(count);
    const auto split = [&](std::size_t i) {
        Piece& piece = pieces_[i];
        // About a row per 64 bytes, each of the header's cells: growing by copies would cost more.
        piece.rowStarts.reserve((bounds[i + 1] - bounds[i]) / 64 + 1);
        piece.cells.reserve(piece.rowStarts.capacity() * std::max<std::size_t>(columnNames_.size(), 1));
        SplitLines(all, bounds[i], bounds[i + 1], piece.cells, piece.rowStarts);
        piece.rowStarts.push_back(static_cast<std::uint32_t>(piece.cells.size()));
    };
    engine::TaskPool::ForEach(pool, count, split);
    piece_ = pieces_.size();
}

void TableCsvReader::SplitLines(std::string_view text, std::size_t from, std::size_t to, std::vector<Cell>& cells,
                                std::vector<std::uint32_t>& rowStarts) {
    const char* const data = text.data();
    // One pass over the bytes: each comma ends a cell, each line end a cell and its row. A row is
    // opened by its first cell, so that a text ending in a line end has no empty last row.
    std::size_t cellStart = from;
    bool rowOpen = false;
    const auto atSeparator = [&](std::size_t at) {
        if (at < cellStart) return;  // the LF of a CR LF, whose CR ended the line
        if (!rowOpen) rowStarts.push_back(static_cast<std::uint32_t>(cells.size()));
        cells.push_back({static_cast<std::uint32_t>(cellStart), static_cast<std::uint32_t>(at - cellStart)});
        rowOpen = data[at] == ',';
        cellStart = at + 1;
        if (data[at] == '\r' && at + 1 < text.size() && data[at + 1] == '\n') ++cellStart;
    };
    std::size_t at = from;
#if defined(__SSE2__)
    const __m128i commas = _mm_set1_epi8(',');
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i carriageReturns = _mm_set1_epi8('\r');
    for (; at + 16 <= to; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i found = _mm_or_si128(_mm_cmpeq_epi8(bytes, commas),
                                           _mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeeds), _mm_cmpeq_epi8(bytes, carriageReturns)));
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(found)); mask != 0; mask &= mask - 1)
            atSeparator(at + static_cast<std::size_t>(__builtin_ctz(mask)));
    }
#endif
    for (; at < to; ++at)
        if (data[at] == ',' || data[at] == '\n' || data[at] == '\r') atSeparator(at);
    // The last line of the text without a line end, or a row whose last cell is empty.
    if (cellStart < to || rowOpen) {
        if (!rowOpen) rowStarts.push_back(static_cast<std::uint32_t>(cells.size()));
        cells.push_back({static_cast<std::uint32_t>(cellStart), static_cast<std::uint32_t>(to - cellStart)});
    }
}

TableCsvReader::Hash TableCsvReader::ContentHash(std::string_view fileName, std::string_view entryBytes) {
    const std::string_view name = TableName(fileName);
    Hash hash{};
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned int length = 0;
    const bool done = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1 &&
                      EVP_DigestUpdate(context.get(), name.data(), name.size()) == 1 &&
                      EVP_DigestUpdate(context.get(), entryBytes.data(), entryBytes.size()) == 1 &&
                      EVP_DigestFinal_ex(context.get(), hash.data(), &length) == 1;
    if (!done || length != hash.size()) throw std::runtime_error("SHA-256 is not available");
    return hash;
}

std::string_view TableCsvReader::TableName(std::string_view fileName) {
    if (const std::size_t slash = fileName.find_last_of("/\\"); slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    if (const std::size_t dot = fileName.rfind('.'); dot != std::string_view::npos)
        fileName.remove_suffix(fileName.size() - dot);
    return fileName;
}

const TableCsvReader::Hash& TableCsvReader::FileHash() const {
    static constexpr Hash None{};
    if (!fromArchive_) return None;
    // The text is the entry's bytes as stored: the byte-order mark is skipped, not removed.
    if (!fileHash_) fileHash_ = ContentHash(fileName_, text_.View());
    return *fileHash_;
}

bool TableCsvReader::Step() {
    std::size_t piece = piece_ == pieces_.size() ? 0 : piece_;
    std::size_t row = piece_ == pieces_.size() ? 0 : row_ + 1;
    while (piece < pieces_.size() && row + 1 >= pieces_[piece].rowStarts.size()) {
        ++piece;
        row = 0;
    }
    if (piece == pieces_.size()) return false;
    piece_ = piece;
    row_ = row;
    ++rowsRead_;
    return true;
}

std::string_view TableCsvReader::CellOf(std::string_view column) const {
    const auto found = columnNumbers_.find(column);
    if (found == columnNumbers_.end()) ThrowCellError("Column not found", column);
    const auto index = static_cast<std::size_t>(found->second);
    if (piece_ == pieces_.size()) ThrowCellError("Row too short", column);
    const Piece& piece = pieces_[piece_];
    const std::size_t first = piece.rowStarts[row_];
    if (index >= piece.rowStarts[row_ + 1] - first) ThrowCellError("Row too short", column);
    const Cell& cell = piece.cells[first + index];
    return text_.View().substr(cell.begin, cell.size);
}

void TableCsvReader::ThrowCellError(const char* what, std::string_view column) const {
    throw std::runtime_error(std::string(what) + " : file = " + fileName_ + ", column = " + std::string(column) +
                             ", row = " + std::to_string(rowsRead_));
}

int32_t TableCsvReader::GetInt(std::string_view column) const {
    const std::string_view cell = CellOf(column);
    if (cell.empty()) return 0;
    const std::optional<int32_t> value = Tessera::TryParseInt32(cell);
    if (!value) ThrowCellError("Invalid column value", column);
    return *value;
}

float TableCsvReader::GetFloat(std::string_view column) const {
    const std::string_view cell = CellOf(column);
    if (cell.empty()) return 0;
    const std::optional<float> value = ParseFloat(cell);
    if (!value) ThrowCellError("Invalid column value", column);
    return *value;
}

std::string TableCsvReader::GetString(std::string_view column) const { return std::string(CellOf(column)); }
