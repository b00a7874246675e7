// The download popup against the development server: the order and size of the batches, the bar,
// the bookkeeping of what arrived, the reactions to failures and the resumption of a broken run.
#include "content/download/AssetDownload.h"

#include "DownloadScenario.h"
#include "content/AssetBundleCache.h"
#include "content/DownloadedFile.h"
#include "content/download/DownloadIndicator.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "platform/Native.h"
#include "state/PlayerCaches.h"
#include "shell/ScrollPositionFitter.h"

#include <fstream>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using content_download_test::DownloadScenario;
using content_download_test::ServedFile;

const std::vector<ServedFile> ThreeFilesAndAStranger = {
    {1, 2, "bgm001.acb.bytes"}, {2, 1, "bgm001.acb.bytes"}, {3, 2, "bgm002.acb.bytes"}, {4, 2, "bgm003.acb.bytes"}};

class AssetDownloadTest : public DownloadScenario {};

TEST_F(AssetDownloadTest, FetchesOutdatedMastersThenThisPlatformsFilesInBatchesOfFive) {
    Serve(11, ThreeFilesAndAStranger);
    // Batches are seen between frames: each answer waits a little, so that a batch is still under way
    // when its first frame ends (a kept-alive connection answers within a frame).
    SetDownloadFault(nlohmann::json::parse(R"({"delayMs": 30})"));
    Open();
    ASSERT_TRUE(StepRecording([&] { return Completed(); }));

    EXPECT_EQ(batchSizes, (std::vector<std::size_t>{5, 5, 1, 3}));
    EXPECT_EQ(barAtBatchStart, (std::vector<std::string>{"0.0%", "45.5%", "90.9%", "0.0%"}));
    EXPECT_EQ(popup->NodeGroup().PercentageText->GetText(), "100.0%");
    EXPECT_EQ(completions, 1);
    for (const MasterMetadata& row : MasterData::metadataList()) {
        EXPECT_EQ(SaveMasterMetadata::GetHashByName(row.Name()), row.Hash());
        EXPECT_TRUE(fs::is_regular_file(DownloadedFile::PathOf(row.Hash()))) << row.Name();
    }
    for (const int32_t id : {1, 3, 4}) EXPECT_EQ(SaveResourceMetadata::GetVersionById(id), 1) << id;
    EXPECT_EQ(SaveResourceMetadata::GetVersionById(2), 0);
    EXPECT_EQ(SaveResourceMetadata::GetOutdatedResources(MasterData::resourceList()).size(), 0u);
    EXPECT_FLOAT_EQ(Tessera::Network::Config::MaxTimeout(), 60);
    EXPECT_EQ(native.LastArguments("SetSleepTimeout"),
              std::vector<std::string>{std::to_string(platform::Native::SystemSetting)});
    EXPECT_EQ(PlayerCaches::GetString(AssetDownload::CurrentMapSymbolKey), "0");
}

TEST_F(AssetDownloadTest, SavesTheBookkeepingOncePerBatchAndOnceAtTheEnd) {
    Serve(11, ThreeFilesAndAStranger);
    // Every save of the store fails while its temporary file cannot be made, and logs that once.
    const fs::path blocked = PlayerCaches::FilePath().string() + ".tmp";
    fs::create_directories(blocked);
    int saves = 0;
    engine::SetLogSink([&saves](engine::LogLevel, std::string_view line) {
        if (line.find("PlayerCaches: save failed") != std::string_view::npos) ++saves;
    });
    Open();
    const bool completed = StepRecording([&] { return Completed(); });
    engine::SetLogSink({});
    fs::remove(blocked);
    ASSERT_TRUE(completed);
    EXPECT_EQ(batchSizes, (std::vector<std::size_t>{5, 5, 1, 3}));
    EXPECT_EQ(saves, 4 + 1) << "not once per file";
}

