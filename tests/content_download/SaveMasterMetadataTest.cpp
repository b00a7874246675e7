// The per-row test of what is outdated, beside the version sums it replaces.
#include "content/SaveMasterMetadata.h"

#include "DownloadFixture.h"
#include "content/SaveResourceMetadata.h"

#include <string>
#include <vector>

namespace {

std::string DigitHash(char digit) { return std::string(64, digit); }

// The hash digit is '0' + id, so ids 0 to 9 give decimal digits. The version does not enter the
// hash: Table(1, 3) and Table(1, 2) differ in their version alone.
MasterMetadata Table(int32_t id, int32_t version) {
    return {id, "t" + std::to_string(id), DigitHash(static_cast<char>('0' + id)), 10, version, "host/download"};
}

class SaveMasterMetadataTest : public content_download_test::DownloadFixture {};

TEST_F(SaveMasterMetadataTest, OneTableAheadDoesNotHideAnotherThatIsBehind) {
    // Table 1 is stored at 3 while the list has 2, table 2 at 1 while the list has 2, and table 3
    // is never stored.
    SaveMasterMetadata::WriteMetadata(Table(1, 3));
    SaveMasterMetadata::WriteMetadata(Table(2, 1));
    const std::vector<MasterMetadata> listed = {Table(1, 2), Table(2, 2), Table(3, 1)};
    // The stored sum of the first two tables (3 + 1) reaches the server's (2 + 2) ...
    EXPECT_EQ(SaveMasterMetadata::GetVersionSum({Table(1, 2), Table(2, 2)}), 4);
    // ... yet every listed row whose stored version differs is due, in list order.
    std::vector<int32_t> ids;
    for (const MasterMetadata& row : SaveMasterMetadata::GetOutdatedMetadata(listed)) ids.push_back(row.Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
    // Table 2 was stored at version 1, so listing it at 1 leaves nothing due.
    EXPECT_TRUE(SaveMasterMetadata::GetOutdatedMetadata({Table(2, 1)}).empty());
}

TEST_F(SaveMasterMetadataTest, ContentRowsOfAnotherPlatformAreNeverDue) {
    // Neither mine nor theirs is ever stored, so both would be new; only the os value 1 keeps
    // theirs out.
    const MasterResource mine{1, SaveResourceMetadata::OsType, ResourceEnums::Bgm, "a.acb.bytes", DigitHash('a'), 3, 2, "h"};
    const MasterResource ahead{2, SaveResourceMetadata::OsType, ResourceEnums::Bgm, "b.acb.bytes", DigitHash('b'), 3, 5, "h"};
    const MasterResource theirs{3, 1, ResourceEnums::Bgm, "c.acb.bytes", DigitHash('c'), 3, 9, "h"};
    // The stored 7 is above the listed 5, and the row must still come back: a difference counts,
    // not just a lower number.
    SaveResourceMetadata::WriteMetadata(MasterResource{2, SaveResourceMetadata::OsType, ResourceEnums::Bgm, "b.acb.bytes",
                                                       DigitHash('b'), 3, 7, "h"});
    const auto outdated = SaveResourceMetadata::GetOutdatedResources({mine, ahead, theirs});
    std::vector<int32_t> ids;
    for (const MasterResource& row : outdated) ids.push_back(row.Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2}));
}

}  // namespace
