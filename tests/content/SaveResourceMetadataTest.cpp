/*
 * Exercises the record of downloaded resource files, kept as JSON text in PlayerCaches and as two
 * lookups in memory, one by area and name and one by id. WriteMetadata updates text and lookups at
 * once, while Read rebuilds the lookups from the text and takes in only rows of this platform.
 * Clear empties just the lookups, so a later Read brings the rows back. Further tests turn
 * resource paths into cache file paths and remove rows whose files are missing or of the wrong
 * size.
 */
#include "content/SaveResourceMetadata.h"

#include "BookkeepingFixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

struct SaveResourceMetadataTest : BookkeepingFixture {
    // The defaults describe a version 1 file of this platform with 4 bytes, so a test names only
    // what it varies. The type comes before the platform here, but MasterResource takes the
    // platform first.
    static MasterResource Row(int32_t id, ResourceEnums type, const std::string& name, char digit,
                              int32_t version = 1, int32_t os = SaveResourceMetadata::OsType, int32_t size = 4) {
        return MasterResource(id, os, type, name, HashOf(digit), size, version, "cdn.example/android");
    }
};

TEST_F(SaveResourceMetadataTest, RecordedRowsOfEveryPlatformAreStoredButOnlyThisPlatformsAreLookedUp) {
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(10, ResourceEnums::Bgm, "bgm001.acb.bytes", 'a', 3)));
    // The last argument makes this a row of platform 1, while OsType is 2, as the stored text
    // below shows.
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(11, ResourceEnums::Bgm, "bgm002.acb.bytes", 'b', 4, 1)));

    Restart();
    EXPECT_EQ(PlayerCaches::GetString(SaveResourceMetadata::SAVE_KEY),
              "{\"contents\":[{\"id\":10,\"os\":2,\"type\":1,\"name\":\"bgm001.acb.bytes\",\"hash\":\"" + HashOf('a') +
                  "\",\"size\":4,\"version\":3,\"uri\":\"cdn.example/android\"},{\"id\":11,\"os\":1,\"type\":1,"
                  "\"name\":\"bgm002.acb.bytes\",\"hash\":\"" +
                  HashOf('b') + "\",\"size\":4,\"version\":4,\"uri\":\"cdn.example/android\"}]}");
    // Clear leaves the stored text alone, so what Read finds next comes from the store and not
    // from the earlier writes.
    SaveResourceMetadata::Clear();
    SaveResourceMetadata::Read();
    EXPECT_EQ(SaveResourceMetadata::GetHashByNameAndType("bgm001.acb.bytes", ResourceEnums::Bgm), HashOf('a'));
    EXPECT_EQ(SaveResourceMetadata::GetVersionById(10), 3);
    EXPECT_EQ(SaveResourceMetadata::GetHashByNameAndType("bgm002.acb.bytes", ResourceEnums::Bgm), "");
    EXPECT_EQ(SaveResourceMetadata::GetVersionById(11), 0);
    // Only row 10 counts towards the sum. With row 11 of the other platform it would be 7.
    EXPECT_EQ(SaveResourceMetadata::GetVersionSum(), 3);
    EXPECT_EQ(SaveResourceMetadata::NameCache().size(), 1u);
}

TEST_F(SaveResourceMetadataTest, ARowWithTheIdOfAStoredRowReplacesItInTheListAndBothLookups) {
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(10, ResourceEnums::Se, "se001.acb.bytes", 'a', 1)));
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(12, ResourceEnums::Se, "se002.acb.bytes", 'b', 1)));
    // The same id comes with a new name, so the entry under the old name has to go as well.
    // Otherwise `se001.acb.bytes` would still lead to the old hash.
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(10, ResourceEnums::Se, "se001b.acb.bytes", 'c', 2)));

    EXPECT_EQ(SaveResourceMetadata::GetVersionById(10), 2);
    EXPECT_EQ(SaveResourceMetadata::GetHashByNameAndType("se001b.acb.bytes", ResourceEnums::Se), HashOf('c'));
    EXPECT_EQ(SaveResourceMetadata::GetHashByNameAndType("se001.acb.bytes", ResourceEnums::Se), "");
    std::vector<std::string> keys;
    for (const auto& [key, row] : SaveResourceMetadata::NameCache()) keys.push_back(key);
    // A key is the area's name, a slash and the file name. The cache lists rows in the order they
    // were added, and the replaced row moves to the end.
    EXPECT_EQ(keys, (std::vector<std::string>{"Se/se002.acb.bytes", "Se/se001b.acb.bytes"}));
    const std::string stored = PlayerCaches::GetString(SaveResourceMetadata::SAVE_KEY);
    EXPECT_EQ(stored.find(HashOf('a')), std::string::npos);
}

