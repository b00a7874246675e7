// Master tables: rows, typed cells, the reader's messages and the content hash.

#include "content/TableCsvReader.h"

#include "BookkeepingFixture.h"
#include "engine/TaskPool.h"
#include "pack/MasterPacker.h"
#include "sdk/accounts/Hmac.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <locale>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Must stay the password that the fixture chara.zip was encrypted with; the large-table test also
// encrypts its own archive with it.
constexpr const char* FixturePassword = "FixturePassword0123456789abcdefg";

// Loads a table from text in memory for tests that expect the load to succeed. It checks with
// EXPECT because ASSERT macros return without a value and so do not compile in a function that
// returns one.
TableCsvReader Table(const std::string& text, const std::string& name = "chara.csv") {
    auto reader = TableCsvReader::Load(name, text);
    EXPECT_TRUE(reader.Ok()) << reader.Error();
    return std::move(reader).Value();
}

// Runs a read and gives the message of the std::runtime_error it throws. A read that succeeds
// gives "no error", so a comparison with the expected message fails with readable text. Exceptions
// of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(TableCsvReader, ReadsTheRowsAndTypedCellsOfAPasswordArchive) {
    auto reader = TableCsvReader::LoadArchive(CONTENT_FIXTURES "/chara.zip", "chara.csv", FixturePassword);
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    EXPECT_EQ(reader->ColumnNames(), (std::vector<std::string>{"id", "name", "hp", "rate", "comment"}));
    ASSERT_TRUE(reader->Step());
    EXPECT_EQ(reader->GetInt("id"), 1);
    EXPECT_EQ(reader->GetString("name"), "Aria");
    EXPECT_EQ(reader->GetInt("hp"), 1200);
    EXPECT_FLOAT_EQ(reader->GetFloat("rate"), 1.25f);
    EXPECT_EQ(reader->GetString("comment"), "\"first\"");
    ASSERT_TRUE(reader->Step());
    EXPECT_EQ(reader->GetString("name"), " Bern ");
    EXPECT_EQ(reader->GetString("comment"), "");
    ASSERT_TRUE(reader->Step());
    EXPECT_FLOAT_EQ(reader->GetFloat("rate"), -20.0f);
    // The cell is there but is no integer, so the read throws. Rows count from 1 at the first data
    // line, without the header: this is the third Step, hence row 3.
    EXPECT_EQ(ErrorOf([&] { (void)reader->GetInt("hp"); }),
              "Invalid column value : file = chara.csv, column = hp, row = 3");
    // Running off the end returns false but leaves the last row current, so its cells can still be
    // read.
    EXPECT_FALSE(reader->Step());
    EXPECT_EQ(reader->GetString("name"), "Cyra");
}

TEST(TableCsvReader, HashesTheTableNameFollowedByTheEntryBytes) {
    // The hash covers the decrypted CSV, not the archive's bytes, so packing the same table again
    // with another method or password would leave it unchanged.
    auto reader = TableCsvReader::LoadArchive(CONTENT_FIXTURES "/chara.zip", "chara.csv", FixturePassword);
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    // sha256 of "chara" and the fixture's CSV bytes, computed outside the client.
    EXPECT_EQ(Tessera::Hmac::ToHex(reader->FileHash()),
              "10a1bab31f43e338f074d998707596e40ef1a96e4850e1350e5787639e355d7c");
}

TEST(TableCsvReader, ContentHashDependsOnTheTableNameOnly) {
    const std::string bytes = "id\n1\n";
    // Of the path just the table name counts: the folder is cut off, so both calls hash "chara"
    // and the same bytes. The two checks below show that another name or other bytes change the
    // hash.
    EXPECT_EQ(TableCsvReader::ContentHash("chara.csv", bytes), TableCsvReader::ContentHash("folder/chara.csv", bytes));
    EXPECT_NE(TableCsvReader::ContentHash("chara.csv", bytes), TableCsvReader::ContentHash("quest.csv", bytes));
    EXPECT_NE(TableCsvReader::ContentHash("chara.csv", bytes), TableCsvReader::ContentHash("chara.csv", "id\n2\n"));
}

