// Password-protected single-entry archives: what extracts, what fails, and that nothing is written.

#include "content/ZipEntryReader.h"

#include "engine/FileBytes.h"
#include "engine/TaskPool.h"
#include "pack/MasterPacker.h"
#include "support/TempFolder.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* ArchivePassword = "ArchivePassword0123456789abcdefg";
constexpr const char* TableText = "id,name\n1,a\n";

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Packs the entries into a temporary file, returns its bytes and removes the file, so the folder
// is left without it when a test takes its snapshot or checks that the folder is empty.
std::string Archive(const std::filesystem::path& folder, const std::vector<pack::ZipEntry>& entries) {
    const auto path = folder / "made.zip";
    const auto written = pack::WriteZipArchive(path, entries, ArchivePassword);
    EXPECT_TRUE(written.Ok()) << written.Error();
    std::string bytes = engine::ReadFileBytes(path).value_or("");
    std::filesystem::remove(path);
    return bytes;
}

// One archive that must not extract, with the password to try and the text its error must contain.
struct ZipFailureCase {
    const char* what;
    const char* password;
    /// The archive bytes, built in the folder; the message must contain `expected`.
    std::string (*bytes)(const std::filesystem::path& folder);
    const char* expected;
};

// The lambdas capture nothing and so convert to the plain function pointer; an archive is built
// when its case runs, in that test's folder. "Truncated" keeps the first 40 bytes and so loses the
// central directory, which stands at the end of a ZIP file.
const ZipFailureCase failures[] = {
    {"WrongPassword", "NotThePassword0123456789abcdefgh",
     [](const std::filesystem::path& folder) { return Archive(folder, {{"rank.csv", TableText}}); }, "wrong archive password"},
    // The end-of-central-directory record alone: a valid archive without entries.
    {"NoEntry", ArchivePassword, [](const std::filesystem::path&) { return std::string("PK\x05\x06", 4) + std::string(18, '\0'); },
     "holds 0 entries"},
    {"TwoEntries", ArchivePassword,
     [](const std::filesystem::path& folder) { return Archive(folder, {{"rank.csv", TableText}, {"item.csv", TableText}}); },
     "holds 2 entries"},
    {"DamagedEntry", ArchivePassword,
     [](const std::filesystem::path& folder) {
         // Random letters compress poorly, so the entry stays well over 1000 bytes and the byte
         // changed below lies in its data.
         std::string noise(4000, ' ');
         unsigned state = 1;
         // Unsigned arithmetic wraps without error and the start value is fixed, so the same
         // letters come out in every run.
         for (char& c : noise) c = static_cast<char>('a' + (state = state * 1103515245u + 12345u) % 26);
         std::string bytes = Archive(folder, {{"rank.csv", std::string(TableText) + noise}});
         bytes[1000] = static_cast<char>(bytes[1000] ^ 0x5a);  // well inside the encrypted data
         return bytes;
     },
     "damaged archive"},
    {"Truncated", ArchivePassword,
     [](const std::filesystem::path& folder) { return Archive(folder, {{"rank.csv", TableText}}).substr(0, 40); },
     "not a readable ZIP archive"},
    {"NotAnArchive", ArchivePassword, [](const std::filesystem::path&) { return std::string(TableText); },
     "not a readable ZIP archive"},
};

/// Every file of the folder with its bytes and modification time.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> Snapshot(const std::filesystem::path& folder) {
    // The map sorts by file name, because directory_iterator gives no fixed order. The
    // modification time also reveals a file rewritten with the same bytes.
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        files[file.path().filename().string()] = {engine::ReadFileBytes(file.path()).value_or(""),
                                                  std::filesystem::last_write_time(file.path())};
    return files;
}

void PrintTo(const ZipFailureCase& failure, std::ostream* out) { *out << failure.what; }

class ZipEntryReaderFailure : public testing::TestWithParam<ZipFailureCase> {};