TEST_F(SaveResourceMetadataTest, ARecordedRowEntersTheLookupsWhateverItsPlatform) {
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(10, ResourceEnums::Movie, "op.usm", 'a', 5, 1)));
    EXPECT_EQ(SaveResourceMetadata::GetVersionById(10), 5);
    // The platform is checked on Read, not on writing. The same row of platform 1 gives version 5
    // right after it is recorded and 0 once the lookups are rebuilt.
    SaveResourceMetadata::Read();
    EXPECT_EQ(SaveResourceMetadata::GetVersionById(10), 0);
}

TEST_F(SaveResourceMetadataTest, ARowWhoseHashIsNoCacheFileNameIsLoggedAndNotRecorded) {
    // An absolute path as the hash would lead out of the cache folder. The row is refused, and the
    // log names it by its area and file name.
    MasterResource row(10, SaveResourceMetadata::OsType, ResourceEnums::Bgm, "bgm001.acb.bytes", "/etc/passwd", 4, 1, "u");
    EXPECT_FALSE(SaveResourceMetadata::WriteMetadata(row));
    EXPECT_EQ(SaveResourceMetadata::GetVersionById(10), 0);
    EXPECT_NE(logged.find("Bgm/bgm001.acb.bytes"), std::string::npos);
}

TEST_F(SaveResourceMetadataTest, ADuplicateNameInTheStoredListIsLoggedAndTheFirstRowWins) {
    // The two rows share area 14, which is Other, and the name, but not the id. Row 1 keeps the
    // name and so its hash is found, yet both stay in the lookup by id, which makes the version
    // sum 1 + 2 = 3.
    PlayerCaches::SetString(SaveResourceMetadata::SAVE_KEY,
                            "{\"contents\":[{\"id\":1,\"os\":2,\"type\":14,\"name\":\"Pack_Font.assetbundle.bytes\","
                            "\"hash\":\"" + HashOf('a') + "\",\"size\":4,\"version\":1,\"uri\":\"u\"},"
                            "{\"id\":2,\"os\":2,\"type\":14,\"name\":\"Pack_Font.assetbundle.bytes\",\"hash\":\"" +
                                HashOf('b') + "\",\"size\":4,\"version\":2,\"uri\":\"u\"}]}");
    SaveResourceMetadata::Read();
    EXPECT_EQ(SaveResourceMetadata::GetHashByNameAndType("Pack_Font.assetbundle.bytes", ResourceEnums::Other),
              HashOf('a'));
    EXPECT_EQ(SaveResourceMetadata::GetVersionSum(), 3);
    // The key follows the message text without a space, and the test expects exactly that.
    EXPECT_NE(logged.find("ERROR: isExistOther/Pack_Font.assetbundle.bytes"), std::string::npos);
}

struct MetadataPathCase {
    const char* what;
    const char* path;
    const char* hash;  // of the row the path should find; empty for none
};

class SaveResourceMetadataLocalPath : public SaveResourceMetadataTest, public testing::WithParamInterface<MetadataPathCase> {};

TEST_P(SaveResourceMetadataLocalPath, IsTheCacheFolderAndTheHashOfTheRowThePathNames) {
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(1, ResourceEnums::Bgm, "bgm001.acb.bytes", 'a')));
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(2, ResourceEnums::UiScene, "Pack_Title.assetbundle.bytes", 'b')));
    // This row sits in area 0, the value an unknown area name turns into, so that such a path has
    // something to find.
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(3, static_cast<ResourceEnums>(0), "lost", 'c')));
    // A path without a row gives the cache folder with a trailing slash, not an empty string, so a
    // caller cannot test for an empty result to detect a miss.
    EXPECT_EQ(SaveResourceMetadata::GetLocalPathByResourcesPath(GetParam().path),
              GameConfig::GameCachePath() + "/" + GetParam().hash)
        << GetParam().path;
}

