/*
 * Runs the download as one coroutine, started when the popup has appeared: masters first, then
 * content files, whose list depends on the masters just fetched. Each phase turns its outdated
 * rows into targets and gives them to a shared batch loop, which waits for a DownloadIndicator to
 * succeed before it records the rows. Meanwhile the frame update turns the tip pages on a timer.
 * Both sides read scrollActive_: while the opening sequence plays it stops the timer and holds
 * back completion, but not the transfers.
 */
#include "content/download/AssetDownload.h"

#include "content/DownloadedFile.h"
#include "content/MasterData.h"
#include "content/SaveMasterMetadata.h"
#include "content/SaveResourceMetadata.h"
#include "content/download/AssetDownload_InputListener.h"
#include "content/download/DownloadAnim.h"
#include "content/download/DownloadLogo.h"
#include "content/download/DownloadErrorHandlingMethods.h"
#include "content/download/DownloadIndicator.h"
#include "content/download/DownloadedFileCheck.h"
#include "content/download/OpeningTutorial.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "platform/Native.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/net/Config.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/ViewNodeLookup.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

engine::Ref<engine::Object> FindNode(const engine::Object& root, const std::string& path) { return root.Find(path); }

// A node that was not found in the template is skipped.
void SetShown(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* found = node.Get()) found->SetActive(shown);
}

/// The file under the replaced hash goes, unless the new row keeps it.
void RemoveReplacedFile(const std::string& oldHash, const std::string& newHash) {
    // An empty old hash names no file. With equal hashes the old path is also the path of the file
    // just downloaded, so removing it would delete the new data.
    if (oldHash.empty() || oldHash == newHash) return;
    // Errors are dropped on purpose of the flow: a leftover file costs only space, while an
    // exception here would end the download coroutine.
    std::error_code ignored;
    const std::string path = DownloadedFile::PathOf(oldHash);
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
}

/// Records rows [begin, end) with one write, then removes the files that their new rows replaced.
template <class Row, class OldHash, class Write>
void RecordDownloadedRows(const std::vector<Row>& rows, std::size_t begin, std::size_t end, OldHash oldHash,
                          Write write) {
    // Needs begin <= end <= rows.size(). The copy lets index i mean the same row in batch and in
    // oldHashes.
    const std::vector<Row> batch(rows.begin() + static_cast<std::ptrdiff_t>(begin),
                                 rows.begin() + static_cast<std::ptrdiff_t>(end));
    // The old hashes are read before the write. Afterwards the lookup would return the new hash,
    // both would compare equal and no replaced file would be removed.
    std::vector<std::string> oldHashes;
    for (const Row& row : batch) oldHashes.push_back(oldHash(row));
    write(batch);
    // Files go only after the write, so the bookkeeping does not name a file that has already been
    // deleted.
    for (std::size_t i = 0; i < batch.size(); ++i) RemoveReplacedFile(oldHashes[i], batch[i].Hash());
}

// The hash stays the last path segment, because DownloadIndicator takes the text after the last
// slash as the name of the cache file.
std::string UrlOf(const std::string& uri, const std::string& hash) {
    return GameConfig::DataDownloadScheme() + "://" + uri + "/" + hash;
}

}  // namespace

AssetDownload_NodeGroup::AssetDownload_NodeGroup(const engine::Object& root)
    : Slider(FindNodeComponent<engine::Slider>(root, "Ref_Node_gauge/Slider")),
      ScrollView(FindNodeComponent<ScrollPositionFitter>(root, "Ref_CharacterView/ScrollView")),
      PercentageText(FindNodeComponent<engine::Text>(root, "Ref_Node_gauge/Ref_text_percentage")),
      PageButtonL(FindNodeComponent<engine::Button>(root, "Ref_Node_button_arrow/Ref_button_arrow_L")),
      PageButtonR(FindNodeComponent<engine::Button>(root, "Ref_Node_button_arrow/Ref_button_arrow_R")) {
    // Nodes count from 1 and the array from 0: "Ref_Control_01" fills PageControls[0] and
    // "Ref_Control_07" fills PageControls[6]. The fixed "0" in the name allows nine pages at most.
    for (std::size_t n = 1; n <= PageCount; ++n) {
        const std::string dot = "Ref_Node_PageControl/Ref_Control_0" + std::to_string(n);
        PageControls[n - 1] = {FindNode(root, dot + "/Ref_off"), FindNode(root, dot + "/Ref_on")};
    }
}

