/*
 * Exercises the record of downloaded master tables, which is kept both as a list in memory and as
 * JSON text in PlayerCaches under SAVE_KEY. WriteMetadata changes both, Read rebuilds the list
 * from the text, and the lookups by name and id answer from the list. Several tests therefore call
 * Restart and Read before looking up, to show that a change reached the store. The clean-up tests
 * add archive files in the cache folder, named by each row's hash, and check that file and row go
 * together.
 */
#include "content/SaveMasterMetadata.h"

#include "BookkeepingFixture.h"
#include "support/CaseNames.h"
#include "content/TableCsvReader.h"
#include "content/ZipEntryReader.h"
#include "pack/MasterPacker.h"
#include "sdk/accounts/Hmac.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// PackTable encrypts with this password and ArchiveHash opens with it. If the two differed, every
// archive would look broken to the clean-up.
constexpr const char* MetadataPassword = "0123456789abcdefABCDEF0123456789";

struct SaveMasterMetadataTest : BookkeepingFixture {
    // The digit picks the hash through HashOf, so tests can tell rows apart by hash. Size and
    // address are fixed because the expected stored text below spells them out.
    static MasterMetadata Row(int32_t id, const std::string& name, char digit, int32_t version) {
        return MasterMetadata(id, name, HashOf(digit), 100, version, "cdn.example/master");
    }

    /// Packs the table's CSV into its archive in the cache folder and returns the intact row for it.
    static MasterMetadata PackTable(int32_t id, const std::string& name, const std::string& csv) {
        // The hash covers the table name as well as the CSV text and also names the archive file.
        // ArchiveHash must be given the same name, without `.csv`, to arrive at the same value.
        const std::string hash = Tessera::Hmac::ToHex(TableCsvReader::ContentHash(name, csv));
        // This is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(pack::WriteZipArchive(DownloadedFile::PathOf(hash), {{name + ".csv", csv}}, MetadataPassword));
        return MasterMetadata(id, name, hash, 100, 1, "cdn.example/master");
    }

    // Serves as the callback of CleanBrokenFiles: it hashes what is really in the archive, for
    // comparison with the hash in the row. An archive that cannot be extracted comes back as an
    // error, not as a hash.
    static engine::Result<std::array<std::uint8_t, 32>> ArchiveHash(const std::filesystem::path& archive,
                                                                   const std::string& name) {
        auto entry = ZipEntryReader::ExtractSingleEntryFromFile(archive, MetadataPassword);
        if (!entry) return engine::Fail(entry.Error());
        return TableCsvReader::ContentHash(name, *entry);
    }
};

TEST_F(SaveMasterMetadataTest, RecordedRowsAreStoredInTheirFixedFormAndReadBackAfterARestart) {
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(Row(3, "chara", 'a', 7)));
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(Row(5, "rank", 'b', 2)));

    Restart();
    // The text is compared as a whole, so the order of the fields, the lack of spaces and numbers
    // written without quotes are all part of the stored form.
    EXPECT_EQ(PlayerCaches::GetString(SaveMasterMetadata::SAVE_KEY),
              "{\"contents\":[{\"id\":3,\"name\":\"chara\",\"hash\":\"" + HashOf('a') +
                  "\",\"size\":100,\"version\":7,\"uri\":\"cdn.example/master\"},{\"id\":5,\"name\":\"rank\",\"hash\":\"" +
                  HashOf('b') + "\",\"size\":100,\"version\":2,\"uri\":\"cdn.example/master\"}]}");
    // Reset comes before Read so that the answers below can only come from the stored text.
    SaveMasterMetadata::Reset();
    SaveMasterMetadata::Read();
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("chara"), HashOf('a'));
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(5), 2);
    // An unknown name gives an empty hash and an unknown id gives version 0, with no error.
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("quest"), "");
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(4), 0);
}

TEST_F(SaveMasterMetadataTest, ARowWithTheNameOfAStoredRowReplacesIt) {
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(Row(3, "chara", 'a', 7)));
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(Row(5, "rank", 'b', 2)));
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(Row(3, "chara", 'c', 8)));

    EXPECT_EQ(SaveMasterMetadata::GetHashByName("chara"), HashOf('c'));
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(3), 8);
    const std::string stored = PlayerCaches::GetString(SaveMasterMetadata::SAVE_KEY);
    EXPECT_EQ(stored.find(HashOf('a')), std::string::npos);
    // The replacing row is added at the end instead of taking the old place, so `rank` now comes
    // first.
    EXPECT_LT(stored.find("\"rank\""), stored.find("\"chara\""));
}

