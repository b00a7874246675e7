#pragma once
// The opening movie a download template can carry beside a movie player: it holds the timed events
// still while the movie plays and removes its object when the movie has ended.

#include "engine/Component.h"

#include <string>

class DownloadMovie final : public engine::Component {
public:
    /// The movie's address (the setting GameConfig::DownloadMovieUrl, always https).
    static std::string DOWNLOAD_MOVIE_URL();

protected:
    /// Scales the object to the main canvas height, starts the movie, pauses the timed events.
    void SetUp() override;
    /// At the movie's end: resumes the timed events and destroys the object.
    void Update() override;
    /// Destroyed before the movie's end (its scene went): the timed events go on all the same.
    void OnDestroy() override;

private:
    void HoldTimedEvents(bool hold);

    bool holding_ = false;
};