AssetDownload* AssetDownload::Create() {
    AssetDownload* popup = CreateView<AssetDownload>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->nodeGroup_ = AssetDownload_NodeGroup(popup->GetObject());
    if (ScrollPositionFitter* pages = popup->nodeGroup_.ScrollView.Get()) {
        pages->SetScale(0.05f);
        pages->SetIsLoop(true);
        pages->SetLoopStartPos();
        engine::Ref<AssetDownload> self = popup;
        // Registered under the popup, which is the key OnDestroy uses to remove it. Restarting the
        // timer when a turn finishes gives the new page its full time.
        pages->AddAutoScrollFinishedAction(popup, [self](ScrollPositionFitter&) {
            if (self) self->scrollTime_ = 0;
        });
        // Stop 0 is a copy made for the loop, so the first real page is stop 1.
        pages->ScrollToStopPositionImmediately(1);
    }
    OpeningTutorial& tutorial = GetOpeningTutorial();
    if (tutorial.IsPlayTutorial()) {
        // Set back to true only at the end of the chain: the animation's end action creates the
        // logo, and the logo's end action sets the flag. The downloads start regardless.
        popup->scrollActive_ = false;
        tutorial.PlayTutorial();
        engine::Ref<AssetDownload> self = popup;
        DownloadAnim::Create(ParentNode(), [self] {
            DownloadLogo::Create(ParentNode(), [self] {
                if (self) self->scrollActive_ = true;
            });
        });
    }
    return popup;
}

std::optional<InputListenerClass> AssetDownload::InputListenerType() const {
    return InputListenerClass::Of<AssetDownload_InputListener>();
}

void AssetDownload::NextPage() {
    if (ScrollPositionFitter* pages = nodeGroup_.ScrollView.Get()) pages->ScrollToBack();
    // Without the restart, a click at 9.5 of the 10 seconds would be followed by an automatic turn
    // half a second later.
    scrollTime_ = 0;
}

void AssetDownload::PrevPage() {
    if (ScrollPositionFitter* pages = nodeGroup_.ScrollView.Get()) pages->ScrollToFront();
    scrollTime_ = 0;
}

void AssetDownload::SetProgressBar(float fraction) {
    if (engine::Slider* bar = nodeGroup_.Slider.Get()) bar->SetValue(fraction);
    if (engine::Text* text = nodeGroup_.PercentageText.Get()) text->SetText(fmt::format("{:.1f}%", fraction * 100));
}

void AssetDownload::Update() {
    PopupBase::Update();
    // Runs before the check below, so the dots stay correct while the timer is stopped.
    UpdatePageControls();
    if (!scrollActive_) return;
    scrollTime_ += GetRuntime().DeltaTime();
    if (scrollTime_ >= PageSeconds) {
        // The excess is not carried over: a frame of 25 seconds turns one page, not two.
        scrollTime_ = 0;
        if (ScrollPositionFitter* pages = nodeGroup_.ScrollView.Get()) pages->ScrollToBack();
    }
}

