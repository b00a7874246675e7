/*
 * Turns CSV bytes into a reader whose cells are offsets into one kept text. The load functions all
 * end in FromText, which checks the size, splits the header, builds the column lookup and leaves
 * next_ at the first data row. Each Step splits one more line into row_, and the getters use
 * CellOf to go from column name to index to a view of the text, converting only the cell asked
 * for. A getter called before the first Step throws, as row_ is still empty. Quotes have no
 * special meaning: every comma ends a cell.
 */
#include "content/TableCsvReader.h"

#include "content/DownloadedFile.h"
#include "content/SaveMasterMetadata.h"
#include "content/ZipEntryReader.h"
#include "sdk/core/TryParseInt32.h"
#include "state/GameConfig.h"

#include <openssl/evp.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Where the text of CSV bytes starts: after a byte-order mark.
std::size_t TextStart(std::string_view bytes) { return bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0; }

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns the index of the first non-digit from at on, or the text's size. A result equal to at
// means that no digit was there.
std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// Blanks around, a sign, digits with an optional decimal point, an optional exponent. The point is
// always "." whatever the locale; words such as "inf" or "nan" are no numbers here.
std::optional<float> ParseFloat(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars accepts no leading plus sign, so it is taken off here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::size_t at = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t integerEnd = SkipDigits(text, at);
    // Digits on both sides of the point are counted together, so "5." and ".5" are numbers while
    // "." and "-" are not.
    std::size_t digits = integerEnd - at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        // The 1 taken off is the point: in "1.25" at is 1 and fractionEnd is 4, which adds 2
        // digits.
        digits += fractionEnd - at - 1;
        at = fractionEnd;
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        // from_chars would read "1e" as 1 and stop before the letter; here an exponent without
        // digits rejects the whole cell.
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
    // Reading as double tells the two range errors apart: 1e-50 fits and becomes 0 as a float,
    // while 1e39 exceeds the largest float and is rejected.
    const auto [wideStop, wideError] = std::from_chars(text.data(), end, wide);
    if (wideError != std::errc() || std::fabs(wide) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(wide);
}

}  // namespace

TableCsvReader::TableCsvReader(std::string fileName, EntryBytes text)
    : fileName_(std::move(fileName)), text_(std::move(text)) {}

engine::Result<TableCsvReader> TableCsvReader::Load(const std::string& fileName) {
    // The bookkeeping is asked for the bare table name, "chara" for "chara.csv"; the hash it
    // returns then locates the archive.
    const std::string hash = SaveMasterMetadata::GetHashByName(std::string(TableName(fileName)));
    if (hash.empty()) return engine::Fail("table " + fileName + ": not among the downloaded master tables");
    return LoadArchive(DownloadedFile::PathOf(hash), fileName, GameConfig::ZipPassword());
}

engine::Result<TableCsvReader> TableCsvReader::LoadArchive(const std::filesystem::path& archive,
                                                           const std::string& fileName, const std::string& password,
                                                           engine::TaskPool* pool) {
    auto entry = ZipEntryReader::ExtractSingleEntryBytesFromFile(archive, password, pool);
    if (!entry) return engine::Fail("table " + fileName + ": " + entry.Error());
    // A statement of its own, because the order in which a call's arguments are evaluated is
    // unspecified and the move could come before the read. Only the offset is passed on, so the
    // text keeps its mark for FileHash.
    const std::size_t start = TextStart(entry->View());
    auto reader = FromText(fileName, std::move(*entry), start);
    if (reader) reader->fromArchive_ = true;
    return reader;
}

engine::Result<TableCsvReader> TableCsvReader::LoadFromMemory(std::string bytes) {
    const std::size_t start = TextStart(bytes);
    return FromText({}, EntryBytes(std::move(bytes)), start);
}

// Starts at 0 without looking for a byte-order mark; one left in the text would become part of the
// first column's name.
engine::Result<TableCsvReader> TableCsvReader::Load(std::string name, std::string text) {
    return FromText(std::move(name), EntryBytes(std::move(text)), 0);
}

engine::Result<TableCsvReader> TableCsvReader::FromText(std::string fileName, EntryBytes text, std::size_t position) {
    TableCsvReader reader(std::move(fileName), std::move(text));
    const std::string where = reader.fileName_.empty() ? "CSV text" : "table " + reader.fileName_;
    const std::string_view all = reader.text_.View();
    // Must come before any splitting, since SplitLine narrows offsets to 32 bits without a test of
    // its own.
    if (all.size() > MaxTextSize)
        return engine::Fail(where + ": the text is larger than " + std::to_string(MaxTextSize) + " bytes");
    // Also catches a text that is nothing but a byte-order mark: position 3 equals size 3.
    if (position >= all.size()) return engine::Fail(where + ": the text has no header line");
    std::vector<Cell> header;
    reader.next_ = SplitLine(all, position, header);
    reader.columnNames_.reserve(header.size());
    for (const Cell& cell : header) {
        std::string name(all.substr(cell.begin, cell.size));
        const auto index = static_cast<int32_t>(reader.columnNames_.size());
        // The name is copied into the map, as the message or columnNames_ still needs it. Empty
        // names count too: the header "id,," has two empty columns and fails.
        if (!reader.columnNumbers_.emplace(name, index).second)
            return engine::Fail(where + ": the header names the column \"" + name + "\" twice");
        reader.columnNames_.push_back(std::move(name));
    }
    reader.row_.reserve(header.size());
    return reader;
}