TEST_F(SaveMasterMetadataTest, ARowWhoseHashIsNoCacheFileNameIsLoggedAndNotRecorded) {
    // The hash becomes a file name in the cache folder, so one that holds a path is refused. The
    // refusal comes before any save: the key is not even created.
    EXPECT_FALSE(SaveMasterMetadata::WriteMetadata(MasterMetadata(1, "chara", "../../evil", 1, 1, "x")));
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("chara"), "");
    EXPECT_FALSE(PlayerCaches::HasKey(SaveMasterMetadata::SAVE_KEY));
    EXPECT_NE(logged.find("chara"), std::string::npos);
}

TEST_F(SaveMasterMetadataTest, StoredRowsWithAPathForAHashOrMistypedFieldsAreDroppedOnRead) {
    // Each of the first three rows has one fault: a path for a hash, an id in quotes, and version
    // 4294967296, which is 2^32 and does not fit int32_t. The fourth is good and must survive the
    // bad ones before it.
    PlayerCaches::SetString(SaveMasterMetadata::SAVE_KEY,
                            "{\"contents\":[{\"id\":1,\"name\":\"a\",\"hash\":\"../PlayerCaches\",\"size\":1,"
                            "\"version\":1,\"uri\":\"u\"},{\"id\":\"2\",\"name\":\"b\",\"hash\":\"" +
                                HashOf('b') +
                                "\",\"size\":1,\"version\":1,\"uri\":\"u\"},{\"id\":3,\"name\":\"c\",\"hash\":\"" +
                                HashOf('c') + "\",\"size\":1,\"version\":4294967296,\"uri\":\"u\"},"
                                "{\"id\":4,\"name\":\"d\",\"hash\":\"" + HashOf('d') +
                                "\",\"size\":1,\"version\":9,\"uri\":\"u\"}]}");
    SaveMasterMetadata::Read();
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("a"), "");
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("b"), "");
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("c"), "");
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(4), 9);
    // The log names a dropped row by its position in the list, counted from 0.
    EXPECT_NE(logged.find("row 0"), std::string::npos);
}

TEST_F(SaveMasterMetadataTest, ABatchOfRowsIsRecordedInOrderWithOneSaveOfTheStore) {
    // Every save of the store fails while its temporary file cannot be made, and logs that once.
    std::filesystem::create_directories(PlayerCaches::FilePath().string() + ".tmp");
    // The returned rows are those accepted, in the order given. They are returned even though the
    // save fails here.
    const std::vector<MasterMetadata> recorded = SaveMasterMetadata::WriteMetadata(
        {Row(3, "chara", 'a', 7), MasterMetadata(4, "quest", "../../evil", 1, 1, "x"), Row(5, "rank", 'b', 2)});
    std::size_t saves = 0;
    // Each search starts one past the last hit, so every message is counted once. Saving once per
    // accepted row would give 2.
    for (std::size_t at = logged.find("save failed"); at != std::string::npos; at = logged.find("save failed", at + 1))
        ++saves;
    EXPECT_EQ(saves, 1u);
    ASSERT_EQ(recorded.size(), 2u) << "the row whose hash is no file name is left out";
    EXPECT_EQ(recorded[0].Name(), "chara");
    EXPECT_EQ(recorded[1].Name(), "rank");

    // With the blocking directory gone the next save succeeds. It writes the whole list, so rows 3
    // and 5, whose own save failed, reach the store together with row 6.
    std::filesystem::remove(PlayerCaches::FilePath().string() + ".tmp");
    // Spelling out the vector type selects the overload for batches, whose result has a size.
    EXPECT_TRUE(SaveMasterMetadata::WriteMetadata(std::vector<MasterMetadata>{Row(6, "item", 'c', 1)}).size() == 1);
    Restart();
    SaveMasterMetadata::Read();
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(3), 7);
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(5), 2);
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(6), 1);
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("quest"), "");
}

class SaveMasterMetadataStoredText : public SaveMasterMetadataTest, public testing::WithParamInterface<const char*> {};

TEST_P(SaveMasterMetadataStoredText, ThatIsAbsentEmptyOrNoListGivesAnEmptyList) {
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(Row(3, "chara", 'a', 7)));
    // The empty parameter stands for an absent key; the other texts are stored as they are.
    if (*GetParam()) PlayerCaches::SetString(SaveMasterMetadata::SAVE_KEY, GetParam());
    else PlayerCaches::DeleteKey(SaveMasterMetadata::SAVE_KEY);
    SaveMasterMetadata::Read();
    // Row 3 is still in memory when Read starts, so version 0 shows that Read drops the old list
    // even when the text gives it nothing to load.
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(3), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, SaveMasterMetadataStoredText,
                         testing::Values("", "{\"contents\":[]}", "{\"contents\":", "[]", "{\"contents\":{}}"));

struct VersionSumCase {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> stored;  // id, version
    int64_t deviceSum;
};

class SaveMasterMetadataVersionSum : public SaveMasterMetadataTest,
                                     public testing::WithParamInterface<VersionSumCase> {};