TEST_P(ZipEntryReaderFailure, FailsClearlyAndTouchesNoFile) {
    TempFolder folder;
    const auto archive = folder.Path() / "0123abcd";
    WriteFile(archive, GetParam().bytes(folder.Path()));
    // Taken once the archive is in place, so any difference afterwards comes from the extraction.
    const auto before = Snapshot(folder.Path());

    const auto fromFile = ZipEntryReader::ExtractSingleEntryFromFile(archive, GetParam().password);
    ASSERT_FALSE(fromFile.Ok());
    EXPECT_NE(fromFile.Error().find(GetParam().expected), std::string::npos) << fromFile.Error();
    // The message has to name the archive, so the file can be found, and must not repeat the
    // password, since messages may end up in a log.
    EXPECT_NE(fromFile.Error().find(archive.string()), std::string::npos) << fromFile.Error();
    EXPECT_EQ(fromFile.Error().find(GetParam().password), std::string::npos) << fromFile.Error();
    EXPECT_EQ(Snapshot(folder.Path()), before);

    // The same bytes from memory must fail for the same reason; there is no path to name in this
    // case.
    const std::string bytes = engine::ReadFileBytes(archive).value_or("");
    const auto fromMemory = ZipEntryReader::ExtractSingleEntryFromMemory(bytes, GetParam().password);
    ASSERT_FALSE(fromMemory.Ok());
    EXPECT_NE(fromMemory.Error().find(GetParam().expected), std::string::npos) << fromMemory.Error();
}

INSTANTIATE_TEST_SUITE_P(Archives, ZipEntryReaderFailure, testing::ValuesIn(failures), testing_support::NameFromWhat());

TEST(ZipEntryReader, FailsForAMissingFileOrAFolder) {
    TempFolder folder;
    const auto missing = ZipEntryReader::ExtractSingleEntryFromFile(folder.Path() / "absent", ArchivePassword);
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("no such file"), std::string::npos) << missing.Error();
    EXPECT_FALSE(ZipEntryReader::ExtractSingleEntryFromFile(folder.Path(), ArchivePassword).Ok());
    // A failed extraction must not create the missing file or leave anything else behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(ZipEntryReader, ExtractsAesAndTraditionallyEncryptedEntries) {
    TempFolder folder;
    // Holds a byte order mark, CR LF and a non-ASCII character, since the extraction must return
    // the bytes unchanged. Dropping the mark is left to the table reader.
    const std::string table = std::string("\xEF\xBB\xBF") + "id,name\r\n1,\xE3\x81\x82\r\n";
    const auto aes = ZipEntryReader::ExtractSingleEntryFromMemory(Archive(folder.Path(), {{"rank.csv", table}}), ArchivePassword);
    ASSERT_TRUE(aes.Ok()) << aes.Error();
    EXPECT_EQ(*aes, table);

    const auto traditional =
        ZipEntryReader::ExtractSingleEntryFromFile(CONTENT_FIXTURES "/chara.zip", "FixturePassword0123456789abcdefg");
    ASSERT_TRUE(traditional.Ok()) << traditional.Error();
    // The header line is exactly 24 bytes long, its line break included.
    EXPECT_EQ(traditional->substr(0, 24), "id,name,hp,rate,comment\n");
}

TEST(ZipEntryReader, ExtractsAnEmptyEntry) {
    TempFolder folder;
    const auto empty = ZipEntryReader::ExtractSingleEntryFromMemory(Archive(folder.Path(), {{"rank.csv", ""}}), ArchivePassword);
    // An entry of no bytes is a success with an empty text, which callers can tell from a failure
    // by Ok().
    ASSERT_TRUE(empty.Ok()) << empty.Error();
    EXPECT_EQ(*empty, "");
}

struct MethodCase {
    const char* what;
    zip_uint16_t encryption;
    zip_int32_t compression;
};

void PrintTo(const MethodCase& method, std::ostream* out) { *out << method.what; }

class ZipEntryReaderMethod : public testing::TestWithParam<MethodCase> {};