// For "a,,b", CR LF, "c" from 0, the cells are (0,1), (2,0) and (3,1) as begin and size, and the
// result is 6. An empty line gives one empty cell.
std::size_t TableCsvReader::SplitLine(std::string_view text, std::size_t from, std::vector<Cell>& cells) {
    cells.clear();
    const char* const data = text.data();
    const std::size_t size = text.size();
    // One pass over the bytes: each comma ends a cell, the first line end the last cell and the line.
    std::size_t cellStart = from;
    const auto endCell = [&](std::size_t at) {
        cells.push_back({static_cast<std::uint32_t>(cellStart), static_cast<std::uint32_t>(at - cellStart)});
        cellStart = at + 1;
    };
    const auto endLine = [&](std::size_t at) {
        endCell(at);
        // CR LF is one line end of 2 bytes. The bounds test comes before the read of the next
        // byte, for a CR that is the text's last byte.
        return at + (data[at] == '\r' && at + 1 < size && data[at + 1] == '\n' ? 2 : 1);
    };
    std::size_t at = from;
#if defined(__SSE2__)
    const __m128i commas = _mm_set1_epi8(',');
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i carriageReturns = _mm_set1_epi8('\r');
    // Loads full blocks only, so no byte past the text is read; a tail of up to 15 bytes is left
    // to the plain loop.
    for (; at + 16 <= size; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        // Bit i of each mask stands for byte at + i. The lowest set bit of lineEnds minus 1 is a
        // mask of the bytes before the line end: one at byte 5 gives 0x20 - 1 = 0x1F, which keeps
        // bytes 0 to 4. Without a line end, 0 - 1 sets every bit and all commas stay.
        const auto lineEnds = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeeds), _mm_cmpeq_epi8(bytes, carriageReturns))));
        // Only the commas before the block's first line end belong to this line.
        auto separators = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, commas))) &
                          ((lineEnds & (0u - lineEnds)) - 1u);
        // Each round clears the lowest set bit, so commas come in text order; endCell relies on
        // that, as it measures from the previous separator.
        for (; separators != 0; separators &= separators - 1)
            endCell(at + static_cast<std::size_t>(__builtin_ctz(separators)));
        if (lineEnds != 0) return endLine(at + static_cast<std::size_t>(__builtin_ctz(lineEnds)));
    }
#endif
    for (; at < size; ++at) {
        if (data[at] == ',') endCell(at);
        else if (data[at] == '\n' || data[at] == '\r') return endLine(at);
    }
    // The last line of the text, without a line end.
    cells.push_back({static_cast<std::uint32_t>(cellStart), static_cast<std::uint32_t>(size - cellStart)});
    // The size as next start makes the following Step return false. A text ending in a line end
    // reaches the same value through endLine, so it gets no extra empty row.
    return size;
}

TableCsvReader::Hash TableCsvReader::ContentHash(std::string_view fileName, std::string_view entryBytes) {
    const std::string_view name = TableName(fileName);
    Hash hash{};
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned int length = 0;
    // The chain stops at the first call that fails, a null context included, and the unique_ptr
    // frees the context even when the throw below is reached.
    const bool done = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1 &&
                      EVP_DigestUpdate(context.get(), name.data(), name.size()) == 1 &&
                      EVP_DigestUpdate(context.get(), entryBytes.data(), entryBytes.size()) == 1 &&
                      EVP_DigestFinal_ex(context.get(), hash.data(), &length) == 1;
    if (!done || length != hash.size()) throw std::runtime_error("SHA-256 is not available");
    return hash;
}

std::string_view TableCsvReader::TableName(std::string_view fileName) {
    // Folders go first, so that a dot in a folder name is not taken for the extension:
    // "v1.2/chara" gives "chara".
    if (const std::size_t slash = fileName.find_last_of("/\\"); slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    if (const std::size_t dot = fileName.rfind('.'); dot != std::string_view::npos)
        fileName.remove_suffix(fileName.size() - dot);
    return fileName;
}

const TableCsvReader::Hash& TableCsvReader::FileHash() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static constexpr Hash None{};
    if (!fromArchive_) return None;
    // The text is the entry's bytes as stored: the byte-order mark is skipped, not removed.
    if (!fileHash_) fileHash_ = ContentHash(fileName_, text_.View());
    return *fileHash_;
}

// The end is tested before row_ is touched, which keeps the last row readable. The header is not
// counted, so messages call the first data row 1. Cell counts are not compared with the header
// here; a short row fails only when a missing cell is asked for.
bool TableCsvReader::Step() {
    const std::string_view all = text_.View();
    if (next_ >= all.size()) return false;
    next_ = SplitLine(all, next_, row_);
    ++rowsRead_;
    return true;
}

// The result is a view into text_, so it is valid only while the reader keeps that text.
std::string_view TableCsvReader::CellOf(std::string_view column) const {
    const auto found = columnNumbers_.find(column);
    if (found == columnNumbers_.end()) ThrowCellError("Column not found", column);
    const auto index = static_cast<std::size_t>(found->second);
    if (index >= row_.size()) ThrowCellError("Row too short", column);
    const Cell& cell = row_[index];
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
    // ThrowCellError does not return, so value holds a number from here on.
    if (!value) ThrowCellError("Invalid column value", column);
    return *value;
}

float TableCsvReader::GetFloat(std::string_view column) const {
    const std::string_view cell = CellOf(column);
    // Only a cell without any character counts as 0; one of blanks alone has no digits for
    // ParseFloat and throws.
    if (cell.empty()) return 0;
    const std::optional<float> value = ParseFloat(cell);
    if (!value) ThrowCellError("Invalid column value", column);
    return *value;
}

// Copies the cell's bytes as they are, blanks included, so the string does not depend on the
// reader's lifetime.
std::string TableCsvReader::GetString(std::string_view column) const { return std::string(CellOf(column)); }
