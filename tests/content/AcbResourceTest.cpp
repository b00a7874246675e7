/*
 * Checks which copy of a cue sheet an AcbResource serves: the one shipped with the application or
 * the downloaded one. Each test writes sheets whose cue names tell the copies apart, builds the
 * resource and looks up a cue. The shared flow.passed switch decides whether the downloaded copy
 * is considered, so it is set before the resource under test is built. Faulty or absent copies are
 * covered too.
 */
#include "content/AcbResource.h"

#include "SoundFixture.h"
#include "platform/Audio.h"
#include "platform/AudioSheet.h"

namespace {

struct AcbResourceTest : SoundFixture {
    // Kept in the fixture so that it outlives the resources that test bodies build as locals.
    platform::Audio audio;
};

TEST_F(AcbResourceTest, NamesTheBuiltInCopyWithoutTheDownloadFolderAndBytesSuffix) {
    EXPECT_EQ(AcbResource::BuiltinCopyName("Download/Se/common.acb.bytes"), "BuildInAndroid/Se/common.acb");
    EXPECT_EQ(AcbResource::BuiltinCopyName("Download/VoiceBattleCharacter/c10001.acb.bytes"),
              "BuildInAndroid/VoiceBattleCharacter/c10001.acb");
}

TEST_F(AcbResourceTest, ReadsTheDownloadedCopyOnlyOnceTheDownloadStepHasPassed) {
    const std::string path = "Download/Se/common.acb.bytes";
    WriteBuiltinSheet(path, {{"se_cmn_builtin", 0.1}});
    WriteDownloadedSheet(path, 'a', {{"se_cmn_downloaded", 0.1}});

    // Built while flow.passed is still false, so the downloaded sheet is ignored although it
    // already exists.
    AcbResource before(path, audio);
    ASSERT_TRUE(before.Acb());
    EXPECT_TRUE(before.Acb()->GetCueInfo("se_cmn_builtin"));

    flow.passed = true;
    AcbResource after(path, audio);
    ASSERT_TRUE(after.Acb());
    EXPECT_TRUE(after.Acb()->GetCueInfo("se_cmn_downloaded"));
    EXPECT_EQ(after.FilePath(), path);
}

struct DownloadFaultCase {
    const char* name;
    bool unreadable;  ///< else the file holds bytes that are no cue sheet
};

class AcbResourceDownloadFault : public AcbResourceTest, public testing::WithParamInterface<DownloadFaultCase> {};

TEST_P(AcbResourceDownloadFault, LeavesTheBuiltInCopyToServe) {
    const std::string path = "Download/Se/common.acb.bytes";
    WriteBuiltinSheet(path, {{"se_cmn_builtin", 0.1}});
    WriteDownloadedSheet(path, 'a', {{"se_cmn_downloaded", 0.1}});
    // The letter must be the one given to WriteDownloadedSheet, since HashOf('a') names the cache
    // file to damage.
    if (GetParam().unreadable) MakeCacheFileUnreadable(HashOf('a'));
    else WriteCacheFile(HashOf('a'), "not a cue sheet");
    flow.passed = true;
    AcbResource sheet(path, audio);
    ASSERT_TRUE(sheet.Acb());
    EXPECT_TRUE(sheet.Acb()->GetCueInfo("se_cmn_builtin"));
    // Falling back is not silent: one log entry tells of the rejected download.
    EXPECT_EQ(Logged("the downloaded file"), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, AcbResourceDownloadFault,
                         testing::Values(DownloadFaultCase{"Unreadable", true}, DownloadFaultCase{"NoCueSheet", false}),
                         [](const testing::TestParamInfo<DownloadFaultCase>& info) { return info.param.name; });

TEST_F(AcbResourceTest, SheetWithNoCopyOrUnreadableBytesHasNoAcb) {
    AcbResource missing("Download/Se/nothing.acb.bytes", audio);
    EXPECT_FALSE(missing.Acb());

    // This is where the resource looks for its built-in copy: Download/Se/broken.acb.bytes becomes
    // BuildInAndroid/Se/broken.acb.
    WriteFile(folder.Path() / "builtin/BuildInAndroid/Se/broken.acb", "not a cue sheet");
    AcbResource broken("Download/Se/broken.acb.bytes", audio);
    EXPECT_FALSE(broken.Acb());
    EXPECT_EQ(Logged("Download/Se/broken.acb.bytes"), 1);
}

TEST_F(AcbResourceTest, DisposeDropsTheSheetButKeepsThePath) {
    WriteBuiltinSheet("Download/Me/me001.acb.bytes", {{"me001", 0.5}});
    AcbResource sheet("Download/Me/me001.acb.bytes", audio);
    ASSERT_TRUE(sheet.Acb());
    sheet.Dispose();
    EXPECT_FALSE(sheet.Acb());
    EXPECT_EQ(sheet.FilePath(), "Download/Me/me001.acb.bytes");
}

}  // namespace
