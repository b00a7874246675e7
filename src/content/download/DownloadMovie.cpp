/*
 * Fits the object to the canvas height, plays the movie and keeps the timed events paused until
 * the movie ends or the object is destroyed.
 */
#include "content/download/DownloadMovie.h"

#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "platform/MoviePlayer.h"
#include "script/TimeEventController.h"
#include "state/GameConfig.h"

std::string DownloadMovie::DOWNLOAD_MOVIE_URL() { return GameConfig::DownloadMovieUrl(); }

void DownloadMovie::SetUp() {
    float height = 0;
    // Without the canvas the height stays 0, which scales the object to nothing.
    if (const engine::Object* canvas = GetRuntime().Find("MainCanvas"))
        if (const auto* rect = canvas->GetComponent<engine::RectTransform>()) height = rect->Size().y;
    // The movie is 1136 x 640 at half scale on a 640-high canvas.
    const float scale = height / 640 * 0.5f;
    // A canvas height of 640 gives scale 0.5, so 568 x 320.
    GetObject().SetLocalScale({scale * 1136, scale * 640, 1});
    if (auto* movie = GetObject().GetComponent<platform::MoviePlayer>()) {
        movie->SetFile(DOWNLOAD_MOVIE_URL());
        movie->Play();
    }
    HoldTimedEvents(true);
}

void DownloadMovie::Update() {
    const auto* movie = GetObject().GetComponent<platform::MoviePlayer>();
    // An object without a movie player ends on its first update.
    if (movie && !movie->Finished()) return;
    HoldTimedEvents(false);
    GetRuntime().Destroy(GetObject());
}

void DownloadMovie::OnDestroy() {
    // After a normal end holding_ is already false, so the events are not resumed twice.
    if (holding_) HoldTimedEvents(false);
}

void DownloadMovie::HoldTimedEvents(bool hold) {
    holding_ = hold;
    if (TimeEventController* events = TimeEventController::getInstance()) events->SetPause(hold);
}
