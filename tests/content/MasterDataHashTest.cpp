// The master-data integrity value: the content hashes of 16 tables in their fixed order.

#include "content/MasterData.h"

#include "MasterSetFixture.h"
#include "content/DownloadedFile.h"
#include "content/MasterMetadata.h"
#include "content/SaveMasterMetadata.h"
#include "content/TableCsvReader.h"
#include "engine/Result.h"
#include "state/GameConfig.h"
#include "ui/extensions/ArrayExtentions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The index here is the slot in the joined value: entry n owns the hex characters from n * 64 to n
// * 64 + 63, so chara.csv at index 6 owns 384 to 447. Digests is paired with this list by
// position, so the two must be reordered together.
constexpr std::array<const char*, 16> Tables{
    "boss_action.csv",         "boss_original_skill_active.csv", "boss_parts.csv",
    "boss_skill_active.csv",   "chara_active_skill_growth.csv",  "chara_skill_active.csv",
    "chara.csv",               "element_skill_active.csv",       "element_skill_passive.csv",
    "element_stone.csv",       "equipment_skill_passive.csv",    "equipment.csv",
    "game_constant.csv",       "guest_user.csv",                 "original_skill_active.csv",
    "original_skill_passive.csv",
};

// SHA-256 of each table's name without extension followed by "id\n1\n", worked out apart from the client.
constexpr std::array<const char*, 16> Digests{
    "3c3cfdf7956a7b97617b044a2e44aeba2da0ff513aeb582357a926d69bd03842",
    "be7a8a90203d64963a2610116186b969bdd11f04ca1ff4032a7866078c7e7d1a",
    "bc5aa7dedb5e14150f3c8214c6c7e12082956d1b3e6ec36f60ebdd41ad7eb6f8",
    "8a923f8ba402877aa6c498ec6c599bd7be017702a129ec6820974668dc460e69",
    "b00a631c0f7ad0d3a88b8db1846b62e496e45cc9d0f4abe47e64050aa1392fec",
    "61e84776f15a57259e88163c04acd03c0ff8788f455e1c584027d776e6b95d03",
    "76a3a31c5d828643b1257beb7dcba0be76d7bca30c12d83ad052526c26d8e0bf",
    "e04e5c6a4e870b936dfb212d4f78cd08cfb75821a694eab88a2d1f1cee6d95c2",
    "e08a8c3e5a7ba4598c8f38f2e9d2fefc6d0ab461a0377592d8453cd504cf29a1",
    "2c8b8d13e7a3a6fe7a3b6ee1d20ed3c3fec3c051b2a2e385e80b4c48c93735aa",
    "879a0422818246f33a911f0180686138ce6ae6f4e6aeb65a10d4c53607e6182f",
    "34036a449c0cd9544bc6b5809fa7e451ee8db743e18ad79c9c096574951dfe36",
    "34c93a45d7a085be96bef3967475f9e3d6cc9e669f5adb1274872ca180a745c6",
    "4eb817eb016b418312e9deae6ccca319237e82462e55a4883bbaf0c165cebaa8",
    "e347495c5254eb41f7ad8fa9c36f1d9418668b980a25989d1a19264bb12b6039",
    "21206ca50ec77cb69abe50d370a48694cdc49c190b47cb2f7f77599cf9c544c7",
};

struct MasterDataHash : MasterSetFixture {
    // The override replaces the base set-up, which therefore has to be called by hand. All tables
    // get the same text, yet their digests differ because the table name is hashed as well.
    // quest.csv is added as a table that has no slot.
    void SetUp() override {
        MasterSetFixture::SetUp();
        for (const char* table : Tables) Install(table, "id\n1\n");
        Install("quest.csv", "id\n1\n");
    }
};

TEST_F(MasterDataHash, JoinsTheSixteenDigestsInTheirFixedOrder) {
    std::string expected;
    for (const char* digest : Digests) expected += digest;
    const auto value = MasterData::CalcImportantMasterHash();
    ASSERT_TRUE(value.Ok()) << value.Error();
    // Each digest is 32 bytes written as two hex characters a byte, so 16 * 64 = 1024.
    EXPECT_EQ(value->size(), 1024u);
    EXPECT_EQ(*value, expected);
}

TEST_F(MasterDataHash, ChangesOnlyTheSlotOfTheChangedTable) {
    const std::string before = MasterData::CalcImportantMasterHash().Value();
    Install("quest.csv", "id\n2\n");
    EXPECT_EQ(MasterData::CalcImportantMasterHash().Value(), before) << "not one of the sixteen";

    Install("chara.csv", "id\n2\n");
    const std::string after = MasterData::CalcImportantMasterHash().Value();
    // Both sides are booleans: a slot has to be unchanged at every index but 6, and has to differ
    // at 6, where chara.csv was replaced.
    for (std::size_t slot = 0; slot < Tables.size(); ++slot)
        EXPECT_EQ(after.substr(slot * 64, 64) == before.substr(slot * 64, 64), slot != 6) << Tables[slot];
}