TEST_F(AssetDownloadTest, RerunAfterAnAbandonedDownloadFetchesOnlyWhatIsStillBehind) {
    Serve(11, ThreeFilesAndAStranger);
    Open();
    // The content phase has begun when the time-out cap is raised; then the scene switches away.
    ASSERT_TRUE(StepRecording([] { return Tessera::Network::Config::MaxTimeout() == AssetDownload::ResourceMaxTimeout; }));
    EXPECT_EQ(native.LastArguments("SetSleepTimeout"), std::vector<std::string>{std::to_string(platform::Native::NeverSleep)});
    for (engine::Object* child : runtime.runtime.Find("SystemCanvas/PopupRoot")->Children())
        runtime.runtime.DestroyImmediate(*child);
    EXPECT_FLOAT_EQ(Tessera::Network::Config::MaxTimeout(), 60);
    EXPECT_EQ(native.LastArguments("SetSleepTimeout"),
              std::vector<std::string>{std::to_string(platform::Native::SystemSetting)});
    EXPECT_EQ(completions, 0);

    // The next login reads the saved bookkeeping back.
    SaveMasterMetadata::Read();
    SaveResourceMetadata::Read();
    batchSizes.clear();
    Open();
    ASSERT_TRUE(StepRecording([&] { return Completed(); }));
    EXPECT_EQ(batchSizes, (std::vector<std::size_t>{3}));
}

TEST_F(AssetDownloadTest, ArchiveWhoseContentHashDiffersFromItsRowIsNotRecordedAndFetchedAgainOnRetry) {
    Serve(2, {});
    // The server lists an archive under a hash its content does not have.
    const MasterMetadata good = MasterData::metadataList().back();
    const std::string wrongHash(64, 'e');
    fs::create_directories(folder / "served/bad");
    fs::copy_file(folder / "served/master" / good.Hash(), folder / "served/bad" / wrongHash);
    std::ofstream(folder / "served/bad/index.json")
        << nlohmann::json::array({{{"name", "broken"}, {"hash", wrongHash}, {"size", good.Size()}}}).dump();
    MasterData::metadataList().emplace_back(9, "broken", wrongHash, good.Size(), 1, DownloadUri());
    Open();
    ASSERT_TRUE(StepRecording([&] { return Opened("SystemErrorRetry") == 1; }));
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(9), 0);
    EXPECT_FALSE(fs::exists(DownloadedFile::PathOf(wrongHash)));

    seams.popups.PressOk();
    ASSERT_TRUE(StepRecording([&] { return Opened("SystemErrorRetry") == 2; }));
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(9), 0);
    EXPECT_EQ(completions, 0);
}

struct FaultCase {
    const char* name;
    const char* fault;
    const char* popup;
    /// The cap while the masters are fetched; the retried batch keeps it, so it leaves room for a slow machine.
    float maxTimeout;
};

class AssetDownloadFault : public AssetDownloadTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(AssetDownloadFault, ShowsTheReactionOfTheFailedBatchAndRecordsNothing) {
    Serve(3, {{1, 2, "bgm001.acb.bytes"}});
    Tessera::Network::Config::SetMaxTimeout(GetParam().maxTimeout);
    SetDownloadFault(nlohmann::json::parse(GetParam().fault));
    Open();
    ASSERT_TRUE(StepRecording([&] { return !seams.popups.opened.empty(); }));
    EXPECT_EQ(seams.popups.opened.back().popup.node, GetParam().popup);
    EXPECT_EQ(SaveMasterMetadata::GetOutdatedMetadata(MasterData::metadataList()).size(), 3u);