TEST(TableCsvReader, FailsALoadWithoutHeaderOrWithAColumnNamedTwice) {
    // An empty text has no header line, so there are no columns to name and the load itself fails
    // instead of giving a table without rows.
    EXPECT_FALSE(TableCsvReader::Load("chara.csv", "").Ok());
    EXPECT_FALSE(TableCsvReader::LoadFromMemory("").Ok());
    const auto twice = TableCsvReader::Load("chara.csv", "id,name,id\n1,a,2\n");
    ASSERT_FALSE(twice.Ok());
    // The message quotes the repeated column, so whoever edits the table can find it.
    EXPECT_NE(twice.Error().find("\"id\""), std::string::npos) << twice.Error();
}

// One text and the values its first column must give, one for each data row; the header is not
// among them.
struct RowsCase {
    const char* what;
    const char* text;
    std::vector<std::string> firstColumn;
};

// gtest finds this by argument-dependent lookup. Without it a failing case would be shown as the
// raw bytes of the struct, pointers included.
void PrintTo(const RowsCase& rows, std::ostream* out) { *out << rows.what; }

class TableCsvReaderRows : public testing::TestWithParam<RowsCase> {};

TEST_P(TableCsvReaderRows, SplitsLinesAtEveryKindOfLineEnd) {
    auto reader = TableCsvReader::LoadFromMemory(GetParam().text);
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    // Reads the first column alone, because a row made from an empty line has no second cell and
    // reading one would throw.
    std::vector<std::string> cells;
    while (reader->Step()) cells.push_back(reader->GetString(reader->ColumnNames().front()));
    EXPECT_EQ(cells, GetParam().firstColumn);
}

// A final line end closes the last row and opens no new one, while an empty line in the middle is
// a row. In "id\r1\r\r2" the first CR ends the header, the second ends row "1", the third ends an
// empty row, and "2" ends with the text: "1", "", "2".
INSTANTIATE_TEST_SUITE_P(
    Texts, TableCsvReaderRows,
    testing::Values(RowsCase{"OneRowEndingInALineBreak", "id,name\n1,a\n", {"1"}},
                    RowsCase{"OneRowWithoutFinalLineBreak", "id,name\n1,a", {"1"}},
                    RowsCase{"AnEmptyLineIsARowOfOneEmptyCell", "id,name\n1,a\n\n2,b\n", {"1", "", "2"}},
                    RowsCase{"CarriageReturnLineFeed", "id\r\n1\r\n2\r\n", {"1", "2"}},
                    RowsCase{"CarriageReturnAlone", "id\r1\r\r2", {"1", "", "2"}},
                    RowsCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFid\n7\n", {"7"}},
                    RowsCase{"HeaderOnly", "id,name\n", {}}),
    testing_support::NameFromWhat());

/// The rows of a text cut the plain way: lines at LF, CR LF and CR, cells at commas; no last row
/// after a final line end.
std::vector<std::vector<std::string>> PlainRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    // A text that ends in a line end is used up here and the loop stops, which is why no empty row
    // follows the last line.
    while (!text.empty()) {
        // npos is the largest size_t, so the minimum is the nearer of the two line ends, or npos
        // when neither is left; substr then takes all the rest.
        const std::size_t end = std::min(text.find('\n'), text.find('\r'));
        std::string_view line = text.substr(0, end);
        std::vector<std::string> cells;
        // Cuts off one cell at each comma. What remains after the last comma is added below, so
        // "a," gives "a" and "", and an empty line gives one empty cell.
        for (std::size_t comma; (comma = line.find(',')) != std::string_view::npos; line.remove_prefix(comma + 1))
            cells.emplace_back(line.substr(0, comma));
        cells.emplace_back(line);
        rows.push_back(std::move(cells));
        // Must come before the next line, which indexes the text at end and would be out of range
        // for npos.
        if (end == std::string_view::npos) break;
        // CR directly followed by LF is one line end of two characters. In "\r\r\n" the first CR
        // is followed by another CR, so it counts alone and the CR LF after it ends an empty line.
        text.remove_prefix(end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1));
    }
    return rows;
}