// Builds the archive with libzip directly, so that encryption and compression can be chosen per
// case, then extracts it with the right password and with another.
TEST_P(ZipEntryReaderMethod, ExtractsTheEntryAndRefusesAnotherPassword) {
    TempFolder folder;
    const auto path = folder.Path() / "archive";
    std::string table = "id,name\n";
    // Gives 5000 rows with scattered names: id 1 becomes name7919, and id 2 becomes name5831, as
    // 15838 - 10007 = 5831. The largest product, 39595000, fits an int.
    for (int id = 1; id <= 5000; ++id) table += std::to_string(id) + ",name" + std::to_string(id * 7919 % 10007) + "\n";
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    // The last argument of zip_source_buffer is 0, so libzip does not free the data. It reads the
    // buffer in zip_close, so the table must stay alive and unchanged until then.
    const zip_int64_t index = zip_file_add(zip, "quest.csv", zip_source_buffer(zip, table.data(), table.size(), 0), 0);
    ASSERT_EQ(index, 0);
    ASSERT_EQ(zip_set_file_compression(zip, 0, GetParam().compression, 0), 0);
    ASSERT_EQ(zip_file_set_encryption(zip, 0, GetParam().encryption, ArchivePassword), 0);
    // The file is written here; until then the calls above have only recorded what to do.
    ASSERT_EQ(zip_close(zip), 0);

    const auto extracted = ZipEntryReader::ExtractSingleEntryFromFile(path, ArchivePassword);
    ASSERT_TRUE(extracted.Ok()) << extracted.Error();
    EXPECT_EQ(*extracted, table);
    // Traditional encryption tests a password against very few bits, so a wrong one can pass that
    // test by chance; the data or its checksum must then give it away.
    EXPECT_FALSE(ZipEntryReader::ExtractSingleEntryFromFile(path, "AnotherPassword0123456789abcdefg").Ok());
}

INSTANTIATE_TEST_SUITE_P(Methods, ZipEntryReaderMethod,
                         testing::Values(MethodCase{"Aes128Deflated", ZIP_EM_AES_128, ZIP_CM_DEFLATE},
                                         MethodCase{"Aes192Stored", ZIP_EM_AES_192, ZIP_CM_STORE},
                                         MethodCase{"Aes256Deflated", ZIP_EM_AES_256, ZIP_CM_DEFLATE},
                                         MethodCase{"Aes256Stored", ZIP_EM_AES_256, ZIP_CM_STORE},
                                         MethodCase{"TraditionalDeflated", ZIP_EM_TRAD_PKWARE, ZIP_CM_DEFLATE},
                                         MethodCase{"TraditionalStored", ZIP_EM_TRAD_PKWARE, ZIP_CM_STORE}),
                         testing_support::NameFromWhat());

// A large entry (its data over a megabyte even deflated) is decrypted in pieces, its MAC checked
// and its data inflated side by side on a pool; the outcome and the messages are those without one.
std::string PoorlyPackedTable() {
    // Each row carries 40 characters drawn from 90 kinds, '!' to 'z', which deflate can shrink but
    // little. Commas may be among them; that does no harm, as the test compares bytes and not
    // cells.
    std::string table = "id,text\n";
    unsigned state = 7;
    // Grows past 3 MiB, so that the packed archive still exceeds the 2 MiB the test asks for.
    for (int id = 1; table.size() < (std::size_t{3} << 20); ++id) {
        table += std::to_string(id) + ",";
        for (int i = 0; i < 40; ++i) table += static_cast<char>('!' + (state = state * 1103515245u + 12345u) % 90);
        table += "\n";
    }
    return table;
}

// The offset of the uncompressed size in the central directory record of the only entry.
std::size_t StatedSizeOffset(const std::string& archive) {
    // Searches from the end because the central directory follows the entry's data, where the same
    // four bytes could occur by chance.
    const std::size_t record = archive.rfind(std::string("PK\x01\x02", 4));
    EXPECT_NE(record, std::string::npos);
    // The size follows 24 bytes of the record: signature 4, two versions 4, flags 2, method 2,
    // time and date 4, CRC 4 and compressed size 4.
    return record + 24;
}