    ClearFaults();
    seams.popups.PressOk();
    if (std::string(GetParam().popup) == "SystemErrorOk") {
        EXPECT_EQ(seams.steps, (net_request_test::Steps{"NextSceneTitle", "Close"}));
        return;
    }
    // The retried batch reports to the success action of the first one; the flow goes on.
    ASSERT_TRUE(StepRecording([&] { return Completed(); }));
    EXPECT_EQ(batchSizes, (std::vector<std::size_t>{3, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AssetDownloadFault,
    testing::Values(FaultCase{"ConnectionDropped", R"({"drop": true})", "SystemErrorRetry", 60},
                    FaultCase{"TimedOut", R"({"delayMs": 4000})", "SystemErrorRetry", 2},
                    FaultCase{"ServerError", R"({"status": 503})", "SystemErrorOk", 60}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST_F(AssetDownloadTest, TooLittleStorageOpensTheShortagePopupAndFetchesNothing) {
    Serve(2, {});
    native.answers.diskFreeSpace = 104447;
    Open();
    ASSERT_TRUE(StepRecording([&] { return Opened("StorageShortage") == 1; }));
    runtime.Step(30);
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(1), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(AssetDownloadTest, ABatchWhoseIndicatorCannotBeMadeLeadsToTheTitleThroughTheErrorPopup) {
    Serve(2, {});
    // The download popup's own bundle is at hand; the indicator's is nowhere to be found.
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(AssetDownload::BundlePath));
    AssetBundleCache::UnloadAssetBundle(DownloadIndicator::BundlePath);
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder / "no-builtins"));
    Open();
    ASSERT_TRUE(StepRecording([&] { return Opened("SystemErrorOk") == 1; }));
    EXPECT_TRUE(batchSizes.empty());
    runtime.Step(30);
    EXPECT_EQ(completions, 0) << "the download is not reported as done";
    EXPECT_EQ(SaveMasterMetadata::GetVersionById(1), 0);
}

struct BarCase {
    float fraction;
    const char* text;
};

class AssetDownloadBar : public AssetDownloadTest, public testing::WithParamInterface<BarCase> {};

TEST_P(AssetDownloadBar, ShowsThePercentageWithOneDecimal) {
    AssetDownload* shown = AssetDownload::Create();
    ASSERT_NE(shown, nullptr);
    shown->SetProgressBar(GetParam().fraction);
    EXPECT_EQ(shown->NodeGroup().PercentageText->GetText(), GetParam().text);
    EXPECT_FLOAT_EQ(shown->NodeGroup().Slider->Value(), GetParam().fraction);
}

INSTANTIATE_TEST_SUITE_P(Fractions, AssetDownloadBar,
                         testing::Values(BarCase{0, "0.0%"}, BarCase{0.5f, "50.0%"}, BarCase{10.0f / 11, "90.9%"},
                                         BarCase{1, "100.0%"}));

/// Whether dot n (1 to 7) is lit.
bool Lit(const AssetDownload& shown, int n) {
    const auto& dot = shown.NodeGroup().PageControls[n - 1];
    return dot.On->ActiveSelf() && !dot.Off->ActiveSelf();
}

TEST_F(AssetDownloadTest, TipPagesTurnEveryTenSecondsAndTheArrowsTurnThemByHand) {
    // Nothing is listed: the download ends at once and the popup stays.
    AssetDownload* shown = AssetDownload::Create();
    ASSERT_NE(shown, nullptr);
    shown->SetCompletedAction([this] { ++completions; });
    shown->Appear();
    runtime.Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shown->NodeGroup().ScrollView->CurrentStopPositionIndexX(), 1);
    EXPECT_TRUE(Lit(*shown, 1));

    runtime.Step(9 * 30);
    EXPECT_TRUE(Lit(*shown, 1));
    runtime.Step(1 * 30 + 15);
    EXPECT_EQ(shown->NodeGroup().ScrollView->CurrentStopPositionIndexX(), 2);
    EXPECT_TRUE(Lit(*shown, 2));
    EXPECT_FALSE(Lit(*shown, 1));

    shown->NodeGroup().PageButtonR->OnClick().Raise();
    runtime.Step(15);
    EXPECT_TRUE(Lit(*shown, 3));
    shown->NodeGroup().PageButtonL->OnClick().Raise();
    shown->NodeGroup().PageButtonL->OnClick().Raise();
    runtime.Step(15);
    EXPECT_LE(shown->NodeGroup().ScrollView->CurrentStopPositionIndexX(), 2);
}

}  // namespace
