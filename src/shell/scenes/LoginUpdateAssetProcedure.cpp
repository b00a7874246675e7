/*
 * Brings the stored master tables and content files up to date during login, then hands over to
 * the user data request. Control runs through callbacks: the list request stores the server's
 * metadata, broken files are dropped, the tutorial is set up, and the stored versions are compared
 * with the list. Outdated files lead to the download popup, behind a question and a free-space
 * check while the opening tutorial is being played. The steps keep no state of their own but share
 * MasterData and the saved metadata, so their order matters.
 */
#include "shell/scenes/Login.h"

#include "content/MasterData.h"
#include "content/MasterMetadata.h"
#include "content/SaveMasterMetadata.h"
#include "content/SaveResourceMetadata.h"
#include "content/TableCsvReader.h"
#include "content/download/AssetDownload.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "net/ResponseData.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/ResultScreens.h"
#include "sdk/core/Platform.h"
#include "shell/CommonPopup.h"
#include "shell/InputListener.h"
#include "shell/TalvaneDebug.h"
#include "shell/TutorialSteps.h"
#include "state/GameConfig.h"

#include <string>

namespace {

/// Free storage at or below this many megabytes stops the first download.
constexpr int64_t StorageShortageMegabytes = 1024;

// Loads the entry named after the table, "item.csv" for "item", and returns the hash the loaded
// table reports. A failed load is passed on as an error, not as an empty hash.
engine::Result<std::array<std::uint8_t, 32>> ArchiveContentHash(const std::filesystem::path& archive,
                                                                const std::string& name) {
    auto table = TableCsvReader::LoadArchive(archive, name + ".csv", GameConfig::ZipPassword());
    if (!table) return engine::Fail(table.Error());
    return table->FileHash();
}

// Without a current runtime the answer is false.
bool MessagePopupOpen() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime && runtime->FindObjectOfType<CommonPopup>();
}

/// The first run ends on the title with empty tables; a new touch starts over.
void ReturnToTitle(CommonPopup& popup) {
    MasterData::ClearMasterData();
    popup.Disappear();
    GetResultScreens().PlayTitleReturn();
}

}  // namespace

void Login::UpdateAssetProcedure::StartMasterListRequest() {
    auto indicator = NetworkIndicator::Create("master/list");
    indicator->SetSuccessAction([](NetworkIndicator& done) {
        std::vector<MasterMetadata> listed;
        for (const auto& row : done.ReceivedData()->MasterList)
            listed.emplace_back(row.id, row.name.value_or(""), row.hash.value_or(""), row.size, row.version,
                                row.uri.value_or(""));
        // Replaces the previous list whole, and must come before CleanBrokenAssets, whose
        // follow-up CheckAssetVersions compares the stored tables with it.
        MasterData::metadataList() = std::move(listed);
        CleanBrokenAssets();
    });
    indicator->Appear();
}

void Login::UpdateAssetProcedure::CleanBrokenAssets() {
    SaveMasterMetadata::CleanBrokenFiles(ArchiveContentHash);
    SaveResourceMetadata::RemoveBrokenFiles();
    // DownloadAssets later asks whether the opening tutorial is played, so the version check is
    // handed to the tutorial set-up as its callback instead of being called here.
    GetTutorialSteps().SetupTutorial(CheckAssetVersions);
}

void Login::UpdateAssetProcedure::CheckAssetVersions() {
    // Entry by entry: a table or file stored ahead of the list must not hide another that is behind.
    if (!SaveMasterMetadata::GetOutdatedMetadata(MasterData::metadataList()).empty()) {
        // Content files are not compared in this pass; the content list is read once no table is
        // behind.
        DownloadAssets();
        return;
    }
    // As in the download popup: without a readable content list no content file is due.
    if (auto read = MasterData::ReadResourceMetadata(); !read)
        engine::Log(engine::LogLevel::Error, "login: the content list does not read: " + read.Error());
    if (!SaveResourceMetadata::GetOutdatedResources(MasterData::resourceList()).empty()) {
        DownloadAssets();
        return;
    }
    UserDataRequest();
}

void Login::UpdateAssetProcedure::DownloadAssets() {
    if (GetTutorialSteps().IsPlayTutorial(TutorialType::Opening)) {
        AskBeforeFirstDownload();
        return;
    }
    OpenDownloadPopup();
}

void Login::UpdateAssetProcedure::OpenDownloadPopup() {
    AssetDownload* popup = AssetDownload::Create();
    if (!popup) {
        FailToTitle("login: the download popup cannot be loaded");
        return;
    }
    popup->SetCompletedAction(UserDataRequest);
    popup->Appear();
}

void Login::UpdateAssetProcedure::AskBeforeFirstDownload() {
    // Another message (a retry, say) is the player's to answer first; the login stops here.
    if (MessagePopupOpen()) return;
    InputListener::m_AndroidBackButtonEndTutorial = true;
    CommonPopup::Open(
        CommonPopupMiddleNode::DownloadCheck,
        [](CommonPopup& popup) {
            popup.Disappear();
            InputListener::m_AndroidBackButtonEndTutorial = false;
            // Integer division rounds down: 1049599 gives 1024 and still counts as a shortage,
            // 1049600 gives 1025 and passes.
            const int64_t megabytes = Tessera::Platform::GetDiskFreeSpace() / 1024;
            TalvaneDebug::Log("freespace = " + std::to_string(megabytes) + "MB", TalvaneDebug::LogTarget::Standard);
            if (megabytes <= StorageShortageMegabytes) {
                CommonPopup::Open(CommonPopupMiddleNode::StorageShortage, ReturnToTitle);
                return;
            }
            OpenDownloadPopup();
        },
        ReturnToTitle);
}