void AssetDownload::UpdatePageControls() {
    // All dots go off first, so that a stop without a dot leaves none lit.
    for (const auto& dot : nodeGroup_.PageControls) {
        SetShown(dot.Off, true);
        SetShown(dot.On, false);
    }
    const ScrollPositionFitter* pages = nodeGroup_.ScrollView.Get();
    if (!pages) return;
    // Stop 0 and the stops past the seventh page are the loop's copies and light no dot.
    const int index = pages->CurrentStopPositionIndexX();
    if (index < 1 || index > static_cast<int>(AssetDownload_NodeGroup::PageCount)) return;
    // Stops 1 to 7 map to array indexes 0 to 6: stop 3 lights PageControls[2].
    SetShown(nodeGroup_.PageControls[index - 1].Off, false);
    SetShown(nodeGroup_.PageControls[index - 1].On, true);
}

void AssetDownload::OnAfterAppear() { StartEnumerator(DownloadEnumerator()); }

void AssetDownload::OnDestroy() {
    if (ScrollPositionFitter* pages = nodeGroup_.ScrollView.Get()) pages->RemoveAutoScrollFinishedAction(this);
    // After a normal end both flags are already false and these two calls do nothing.
    RaiseMaxTimeout(false);
    KeepAwake(false);
    PopupBase::OnDestroy();
}

void AssetDownload::KeepAwake(bool awake) {
    // The flag makes repeated calls harmless, so the normal end and OnDestroy can both restore the
    // setting.
    if (keptAwake_ == awake) return;
    keptAwake_ = awake;
    if (platform::Native* native = Tessera::NativeBridge::Current())
        native->SetSleepTimeout(awake ? platform::Native::NeverSleep : platform::Native::SystemSetting);
}

// Works like KeepAwake, with a flag of its own, for a limit that belongs to the network layer and
// not to this popup.
void AssetDownload::RaiseMaxTimeout(bool raised) {
    if (timeoutRaised_ == raised) return;
    timeoutRaised_ = raised;
    Tessera::Network::Config::SetMaxTimeout(raised ? ResourceMaxTimeout : DefaultMaxTimeout);
}

engine::Routine AssetDownload::DownloadEnumerator() {
    KeepAwake(true);
    ClearProgressBar();
    co_await DownloadMastersEnumerator();
    // Raised for the content phase alone; the masters are fetched under the cap that was already
    // set.
    RaiseMaxTimeout(true);
    co_await DownloadResourcesEnumerator();
    RaiseMaxTimeout(false);
    co_await engine::WaitUntil{[this] { return scrollActive_; }};
    // Needed when nothing was outdated: the batch loop then never ran and the bar still stands at
    // 0.
    SetProgressBar(1);
    KeepAwake(false);
    // Reset and saved before the action runs, so that whatever it opens already finds the new
    // value.
    PlayerCaches::SetInt(CurrentMapSymbolKey, 0);
    PlayerCaches::Save();
    if (completedAction_) completedAction_();
}

engine::Routine AssetDownload::DownloadMastersEnumerator() {
    const std::vector<MasterMetadata> rows = SaveMasterMetadata::GetOutdatedMetadata(MasterData::metadataList());
    // Targets are built in the order of rows, so a range [begin, end) of targets names the same
    // rows in the record function. Each check keeps its own copy of the row, because it runs long
    // after this loop.
    std::vector<Target> targets;
    for (const MasterMetadata& row : rows)
        targets.push_back({UrlOf(row.Uri(), row.Hash()),
                           [row](const std::string& path) { return DownloadedFileCheck::IsMasterArchive(path, row); }});
    RecordBatch record = [rows](std::size_t begin, std::size_t end) {
        RecordDownloadedRows(
            rows, begin, end, [](const MasterMetadata& row) { return SaveMasterMetadata::GetHashByName(row.Name()); },
            [](const std::vector<MasterMetadata>& batch) {
                // Recorded only once its check passed: the content hash is the row's.
                for (const MasterMetadata& row : SaveMasterMetadata::WriteMetadata(batch))
                    SaveMasterMetadata::NoteChecked(row);
            });
    };
    // Named, not a temporary of the co_await: g++ 12 frees such a temporary's captures twice.
    co_await DownloadInBatches(std::move(targets), std::move(record));
}