TEST_P(SaveMasterMetadataVersionSum, CountsOnlyTheTablesTheServerLists) {
    for (const auto& [id, version] : GetParam().stored)
        ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(Row(id, "t" + std::to_string(id), 'a', version)));
    // The server lists tables 1 and 2 at versions 3 and 1: its own sum is 4.
    const std::vector<MasterMetadata> listed = {Row(1, "t1", 'b', 3), Row(2, "t2", 'b', 1)};
    // The sum takes the stored versions, not the listed ones. With {1, 3} and {9, 50} stored,
    // table 9 is not listed and the result is 3. With {1, 5} and {2, 0} it is 5, above the
    // server's 4 although table 2 is behind.
    EXPECT_EQ(SaveMasterMetadata::GetVersionSum(listed), GetParam().deviceSum);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SaveMasterMetadataVersionSum,
    testing::Values(VersionSumCase{"nothing stored", {}, 0},
                    VersionSumCase{"unlisted row adds nothing", {{1, 3}, {9, 50}}, 3},
                    VersionSumCase{"newer table offsets an older", {{1, 5}, {2, 0}}, 5}),
    testing_support::NameFromWhat());

TEST_F(SaveMasterMetadataTest, CleanUpDeletesATamperedArchiveAndKeepsIntactOnes) {
    const MasterMetadata chara = PackTable(1, "chara", "id,name\n1,Alma\n");
    const MasterMetadata rank = PackTable(2, "rank", "id,exp\n1,0\n");
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(chara));
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(rank));
    // The same archive file with one byte of its table changed.
    ASSERT_TRUE(pack::WriteZipArchive(DownloadedFile::PathOf(chara.Hash()), {{"chara.csv", "id,name\n1,Alme\n"}},
                                      MetadataPassword));

    // The changed archive still opens with the password, so only the content hash can tell it
    // apart: `Alme` no longer gives the hash that the row and the file name carry.
    SaveMasterMetadata::CleanBrokenFiles(ArchiveHash);

    EXPECT_FALSE(CacheFileExists(chara.Hash()));
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("chara"), "");
    EXPECT_TRUE(CacheFileExists(rank.Hash()));
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("rank"), rank.Hash());
    Restart();
    SaveMasterMetadata::Read();
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(1), 0);
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(2), 1);
}

TEST_F(SaveMasterMetadataTest, CleanUpDeletesAnArchiveThatCannotBeExtracted) {
    const MasterMetadata chara = Row(1, "chara", 'a', 1);
    // These bytes are no archive, so ArchiveHash returns an error. The clean-up treats that like a
    // wrong hash, deleting file and row, and logs the table's name.
    WriteCacheFile(chara.Hash(), "not an archive");
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(chara));

    SaveMasterMetadata::CleanBrokenFiles(ArchiveHash);

    EXPECT_FALSE(CacheFileExists(chara.Hash()));
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("chara"), "");
    EXPECT_NE(logged.find("master table chara"), std::string::npos);
}

TEST_F(SaveMasterMetadataTest, CleanUpForgetsARowWhoseArchiveIsMissingWithoutOpeningAnything) {
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(Row(1, "chara", 'a', 1)));
    // A directory at the archive's path does not count as the file. Its row is forgotten like the
    // one with nothing on disk, but the directory itself is left alone.
    std::filesystem::create_directory(DownloadedFile::PathOf(HashOf('b')));
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(Row(2, "rank", 'b', 1)));
    int opened = 0;

    // The callback counts its calls, and the expected 0 shows that the file check comes before any
    // attempt to open an archive.
    SaveMasterMetadata::CleanBrokenFiles([&](const std::filesystem::path&, const std::string&)
                                             -> engine::Result<std::array<std::uint8_t, 32>> {
        ++opened;
        return engine::Fail("unexpected");
    });

    EXPECT_EQ(opened, 0);
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("chara"), "");
    EXPECT_EQ(SaveMasterMetadata::GetHashByName("rank"), "");
    EXPECT_TRUE(std::filesystem::is_directory(DownloadedFile::PathOf(HashOf('b'))));
    EXPECT_EQ(PlayerCaches::GetString(SaveMasterMetadata::SAVE_KEY), "{\"contents\":[]}");
}

TEST_F(SaveMasterMetadataTest, ClearingWritesAnEmptyListToTheStoreFile) {
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(Row(1, "chara", 'a', 1)));
    SaveMasterMetadata::Clear();
    // Reading after Restart shows that Clear also saved. The key stays, holding an empty list, and
    // is not deleted.
    Restart();
    EXPECT_EQ(PlayerCaches::GetString(SaveMasterMetadata::SAVE_KEY), "{\"contents\":[]}");
}

}  // namespace
