/*
 * Runs one overlay from set-up to its own removal. Set-up reads the shared file name once, so a
 * later change does not touch a running overlay. The per-frame step waits for the player, then
 * ends the overlay a single time, and the destroy hook undoes whatever is still in force, which
 * covers a removal before the end.
 */
#include "script/MovieOverlaySet.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "platform/MoviePlayer.h"
#include "script/TimeEventController.h"

#include <filesystem>
#include <utility>

namespace {

std::string& SharedFilePath() {
    static std::string fileName = MovieOverlaySet::DefaultFilePath;
    return fileName;
}

}  // namespace

const std::string& MovieOverlaySet::FilePath() { return SharedFilePath(); }

void MovieOverlaySet::SetFilePath(std::string fileName) { SharedFilePath() = std::move(fileName); }

void MovieOverlaySet::Reset() { SharedFilePath() = DefaultFilePath; }

std::string MovieOverlaySet::MoviePathOf(const std::string& fileName) {
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos ||
        fileName.find("..") != std::string::npos) {
        engine::Log(engine::LogLevel::Error, "movie overlay: refused the movie file name \"" + fileName + "\"");
        return {};
    }
    if (std::string downloaded = AssetBundleCache::DownloadedFileOf("Download/Movie/" + fileName); !downloaded.empty())
        return downloaded;
    const auto builtins = AssetBundleCache::Builtins();
    const std::filesystem::path root = builtins ? builtins->Root() : engine::BuiltinResources::BesideExecutable();
    return (root / "Movie" / fileName).string();
}

void MovieOverlaySet::ReadFields(const engine::FieldReader& fields) { fields.Read("ActiveMain", ActiveMain); }

void MovieOverlaySet::WriteFields(engine::FieldWriter& fields) const { fields.Write("ActiveMain", ActiveMain); }

void MovieOverlaySet::SetUp() {
    engine::Object* canvas = GetRuntime().Find("MainCanvas");
    const auto* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    // Only the canvas height counts: at 1280 the fit is 2 and the scale 2272 x 1280, whatever the
    // canvas width.
    const float fit = (rect ? rect->Size().y : DesignHeight) / DesignHeight;
    GetObject().SetLocalScale({fit * DesignWidth, fit * DesignHeight, 1});
    main_ = canvas;
    if (!ActiveMain && canvas) canvas->SetActive(false);
    const std::string path = MoviePathOf(FilePath());
    auto* movie = GetComponent<platform::MoviePlayer>();
    // When this is false the first Update goes straight to the end, so the callback still runs.
    playable_ = movie && !path.empty();
    if (playable_) {
        movie->SetFile(path);
        movie->Play();
    }
    HoldTimedEvents(true);
}

void MovieOverlaySet::Update() {
    if (ended_) return;
    const auto* movie = GetComponent<platform::MoviePlayer>();
    // The player's Error status ends the overlay too, so that the timed events do not stay held.
    if (playable_ && movie && !movie->Finished()) return;
    // Set before the callback, so that another Update cannot run the end a second time.
    ended_ = true;
    HoldTimedEvents(false);
    // The member is emptied before the call. The callback runs with the timed events already going
    // on and the overlay's object not yet destroyed.
    if (auto onEnd = std::exchange(OnEnd, nullptr)) onEnd();
    GetRuntime().Destroy(GetObject());
}

void MovieOverlaySet::OnDestroy() {
    // After a normal end the hold is already released; releasing it again could lift a pause that
    // someone else has set since.
    if (holding_) HoldTimedEvents(false);
    if (!ActiveMain && main_) main_->SetActive(true);
}

void MovieOverlaySet::HoldTimedEvents(bool hold) {
    holding_ = hold;
    if (TimeEventController* events = TimeEventController::getInstance()) events->SetPause(hold);
}