TEST_F(MasterDataHash, FailsWithTheTableThatCannotBeOpened) {
    // Just the archive is removed. The bookkeeping still gives a hash for the table, so the
    // failure comes from the file itself and has to name the table.
    std::filesystem::remove(DownloadedFile::PathOf(SaveMasterMetadata::GetHashByName("equipment")));
    const auto value = MasterData::CalcImportantMasterHash();
    ASSERT_FALSE(value.Ok());
    EXPECT_NE(value.Error().find("equipment.csv"), std::string::npos) << value.Error();
}

// Passed to CleanBrokenFiles as the way to hash an archive's table. The name arrives without its
// extension, so ".csv" is added for the lookup, and a load error is handed on as the failure of
// this result.
engine::Result<std::array<std::uint8_t, 32>> HashTestArchiveContent(const std::filesystem::path& archive,
                                                                    const std::string& name) {
    auto table = TableCsvReader::LoadArchive(archive, name + ".csv", GameConfig::ZipPassword());
    if (!table) return engine::Fail(table.Error());
    return table->FileHash();
}

// Overwrites the archive in place with bytes that are no zip. The bookkeeping row is untouched, so
// the path stays the same and a later read of it must fail. The temporary stream closes the file
// before the function returns.
void BreakArchive(const std::string& name) {
    std::ofstream(DownloadedFile::PathOf(SaveMasterMetadata::GetHashByName(name)), std::ios::binary) << "broken";
}

TEST_F(MasterDataHash, TablesCheckedByTheCleanUpAreNotExtractedAgainAndGiveTheSameValue) {
    const std::string extracted = MasterData::CalcImportantMasterHash().Value();
    SaveMasterMetadata::CleanBrokenFiles(HashTestArchiveContent);
    // With all sixteen archives unreadable, the value below can come just from the hashes kept by
    // the check. TableName turns the file name into the name the bookkeeping uses.
    for (const char* table : Tables) BreakArchive(std::string(TableCsvReader::TableName(table)));

    const auto reused = MasterData::CalcImportantMasterHash();
    ASSERT_TRUE(reused.Ok()) << reused.Error();
    EXPECT_EQ(*reused, extracted);
}

TEST_F(MasterDataHash, ATableCheckedByItsDownloadIsNotExtractedAgain) {
    const std::string extracted = MasterData::CalcImportantMasterHash().Value();
    Install("chara.csv", "id\n2\n");
    const std::string changed = MasterData::CalcImportantMasterHash().Value();
    // Without this difference, a value kept from the old row would pass the last comparison
    // unnoticed.
    ASSERT_NE(changed, extracted);
    const std::string hash = SaveMasterMetadata::GetHashByName("chara");
    // The metadata carries the hash the bookkeeping holds now, which ties the check to the current
    // archive. The other fifteen tables stay unchecked and are still extracted.
    SaveMasterMetadata::NoteChecked(MasterMetadata(99, "chara", hash, 0, 2, "127.0.0.1/m"));
    BreakArchive("chara");

    const auto reused = MasterData::CalcImportantMasterHash();
    ASSERT_TRUE(reused.Ok()) << reused.Error();
    EXPECT_EQ(*reused, changed);
}

TEST_F(MasterDataHash, AChangedRowIsExtractedAgainAfterTheCheck) {
    SaveMasterMetadata::CleanBrokenFiles(HashTestArchiveContent);
    Install("chara.csv", "id\n2\n");  // recorded without a check
    const auto value = MasterData::CalcImportantMasterHash();
    ASSERT_TRUE(value.Ok()) << value.Error();
    EXPECT_EQ(value->substr(6 * 64, 64),
              ArrayExtentions::ToHexString(TableCsvReader::ContentHash("chara.csv", "id\n2\n")));

    // The successful calculation above did not count as a check, so chara.csv is read once more
    // and the broken archive shows.
    BreakArchive("chara");
    const auto broken = MasterData::CalcImportantMasterHash();
    ASSERT_FALSE(broken.Ok()) << "an unchecked archive is read";
    EXPECT_NE(broken.Error().find("chara.csv"), std::string::npos) << broken.Error();
}

TEST_F(MasterDataHash, ReadingTheBookkeepingAgainForgetsTheChecks) {
    SaveMasterMetadata::CleanBrokenFiles(HashTestArchiveContent);
    // The checks do not survive a reload of the bookkeeping. Without this line the hash kept for
    // boss_parts would hide the broken archive.
    SaveMasterMetadata::Read();
    BreakArchive("boss_parts");
    EXPECT_FALSE(MasterData::CalcImportantMasterHash().Ok());
}

}  // namespace