// The second piece of a path is the area, by name or number, and the third is the file; further
// pieces are ignored. `Music` is unknown and becomes area 0, where `lost` is found. `bgm` in lower
// case finds nothing, because the file is recorded under Bgm.
INSTANTIATE_TEST_SUITE_P(
    Paths, SaveResourceMetadataLocalPath,
    testing::Values(MetadataPathCase{"cue sheet in Bgm", "Download/Bgm/bgm001.acb.bytes", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
                    MetadataPathCase{"area as a number", "Download/1/bgm001.acb.bytes", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
                    MetadataPathCase{"later pieces ignored", "Download/Bgm/bgm001.acb.bytes/more", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
                    MetadataPathCase{"bundle in UiScene", "Download/UiScene/Pack_Title.assetbundle.bytes", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"},
                    MetadataPathCase{"unknown area is area 0", "Download/Music/lost", "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc"},
                    MetadataPathCase{"area in other case", "Download/bgm/bgm001.acb.bytes", ""},
                    MetadataPathCase{"file without a row", "Download/Bgm/bgm009.acb.bytes", ""},
                    MetadataPathCase{"no file piece", "Download/Bgm", ""}, MetadataPathCase{"shorter than the folder", "Down", ""},
                    MetadataPathCase{"empty", "", ""}),
    testing_support::NameFromWhat());

TEST_F(SaveResourceMetadataTest, CleanUpDeletesAFileTruncatedByOneByteAndForgetsMissingFiles) {
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(1, ResourceEnums::Bgm, "intact", 'a', 1, 2, 4)));
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(2, ResourceEnums::Bgm, "truncated", 'b', 1, 2, 4)));
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(3, ResourceEnums::Bgm, "missing", 'c', 1, 2, 4)));
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(4, ResourceEnums::Bgm, "other-os", 'd', 1, 1, 4)));
    // Each row expects 4 bytes. `abcd` fits, `abc` is one short, `abcde` is one too long, and the
    // row with hash c gets no file at all.
    WriteCacheFile(HashOf('a'), "abcd");
    WriteCacheFile(HashOf('b'), "abc");
    WriteCacheFile(HashOf('d'), "abcde");

    SaveResourceMetadata::RemoveBrokenFiles();

    EXPECT_TRUE(CacheFileExists(HashOf('a')));
    EXPECT_FALSE(CacheFileExists(HashOf('b')));
    EXPECT_FALSE(CacheFileExists(HashOf('d')));
    // All four rows have version 1, so a sum of 1 means that one row is left. The row of the other
    // platform was checked too, since recording had put it in the lookups.
    EXPECT_EQ(SaveResourceMetadata::GetVersionSum(), 1);
    Restart();
    const std::string stored = PlayerCaches::GetString(SaveResourceMetadata::SAVE_KEY);
    EXPECT_NE(stored.find("\"intact\""), std::string::npos);
    // The removed rows must also be gone from the stored text, or the next Read would bring the
    // lost files of this platform back as present.
    for (const char* gone : {"truncated", "missing", "other-os"}) EXPECT_EQ(stored.find(gone), std::string::npos) << gone;
}

TEST_F(SaveResourceMetadataTest, ClearingEmptiesTheLookupsButLeavesTheStoredText) {
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(Row(1, ResourceEnums::Bgm, "bgm001.acb.bytes", 'a')));
    SaveResourceMetadata::Clear();
    EXPECT_EQ(SaveResourceMetadata::GetVersionSum(), 0);
    EXPECT_TRUE(SaveResourceMetadata::NameCache().empty());
    // The hash is still in the store after Clear, so this call alone does not make the rows be
    // forgotten for good.
    EXPECT_NE(PlayerCaches::GetString(SaveResourceMetadata::SAVE_KEY).find(HashOf('a')), std::string::npos);
}

}  // namespace
