// The opening movie: its address, and the timed events held still until it has ended or gone.
#include "content/download/DownloadMovie.h"

#include "DownloadFixture.h"
#include "platform/MoviePlayer.h"
#include "script/TimeEventController.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

class DownloadMovieTest : public content_download_test::DownloadFixture {};

// The address comes from the built-in settings that the fixture has loaded.
TEST_F(DownloadMovieTest, PlaysTheConfiguredHttpsMovieWhileTheTimedEventsStandStill) {
    EXPECT_EQ(DownloadMovie::DOWNLOAD_MOVIE_URL(), "https://127.0.0.1/movie/DLmovie-004.usm");
    engine::Object& holder = runtime.Create("Movie");
    // The player is added first because DownloadMovie hands it the address as soon as it is added;
    // the checks below run before any frame has passed.
    const auto& movie = holder.AddComponent<platform::MoviePlayer>();
    holder.AddComponent<DownloadMovie>();
    EXPECT_EQ(movie.File(), DownloadMovie::DOWNLOAD_MOVIE_URL());
    ASSERT_NE(TimeEventController::getInstance(), nullptr);
    EXPECT_TRUE(TimeEventController::getInstance()->Pause());

    // The stand-in player does not stream: the movie ends at once, and so does the hold.
    runtime.Step(3);
    EXPECT_FALSE(TimeEventController::getInstance()->Pause());
    // The whole object goes with the end of the movie, not just its component.
    EXPECT_EQ(runtime.runtime.Find("Movie"), nullptr);
}

// No frame runs between creation and destruction, so the end of the movie cannot have lifted the
// hold. Destruction must do it, or the timed events would stay paused with nothing left to release
// them.
TEST_F(DownloadMovieTest, AMovieDestroyedBeforeItsEndLetsTheTimedEventsGoOn) {
    engine::Object& holder = runtime.Create("Movie");
    holder.AddComponent<platform::MoviePlayer>();
    holder.AddComponent<DownloadMovie>();
    ASSERT_TRUE(TimeEventController::getInstance()->Pause());
    runtime.runtime.DestroyImmediate(holder);
    EXPECT_FALSE(TimeEventController::getInstance()->Pause());
}

struct MovieSettingCase {
    const char* name;
    const char* value;
    bool accepted;
};

class DownloadMovieSetting : public DownloadMovieTest, public testing::WithParamInterface<MovieSettingCase> {};

TEST_P(DownloadMovieSetting, AcceptsOnlyHttpsAddresses) {
    std::ifstream in(sourceDir / "data/builtin/settings.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    // Only this key changes, so the address alone decides whether the file is accepted.
    settings["downloadMovieUrl"] = GetParam().value;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(folder / "settings.json") << settings.dump();
    const auto loaded = GameConfig::Load(folder / "settings.json");
    EXPECT_EQ(static_cast<bool>(loaded), GetParam().accepted);
    // A refused file leaves the settings loaded by the fixture in force, and the earlier address
    // still stands.
    EXPECT_EQ(DownloadMovie::DOWNLOAD_MOVIE_URL(),
              GetParam().accepted ? GetParam().value : "https://127.0.0.1/movie/DLmovie-004.usm");
}

// Plain http is refused, and so is a bare file name, which has no scheme at all.
INSTANTIATE_TEST_SUITE_P(Values, DownloadMovieSetting,
                         testing::Values(MovieSettingCase{"Https", "https://cdn.example.org/DLmovie-004.usm", true},
                                         MovieSettingCase{"PlainHttp", "http://cdn.example.org/DLmovie-004.usm", false},
                                         MovieSettingCase{"NoAddress", "DLmovie-004.usm", false}),
                         [](const testing::TestParamInfo<MovieSettingCase>& info) { return info.param.name; });

}  // namespace