/// Each row's cells as the reader gives them, up to the first column the row is too short for.
std::vector<std::vector<std::string>> ReadRows(TableCsvReader& reader) {
    std::vector<std::vector<std::string>> rows;
    while (reader.Step()) {
        std::vector<std::string> cells;
        // GetString throws for a column beyond the row's last cell. The catch ends the cell loop
        // and keeps the cells read so far, so an empty line becomes a row of one empty text, as in
        // PlainRows.
        try {
            for (const std::string& column : reader.ColumnNames()) cells.push_back(reader.GetString(column));
        } catch (const std::runtime_error&) {
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Commas and line ends at every offset of the reader's 16-byte scan, a CR LF split across two of
// its blocks, empty cells and lines, and a last line with or without its end.
TEST(TableCsvReader, CutsCellsAndLinesWhereverTheyFallInTheText) {
    // The last two entries end the row and add an empty line after it, so short rows stand among
    // the full ones.
    const char* const ends[] = {"\n", "\r\n", "\r", "\n\n", "\r\r\n"};
    // Shifts 0 to 32 run through two whole 16-byte blocks and one more, moving commas and line
    // ends against the block borders.
    for (std::size_t shift = 0; shift < 33; ++shift) {
        for (const bool finalEnd : {true, false}) {
            std::string text = "id,name,rate\n";
            for (std::size_t row = 0; row < 40; ++row) {
                // The run of x has a length from 0 to 18 that changes with row and shift: row 1 at
                // shift 0 gives 7, so the cell is "1xxxxxxx".
                text += std::to_string(row) + std::string((row * 7 + shift) % 19, 'x') + ",";
                // The middle cell is empty in every third row, and also where both remainders are
                // 0, as in row 4 at shift 0. The third cell is empty in every fourth row.
                text += row % 3 == 0 ? "" : std::string(shift % 5 + row % 4, 'y');
                text += row % 4 == 0 ? "," : ",z";
                text += ends[(row + shift) % 5];
            }
            // The w cell grows with the shift, so the text also ends at changing distances from a
            // block border.
            text += "last," + std::string(shift, 'w') + ",9";
            if (finalEnd) text += "\r\n";
            auto reader = TableCsvReader::LoadFromMemory(text);
            ASSERT_TRUE(reader.Ok()) << reader.Error();
            auto expected = PlainRows(text);
            // PlainRows treats the header as a row, while the reader gives it out as column names.
            expected.erase(expected.begin());
            EXPECT_EQ(ReadRows(*reader), expected) << "shift " << shift << (finalEnd ? ", final line end" : "");
        }
    }
}

TEST(TableCsvReader, KeepsItsRowWhenMovedAndOnceTheTextEnds) {
    auto reader = Table("id,name\n1,a\n2,bb\n");
    // Before the first Step there is no current row. A column that exists is therefore reported as
    // missing from a row too short, with row number 0.
    EXPECT_EQ(ErrorOf([&] { (void)reader.GetString("id"); }), "Row too short : file = chara.csv, column = id, row = 0");
    ASSERT_TRUE(reader.Step());
    TableCsvReader moved = std::move(reader);
    // Read without another Step: the current row has to move along with the reader and still refer
    // to valid text.
    EXPECT_EQ(moved.GetString("name"), "a");
    ASSERT_TRUE(moved.Step());
    EXPECT_FALSE(moved.Step());
    // After Step has returned false the moved reader still holds row 2.
    EXPECT_EQ(moved.GetInt("id"), 2);
    EXPECT_EQ(moved.GetString("name"), "bb");
}

TEST(TableCsvReader, AnEmptyLineGivesAnEmptyTextAndZero) {
    auto reader = Table("id,name\n1,a\n\n2,b\n");
    ASSERT_TRUE(reader.Step());
    ASSERT_TRUE(reader.Step());
    EXPECT_EQ(reader.GetString("id"), "");
    // An empty cell reads as zero instead of failing. The line has just one cell, so the second
    // column throws, and the message counts the empty line as row 2.
    EXPECT_EQ(reader.GetInt("id"), 0);
    EXPECT_EQ(reader.GetFloat("id"), 0.0f);
    EXPECT_EQ(ErrorOf([&] { (void)reader.GetString("name"); }), "Row too short : file = chara.csv, column = name, row = 2");
}

struct IntCase {
    const char* cell;
    int32_t value;
};

void PrintTo(const IntCase& cell, std::ostream* out) { *out << '"' << cell.cell << '"'; }

class TableCsvReaderInt : public testing::TestWithParam<IntCase> {};

TEST_P(TableCsvReaderInt, ReadsDecimalIntegersWithBlanksAndSign) {
    // For the empty cell the text becomes "v\n\n"; its empty line counts as a row, so Step still
    // succeeds.
    auto reader = Table(std::string("v\n") + GetParam().cell + "\n");
    ASSERT_TRUE(reader.Step());
    EXPECT_EQ(reader.GetInt("v"), GetParam().value);
}

// Blanks around the number, a tab included, and a plus sign are accepted, and leading zeros do not
// mean octal: "0042" is 42. The last two cells are the exact limits of int32_t.
INSTANTIATE_TEST_SUITE_P(Cells, TableCsvReaderInt,
                         testing::Values(IntCase{" 12 ", 12}, IntCase{"+7", 7}, IntCase{"", 0}, IntCase{"-15", -15},
                                         IntCase{"\t0042", 42}, IntCase{"2147483647", 2147483647},
                                         IntCase{"-2147483648", INT32_MIN}));

struct FloatCase {
    const char* cell;
    float value;
};

void PrintTo(const FloatCase& cell, std::ostream* out) { *out << '"' << cell.cell << '"'; }

class TableCsvReaderFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(TableCsvReaderFloat, ReadsDecimalNumbersWithPointAndExponent) {
    auto reader = Table(std::string("v\n") + GetParam().cell + "\n");
    ASSERT_TRUE(reader.Step());
    EXPECT_FLOAT_EQ(reader.GetFloat("v"), GetParam().value);
}

// Digits may be missing on one side of the point, as in "+.5" and "5.". A value too small for a
// float, such as 1e-50, becomes 0 and is no error, unlike one too large.
INSTANTIATE_TEST_SUITE_P(Cells, TableCsvReaderFloat,
                         testing::Values(FloatCase{"1.5", 1.5f}, FloatCase{" -2.5e3 ", -2500.0f}, FloatCase{"+.5", 0.5f},
                                         FloatCase{"5.", 5.0f}, FloatCase{"", 0.0f}, FloatCase{"12", 12.0f},
                                         FloatCase{"1E-2", 0.01f}, FloatCase{"1e-50", 0.0f}));

struct BadNumberCase {
    const char* what;
    const char* cell;
    bool aFloat;  ///< the cell is no integer but a valid float
};

void PrintTo(const BadNumberCase& cell, std::ostream* out) { *out << '"' << cell.cell << '"'; }

class TableCsvReaderBadNumber : public testing::TestWithParam<BadNumberCase> {};

TEST_P(TableCsvReaderBadNumber, FailsWithTheInvalidValueMessage) {
    auto reader = Table(std::string("id,v\n1,") + GetParam().cell + "\n");
    ASSERT_TRUE(reader.Step());
    const std::string message = "Invalid column value : file = chara.csv, column = v, row = 1";
    EXPECT_EQ(ErrorOf([&] { (void)reader.GetInt("v"); }), message);
    // "1.5" and "2147483648" fail as integers but are good floats, so GetFloat is checked for the
    // other cells alone.
    if (!GetParam().aFloat) {
        EXPECT_EQ(ErrorOf([&] { (void)reader.GetFloat("v"); }), message);
    }
}

// 2147483648 is one above the largest int32_t, and 1e39 is above the largest float, about 3.4e38.
// The words inf and nan and hexadecimal, which strtof would take, are refused. A lone blank fails
// although an empty cell reads as 0.
INSTANTIATE_TEST_SUITE_P(Cells, TableCsvReaderBadNumber,
                         testing::Values(BadNumberCase{"Fraction", "1.5", true},
                                         BadNumberCase{"AboveInt32", "2147483648", true},
                                         BadNumberCase{"TrailingLetter", "12a", false},
                                         BadNumberCase{"SignAlone", "-", false}, BadNumberCase{"BlankOnly", " ", false},
                                         BadNumberCase{"ExponentWithoutDigits", "1e", false},
                                         BadNumberCase{"PointAlone", ".", false}, BadNumberCase{"Infinity", "inf", false},
                                         BadNumberCase{"NotANumber", "nan", false},
                                         BadNumberCase{"AboveFloat", "1e39", false},
                                         BadNumberCase{"Hexadecimal", "0x10", false},
                                         BadNumberCase{"InnerBlank", "1 2", false}),
                         testing_support::NameFromWhat());

TEST(TableCsvReader, NamesTheFileColumnAndRowWhenAColumnIsMissing) {
    auto reader = Table("id,name\n1,a\n");
    // With no current row and an unknown column both errors would apply; the missing column is the
    // one reported, so the column is looked up before the row is examined.
    EXPECT_EQ(ErrorOf([&] { (void)reader.GetInt("rarity"); }),
              "Column not found : file = chara.csv, column = rarity, row = 0");
    ASSERT_TRUE(reader.Step());
    EXPECT_EQ(ErrorOf([&] { (void)reader.GetString("rarity"); }),
              "Column not found : file = chara.csv, column = rarity, row = 1");
}

// Text cells come back exactly as they stand: blanks are not trimmed and quotes are not removed,
// whereas number cells accept blanks around the value.
TEST(TableCsvReader, KeepsBlanksAndQuotesOfTextCells) {
    auto reader = Table("id,name\n1,  a b \n2,\"x\"\n");
    ASSERT_TRUE(reader.Step());
    EXPECT_EQ(reader.GetString("name"), "  a b ");
    ASSERT_TRUE(reader.Step());
    EXPECT_EQ(reader.GetString("name"), "\"x\"");
}

struct CommaDecimalPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(TableCsvReader, ReadsNumbersTheSameUnderAnotherLocale) {
    // The new locale owns the facet and deletes it with its last copy, so there is no delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
    auto reader = Table("v\n1.5\n");
    ASSERT_TRUE(reader.Step());
    // Read while the comma locale is in force. A parser that followed the global locale would stop
    // at the point and give 1 instead of 1.5.
    const float value = reader.GetFloat("v");
    std::locale::global(previous);
    EXPECT_FLOAT_EQ(value, 1.5f);
}

// Adds the loaded game configuration to the bookkeeping fixture, since the archive test takes its
// password from GameConfig. The base SetUp runs first, and a fatal failure here keeps gtest from
// running the test body.
struct TableCsvReaderLoad : BookkeepingFixture {
    void SetUp() override {
        BookkeepingFixture::SetUp();
        const auto loaded = GameConfig::Load(CLIENT_DEV_SETTINGS);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }
};

TEST_F(TableCsvReaderLoad, OpensTheArchiveThatTheBookkeepingNames) {
    const std::string table = "id,total_exp\n1,50\n2,170\n";
    // The hash is taken from the CSV, so it is known before the archive exists and can serve to
    // find the archive's path.
    const std::string hash = Tessera::Hmac::ToHex(TableCsvReader::ContentHash("rank.csv", table));
    const auto written = pack::WriteZipArchive(DownloadedFile::PathOf(hash), {{"rank.csv", table}}, GameConfig::ZipPassword());
    ASSERT_TRUE(written.Ok()) << written.Error();
    // Ties the table name, without ".csv", to the hash. Load("rank.csv") is given no path, so this
    // row is what leads it to the archive written above.
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(MasterMetadata(1, "rank", hash, 200, 1, "127.0.0.1/master")));

    auto reader = TableCsvReader::Load("rank.csv");
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    EXPECT_EQ(Tessera::Hmac::ToHex(reader->FileHash()), hash);
    ASSERT_TRUE(reader->Step());
    ASSERT_TRUE(reader->Step());
    EXPECT_EQ(reader->GetInt("total_exp"), 170);
    EXPECT_EQ(ErrorOf([&] { (void)reader->GetInt("exp"); }), "Column not found : file = rank.csv, column = exp, row = 2");
}

/// Every row's cells in one text, rows and cells marked off, and the number of rows. A row whose
/// first cell is empty is an empty line, of one cell.
std::pair<std::string, std::size_t> AllCells(TableCsvReader& reader) {
    std::string cells;
    std::size_t rows = 0;
    while (reader.Step()) {
        ++rows;
        const auto& columns = reader.ColumnNames();
        const std::string first = reader.GetString(columns.front());
        cells += first;
        // An empty line has one cell; asking it for a second column would throw.
        if (!first.empty())
            for (std::size_t i = 1; i < columns.size(); ++i) (cells += '\x1f') += reader.GetString(columns[i]);
        // The marks do not occur in the table's text, so cells "a" and "bc" cannot give the same
        // result as "ab" and "c".
        cells += '\x1e';
    }
    return {std::move(cells), rows};
}

// A text of over a megabyte, its entry decrypted on the pool's threads, among LF, CR LF, lone CR and
// empty lines: the rows are those of a reader without a pool.
TEST_F(TableCsvReaderLoad, CutsALargeTableOnAPoolIntoTheSameRows) {
    const char* const ends[] = {"\n", "\r\n", "\r", "\n\n", "\r\n\r\n", "\r\r"};
    std::string text = "id,name,rate\r\n";
    // Adds rows until the text reaches 1300 KiB. Row 1 is "1,キャラ1,1" with CR LF; row 5 has an
    // empty name and two CRs, "5,,5\r\r", which leaves an empty line after it.
    for (int row = 0; text.size() < (std::size_t{1300} << 10); ++row)
        text += std::to_string(row) + (row % 5 == 0 ? "," : ",キャラ" + std::to_string(row)) + "," +
                std::to_string(row % 7) + ends[row % 6];
    const auto archive = folder.Path() / "large";
    ASSERT_TRUE(pack::WriteZipArchive(archive, {{"large.csv", text}}, FixturePassword).Ok());
    auto plain = TableCsvReader::Load("large.csv", text);
    ASSERT_TRUE(plain.Ok()) << plain.Error();
    const auto expected = AllCells(*plain);
    // Guards the test itself: the comparison below means little unless the table really has many
    // rows, empty lines included.
    EXPECT_GT(expected.second, 50000u);
    for (std::size_t threads = 1; threads <= 4; ++threads) {
        // Declared before the reader, so it is destroyed after it.
        engine::TaskPool pool(threads);
        auto pooled = TableCsvReader::LoadArchive(archive, "large.csv", FixturePassword, &pool);
        ASSERT_TRUE(pooled.Ok()) << pooled.Error();
        // Compares inside EXPECT_TRUE so that a failure does not print two texts of over a
        // megabyte.
        EXPECT_TRUE(AllCells(*pooled) == expected) << threads << " threads";
    }
}

TEST_F(TableCsvReaderLoad, CannotLoadATableWithoutBookkeepingRow) {
    // A file in the cache is not enough: without a bookkeeping row that names it the load fails,
    // and the message says which table was asked for.
    WriteCacheFile(HashOf('a'), "not read");
    const auto reader = TableCsvReader::Load("quest.csv");
    ASSERT_FALSE(reader.Ok());
    EXPECT_NE(reader.Error().find("quest.csv"), std::string::npos) << reader.Error();
}

}  // namespace
