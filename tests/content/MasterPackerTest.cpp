// The packer's master archives: named by content hash, listed in the index, readable as tables.

#include "pack/MasterPacker.h"

#include "content/TableCsvReader.h"
#include "engine/FileBytes.h"
#include "sdk/accounts/Hmac.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace {

constexpr const char* Password = "ArchivePassword0123456789abcdefg";

TEST(MasterPacker, PacksEachSampleTableUnderItsContentHash) {
    TempFolder out;
    const auto packed = pack::PackMasterTables(CONTENT_SAMPLE_MASTER, out.Path(), Password);
    ASSERT_TRUE(packed.Ok()) << packed.Error();
    ASSERT_FALSE(packed->empty());

    const auto index = nlohmann::json::parse(engine::ReadFileBytes(out.Path() / "index.json").value_or("null"));
    ASSERT_TRUE(index.is_array());
    ASSERT_EQ(index.size(), packed->size());
    for (std::size_t i = 0; i < packed->size(); ++i) {
        const pack::MasterArchive& archive = (*packed)[i];
        EXPECT_EQ(index[i], (nlohmann::json{{"name", archive.name}, {"hash", archive.hash}, {"size", archive.size}}));
        const auto path = out.Path() / archive.hash;
        EXPECT_EQ(std::filesystem::file_size(path), archive.size);
        auto reader = TableCsvReader::LoadArchive(path, archive.name + ".csv", Password);
        ASSERT_TRUE(reader.Ok()) << reader.Error();
        EXPECT_EQ(Tessera::Hmac::ToHex(reader->FileHash()), archive.hash);
        EXPECT_TRUE(reader->Step()) << archive.name;
    }
}

TEST(MasterPacker, ReplacesArchivesOfChangedTablesAndKeepsOtherFiles) {
    TempFolder source;
    TempFolder out;
    std::ofstream(source.Path() / "rank.csv", std::ios::binary) << "id,total_exp\n1,10\n";
    const auto first = pack::PackMasterTables(source.Path(), out.Path(), Password);
    ASSERT_TRUE(first.Ok()) << first.Error();
    std::ofstream(out.Path() / "notes.txt") << "kept";
    std::ofstream(source.Path() / "rank.csv", std::ios::binary) << "id,total_exp\n1,20\n";
    const auto second = pack::PackMasterTables(source.Path(), out.Path(), Password);
    ASSERT_TRUE(second.Ok()) << second.Error();

    ASSERT_EQ(second->size(), 1u);
    EXPECT_NE(second->front().hash, first->front().hash);
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(out.Path())) files.insert(file.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{second->front().hash, "index.json", "notes.txt"}));
}

TEST(MasterPacker, RefusesATableWhoseHeaderNamesAColumnTwice) {
    TempFolder source;
    TempFolder out;
    std::ofstream(source.Path() / "item.csv", std::ios::binary) << "id,name,id\n1,a,1\n";
    const auto packed = pack::PackMasterTables(source.Path(), out.Path(), Password);
    ASSERT_FALSE(packed.Ok());
    EXPECT_NE(packed.Error().find("item.csv"), std::string::npos) << packed.Error();
}

}  // namespace