struct PooledCase {
    const char* what;
    /// Changes the archive bytes; the extraction gives the table back when `expected` is empty.
    void (*change)(std::string& archive);
    const char* expected;
};

// The stated size is overwritten with 16 in little-endian order; the explicit length 4 is needed
// because the literal contains zero bytes. Offset 100 lies near the start of the entry's data.
const PooledCase pooledCases[] = {
    {"Intact", [](std::string&) {}, ""},
    // Data that inflates to more than the directory states goes to the growing inflate, after the MAC.
    {"StatedSizeTooSmall", [](std::string& archive) { archive.replace(StatedSizeOffset(archive), 4, std::string("\x10\0\0\0", 4)); }, ""},
    {"DamagedFirstPiece", [](std::string& archive) { archive[100] = static_cast<char>(archive[100] ^ 0x21); },
     "cannot extract the entry (authentication failed): wrong password or damaged archive"},
    {"DamagedLastPiece",
     [](std::string& archive) {
         // Taking off 24 gives the start of the central directory record, and 200 bytes before
         // that is still encrypted data, near its end and clear of the MAC that follows it.
         const std::size_t at = StatedSizeOffset(archive) - 24 - 200;
         archive[at] = static_cast<char>(archive[at] ^ 0x21);
     },
     "cannot extract the entry (authentication failed): wrong password or damaged archive"},
};

void PrintTo(const PooledCase& pooled, std::ostream* out) { *out << pooled.what; }

class ZipEntryReaderPooled : public testing::TestWithParam<PooledCase> {};

TEST_P(ZipEntryReaderPooled, DecodesALargeEntryAsWithoutAPool) {
    TempFolder folder;
    const std::string table = PoorlyPackedTable();
    std::string bytes = Archive(folder.Path(), {{"quest.csv", table}});
    // Guards the test itself: a smaller archive might not be decoded in pieces at all.
    ASSERT_GT(bytes.size(), std::size_t{2} << 20);
    GetParam().change(bytes);
    const auto path = folder.Path() / "0123abcd";
    WriteFile(path, bytes);
    // The outcome without a pool is what every pooled run below is measured against.
    const auto alone = ZipEntryReader::ExtractSingleEntryFromFile(path, ArchivePassword);
    // Starts at 0, so a pool without threads of its own must also finish the work.
    for (std::size_t threads = 0; threads <= 3; ++threads) {
        engine::TaskPool pool(threads);
        const auto pooled = ZipEntryReader::ExtractSingleEntryFromFile(path, ArchivePassword, &pool);
        if (*GetParam().expected == '\0') {
            ASSERT_TRUE(pooled.Ok()) << pooled.Error();
            // Compares inside EXPECT_TRUE so that a failure does not print megabytes of table.
            EXPECT_TRUE(*pooled == table) << threads << " threads";
        } else {
            ASSERT_FALSE(pooled.Ok());
            EXPECT_NE(pooled.Error().find(GetParam().expected), std::string::npos) << pooled.Error();
        }
        ASSERT_EQ(pooled.Ok(), alone.Ok());
        // Successes are mapped to an empty text, so Error is asked of failures alone; failures
        // must agree in the whole message, not just in the expected part.
        EXPECT_EQ(pooled.Ok() ? std::string() : pooled.Error(), alone.Ok() ? std::string() : alone.Error());
        // The entry's bytes as they come, before any copy into a string: the same outcome.
        const auto entry = ZipEntryReader::ExtractSingleEntryBytesFromFile(path, ArchivePassword, &pool);
        ASSERT_EQ(entry.Ok(), pooled.Ok()) << threads << " threads";
        // The if and else work without braces because gtest's macros are built so that they do not
        // capture a following else.
        if (entry.Ok()) EXPECT_TRUE(entry->View() == table) << threads << " threads";
        else EXPECT_EQ(entry.Error(), pooled.Error());
    }
}

INSTANTIATE_TEST_SUITE_P(Archives, ZipEntryReaderPooled, testing::ValuesIn(pooledCases), testing_support::NameFromWhat());

}  // namespace
