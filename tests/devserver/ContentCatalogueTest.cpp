/*
 * Checks the catalogue that finds content files by hash, lists them and reads their bytes. It is
 * built over a list of folders, and an `index.json` in one of them describes archives whose file
 * names are their hashes. Other files are found by the SHA-256 of their content. Bytes can also be
 * registered under a hash without a file, and reading prefers those to the disk.
 */
#include "devserver/core/ContentCatalogue.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using devserver::ContentCatalogue;

// SHA-256 of the three bytes "abc".
constexpr const char* AbcHash = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST(ContentCatalogue, ServesEveryFileUnderItsSha256AndFilesThatAppearLater) {
    platform_tests::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "bundles/UiScene");
    folder.Write("bundles/UiScene/Pack_Title.assetbundle", "abc");
    // The second folder is missing when the catalogue is built. That must be accepted, and the
    // folder must still be searched once it exists.
    ContentCatalogue catalogue({folder.Path() / "bundles", folder.Path() / "not-there-yet"});
    EXPECT_EQ(catalogue.Find(AbcHash), folder.Path() / "bundles/UiScene/Pack_Title.assetbundle");
    EXPECT_FALSE(catalogue.Find(std::string(64, '0')));

    std::filesystem::create_directories(folder.Path() / "not-there-yet");
    const auto later = folder.Write("not-there-yet/late.bytes", "late");
    // This file was written after the first lookups, so a hash not found in an earlier scan has to
    // lead to a new look at the folders.
    EXPECT_EQ(catalogue.Find(ContentCatalogue::FileHash(later)), later);
}

TEST(ContentCatalogue, ListsTheArchivesOfEveryIndexByNameUnderTheirContentHash) {
    platform_tests::TemporaryFolder folder;
    // Made-up hashes of the right length that do not match the archives' bytes. The catalogue has
    // to take an archive's hash from the index and its file name, without working it out from the
    // content.
    const std::string rank(64, 'a'), item(64, 'b');
    std::filesystem::create_directories(folder.Path() / "master");
    folder.Write("master/" + rank, "rank archive");
    folder.Write("master/" + item, "item archive");
    // Two of the four entries are usable: "gone" names a hash with no file beside the index, and
    // "broken" has neither hash nor size. Neither may spoil the rest.
    folder.Write("master/index.json", R"([{"name":"rank","hash":")" + rank + R"(","size":12},
                                          {"name":"item","hash":")" + item + R"(","size":12},
                                          {"name":"gone","hash":")" + std::string(64, 'c') + R"(","size":1},
                                          {"name":"broken"}])");
    ContentCatalogue catalogue({folder.Path() / "master"});
    const auto archives = catalogue.MasterArchives();
    ASSERT_EQ(archives.size(), 2u) << "entries without their archive or fields are left out";
    // The index lists rank first, so this order shows that the archives are sorted by name.
    EXPECT_EQ(archives[0].name, "item");
    EXPECT_EQ(archives[1].name, "rank");
    EXPECT_EQ(archives[1].hash, rank);
    EXPECT_EQ(archives[1].size, 12);
    EXPECT_EQ(catalogue.Find(rank), folder.Path() / "master" / rank);
}

TEST(ContentCatalogue, ListsTheContentFilesByPathWithoutTheIndexesAndTheirArchives) {
    platform_tests::TemporaryFolder folder;
    const std::string rank(64, 'a');
    std::filesystem::create_directories(folder.Path() / "bundles/UiScene");
    std::filesystem::create_directories(folder.Path() / "bundles/Se");
    std::filesystem::create_directories(folder.Path() / "master");
    folder.Write("bundles/UiScene/Pack_Title.assetbundle", "abc");
    folder.Write("bundles/Se/common.acb", "sheet");
    folder.Write("master/" + rank, "rank archive");
    folder.Write("master/index.json", R"([{"name":"rank","hash":")" + rank + R"(","size":12}])");
    ContentCatalogue catalogue({folder.Path() / "bundles", folder.Path() / "master"});
    const auto files = catalogue.ContentFiles();
    ASSERT_EQ(files.size(), 2u);
    // Paths are relative to the folder the catalogue was given, so `bundles` is not part of them.
    // They are sorted, which puts `Se` before `UiScene` although it was written second.
    EXPECT_EQ(files[0].path, "Se/common.acb");
    EXPECT_EQ(files[1].path, "UiScene/Pack_Title.assetbundle");
    EXPECT_EQ(files[1].hash, AbcHash);
    EXPECT_EQ(files[1].size, 3);
}

TEST(ContentCatalogue, ReadsServedBytesBeforeAFileOfTheSameHashAndFilesOtherwise) {
    platform_tests::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "bundles");
    folder.Write("bundles/a.bytes", "abc");
    ContentCatalogue catalogue({folder.Path() / "bundles"});
    EXPECT_EQ(catalogue.Read(AbcHash), "abc");
    const std::string made(64, 'd');
    EXPECT_FALSE(catalogue.Read(made));
    catalogue.Serve(made, "a table the server made");
    EXPECT_EQ(catalogue.Read(made), "a table the server made");
    // `Find` answers with a path, so bytes held in memory can be had through `Read` alone.
    EXPECT_FALSE(catalogue.Find(made)) << "served bytes are no file";
    // Registers other bytes under the hash of an existing file. They are not checked against the
    // hash, and the next read returns them instead of the file's "abc".
    catalogue.Serve(AbcHash, "served");
    EXPECT_EQ(catalogue.Read(AbcHash), "served");
}

// An unreadable index counts as one without entries, so the catalogue can still be built and
// asked.
TEST(ContentCatalogue, SkipsAnIndexThatIsNotAList) {
    platform_tests::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "master");
    folder.Write("master/index.json", "{not json");
    EXPECT_TRUE(ContentCatalogue({folder.Path() / "master"}).MasterArchives().empty());
}

}  // namespace
