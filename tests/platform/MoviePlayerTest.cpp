/*
 * Plays small text files as movies through a test runtime stepped frame by frame, and reads the
 * player's status, time and error after chosen steps. The first line of such a file, "movie" and a
 * number, gives the length in milliseconds. The fixture creates the player and hands it its file;
 * after Play, the player moves on as the runtime steps.
 */
#include "platform/MoviePlayer.h"

#include "TemporaryFolder.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using platform::MoviePlayer;
using platform::MovieStatus;
using platform_tests::TemporaryFolder;

struct MoviePlayerTest : testing::Test {
    MoviePlayer& Player(const std::string& file) {
        auto& player = testRuntime.Create("Movie").AddComponent<MoviePlayer>();
        player.SetFile(file);
        return player;
    }

    // Declared before the runtime, so it is destroyed after it: the movie files outlive the
    // players.
    TemporaryFolder folder;
    testing_support::TestRuntime testRuntime;
};

TEST_F(MoviePlayerTest, PlaysForTheMoviesLengthAndReportsTheEnd) {
    auto& player = Player(folder.Write("opening.usm", "movie 1000\n(frames)").string());
    EXPECT_EQ(player.Status(), MovieStatus::Stop);
    player.Play();
    EXPECT_EQ(player.Status(), MovieStatus::Prep);

    testRuntime.Step();
    EXPECT_EQ(player.Status(), MovieStatus::Playing);
    EXPECT_EQ(player.LengthMs(), 1000);
    // One step led from Prep to Playing and 30 more make up the 1000 ms, so the end comes at step
    // 31 and not at step 30.
    testRuntime.Step(29);
    EXPECT_FALSE(player.Finished());
    testRuntime.Step();
    EXPECT_EQ(player.Status(), MovieStatus::PlayEnd);
    EXPECT_TRUE(player.Finished());
}

TEST_F(MoviePlayerTest, TakesAFileAddress) {
    // A length of 0 is playable and has ended by the second step; the line ending after it is not
    // taken as text behind the number.
    auto& player = Player("file://" + folder.Write("a.usm", "movie 0\r\n").string());
    player.Play();
    testRuntime.Step(2);
    EXPECT_EQ(player.Status(), MovieStatus::PlayEnd);
}

TEST_F(MoviePlayerTest, PauseHoldsTheTime) {
    auto& player = Player(folder.Write("a.usm", "movie 1000").string());
    player.Play();
    testRuntime.Step(11);
    player.Pause(true);
    const auto held = player.TimeMs();
    testRuntime.Step(60);
    EXPECT_EQ(player.TimeMs(), held);
    EXPECT_EQ(player.Status(), MovieStatus::Playing);
    player.Pause(false);
    // 11 steps before the pause and 20 after it give the 31 that an unpaused movie of 1000 ms
    // needs; the 60 in between count for nothing.
    testRuntime.Step(20);
    EXPECT_EQ(player.Status(), MovieStatus::PlayEnd);
}

TEST_F(MoviePlayerTest, StopsWhenTold) {
    auto& player = Player(folder.Write("a.usm", "movie 1000").string());
    player.Play();
    testRuntime.Step(5);
    player.Stop();
    testRuntime.Step(60);
    EXPECT_EQ(player.Status(), MovieStatus::Stop);
    EXPECT_EQ(player.TimeMs(), 0);
}

struct Unplayable {
    const char* name;
    const char* contents;  // null: no file at all
    const char* message;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// beside the fixture's.
class MoviePlayerError : public MoviePlayerTest, public testing::WithParamInterface<Unplayable> {};

TEST_P(MoviePlayerError, EndsInTheErrorStatusAtTheNextFrame) {
    const Unplayable& c = GetParam();
    const std::string file =
        c.contents ? folder.Write("movie.usm", c.contents).string() : (folder.Path() / "missing.usm").string();
    // The Streamed row is picked out by its name, so renaming it would play the local file instead
    // and lose the refusal of a web address.
    auto& player = Player(std::string(c.name) == "Streamed" ? "https://content.example/DLmovie-004.usm" : file);
    player.Play();
    testRuntime.Step();
    EXPECT_EQ(player.Status(), MovieStatus::Error);
    EXPECT_TRUE(player.Finished());
    EXPECT_NE(player.ErrorMessage().find(c.message), std::string::npos) << player.ErrorMessage();
}

INSTANTIATE_TEST_SUITE_P(Files, MoviePlayerError,
                         testing::Values(Unplayable{"Missing", nullptr, "no movie at"},
                                         Unplayable{"Empty", "", "not a playable movie"},
                                         Unplayable{"Garbage", "CRID\x01\x02", "not a playable movie"},
                                         Unplayable{"NegativeLength", "movie -5", "not a playable movie"},
                                         Unplayable{"TextAfterLength", "movie 5s", "not a playable movie"},
                                         Unplayable{"Streamed", "movie 10", "cannot stream"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