engine::Routine AssetDownload::DownloadResourcesEnumerator() {
    // The list of content files comes with the master tables just downloaded.
    if (const auto read = MasterData::ReadResourceMetadata(); !read)
        engine::Log(engine::LogLevel::Error, "download: the content list does not read: " + read.Error());
    const std::vector<MasterResource> rows = SaveResourceMetadata::GetOutdatedResources(MasterData::resourceList());
    std::vector<Target> targets;
    for (const MasterResource& row : rows)
        targets.push_back({UrlOf(row.Uri(), row.Hash()),
                           [row](const std::string& path) { return DownloadedFileCheck::IsResourceFile(path, row); }});
    // A content file is looked up by name and type together, a master by its name alone.
    RecordBatch record = [rows](std::size_t begin, std::size_t end) {
        RecordDownloadedRows(
            rows, begin, end,
            [](const MasterResource& row) { return SaveResourceMetadata::GetHashByNameAndType(row.Name(), row.Type()); },
            [](const std::vector<MasterResource>& batch) { SaveResourceMetadata::WriteMetadata(batch); });
    };
    // Named, not a temporary of the co_await: g++ 12 frees such a temporary's captures twice.
    co_await DownloadInBatches(std::move(targets), std::move(record));
}

// Takes the targets in order, one batch at a time: 12 targets run as 5, 5 and 2. An empty list
// skips the loop, so total is never a divisor of 0.
engine::Routine AssetDownload::DownloadInBatches(std::vector<Target> targets, RecordBatch record) {
    const float total = static_cast<float>(targets.size());
    std::size_t completed = 0;
    while (completed < targets.size()) {
        const std::size_t size = std::min<std::size_t>(MAX_CONCURRENT_DOWNLOAD_COUNT, targets.size() - completed);
        std::vector<std::string> urls;
        std::vector<std::function<bool(const std::string&)>> checks;
        // The indicator counts from 0 within its batch, so the checks are renumbered: with
        // completed at 5, target 7 becomes check 2.
        for (std::size_t i = completed; i < completed + size; ++i) {
            urls.push_back(targets[i].url);
            checks.push_back(targets[i].check);
        }
        DownloadIndicator* indicator = DownloadIndicator::Create(
            urls, false, [checks](std::size_t index, const std::string& path) { return checks[index](path); });
        if (!indicator) {
            // Without its indicator the batch cannot run: the player leaves for the title through the
            // error popup, and the download is never reported as done.
            engine::Log(engine::LogLevel::Error, "download: the indicator cannot be made");
            DownloadErrorHandlingMethods::OnIndicatorMissing();
            co_await engine::WaitUntil{[] { return false; }};
        }
        // Shared, because the flag is used both by this coroutine and by the action in the batch's
        // handler table, and either may be released first. A retry uses the same table, so it sets
        // the same flag.
        const auto done = std::make_shared<bool>(false);
        indicator->SetSuccessAction([done](DownloadIndicator&) { *done = true; });
        // The batch is held instead of the indicator, since a retry replaces the indicator and the
        // batch then points to the new one.
        const std::shared_ptr<DownloadBatch> batch = indicator->Batch();
        // Comes after SetSuccessAction because appearing is what starts the requests.
        indicator->Appear();
        while (!*done) {
            // With 12 targets, 5 completed, a batch of 5 and progress 0.4 this is (5 + 2) / 12,
            // shown as "58.3%". The bar can fall back when a retry counts its batch from 0 again.
            SetProgressBar((static_cast<float>(completed) + batch->Progress() * static_cast<float>(size)) / total);
            co_await engine::NextFrame{};
        }
        // Reached only after the whole batch succeeded. If the popup goes away earlier, none of
        // the batch's rows are recorded and they remain outdated.
        record(completed, completed + size);
        completed += size;
        SetProgressBar(static_cast<float>(completed) / total);
    }
}
