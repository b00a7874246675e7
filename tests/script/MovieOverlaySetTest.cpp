/*
 * Runs the movie overlay on a frame-stepped runtime and watches its effects on the main canvas,
 * the timed events and the OnEnd callback. The usual path is to make the canvas, make the overlay
 * from its template, then step until the weak reference watched turns empty. Other tests choose
 * between the downloaded and the built-in file, or give a file that cannot be played. Much of the
 * state is global, so SetUp and TearDown both reset it.
 */
#include "script/MovieOverlaySet.h"

#include "content/AssetBundleCache.h"
#include "content/AssetDownloadFlow.h"
#include "content/DownloadedFile.h"
#include "content/MasterResource.h"
#include "content/ResourceEnums.h"
#include "content/SaveResourceMetadata.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ViewTemplate.h"
#include "platform/MoviePlayer.h"
#include "script/ScriptComponents.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "support/CaseNames.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Answers from a plain field, so that a case can choose whether the download step has passed.
struct TestDownloadFlow : AssetDownloadFlow {
    bool passed = false;
    bool PassedAssetDownloadFlow() const override { return passed; }
};

/// The built-in movie screen over a main canvas, with a scratch cache folder for downloaded movies.
struct MovieOverlaySetTest : testing::Test {
    void SetUp() override {
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // The skip leaves SetUp at once and the test body does not run, but TearDown still does
        // and has to cope with nothing having been set up.
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        // The built-in resources are the folder that holds the sample bundle folder.
        builtins = std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path());
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(builtins);
        MovieOverlaySet::Reset();
        GameConfig::Reset();
        PlayerCaches::Reset();
        SaveResourceMetadata::Clear();
        GameConfig::SetPersistentDataPath(scratch.Path().string());
        std::filesystem::create_directories(scratch.Path() / "data");
        SetAssetDownloadFlow(&flow);
        engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            // Only errors are kept, so a test that searches this text is not misled by lines of a
            // lower level.
            if (level == engine::LogLevel::Error) (errors += line) += '\n';
        });
        engine::RegisterEngineComponents(test.runtime.Registry());
        test.runtime.Registry().Add<platform::MoviePlayer>("MoviePlayer");
        RegisterScriptComponents(test.runtime.Registry());
    }
    void TearDown() override {
        // The sink and the download flow both refer to members of this fixture. They are unhooked
        // here so that no global pointer to them is left once the fixture is destroyed.
        engine::SetLogSink({});
        SetAssetDownloadFlow(nullptr);
        SaveResourceMetadata::Clear();
        PlayerCaches::Reset();
        GameConfig::Reset();
        MovieOverlaySet::Reset();
        AssetBundleCache::Reset();
    }

    /// "MainCanvas", with a rectangle of the height when one is given.
    engine::Object& MainCanvas(std::optional<float> height = 640) {
        engine::Object& canvas = test.Create("MainCanvas");
        // The width follows from the height at 1136 to 640, so a height of 1280 gives 2272. With
        // no height the canvas gets no rectangle at all.
        if (height) canvas.AddComponent<engine::RectTransform>().SetSizeDelta({*height * 1136 / 640, *height});
        return canvas;
    }
    /// The overlay made from the built-in template, with OnEnd counting.
    MovieOverlaySet& Overlay() {
        const auto screen = builtins->Load<engine::ViewTemplate>("Prefabs/Common/MovieScreen");
        EXPECT_NE(screen, nullptr);
        engine::Object& object = screen->Instantiate(test.runtime);
        auto* overlay = object.GetComponent<MovieOverlaySet>();
        EXPECT_NE(overlay, nullptr);
        // Set only after the template has been instantiated, so ended counts the calls made from
        // then on.
        overlay->OnEnd = [this] { ++ended; };
        // A reference that turns empty when the component is destroyed; the stepping loops use it
        // to see the overlay go.
        watched = overlay;
        return *overlay;
    }
    /// A downloaded movie under a hash, with its bookkeeping row.
    void WriteDownloadedMovie(const std::string& name) const {
        // Sixty-four times the same letter; the path test rebuilds this hash to know which file to
        // expect.
        const std::string hash(64, 'a');
        // An output stream creates the file but no folders, so the folder that PathOf names must
        // exist by now.
        std::ofstream(DownloadedFile::PathOf(hash), std::ios::binary) << "movie 500\n";
        SaveResourceMetadata::WriteMetadata(
            MasterResource(5, SaveResourceMetadata::OsType, ResourceEnums::Movie, name, hash, 10, 1, "host/path"));
    }
    TimeEventController& Events() { return test.runtime.Service<TimeEventController>(); }
    /// Steps until the overlay is gone; the frames stepped, or -1 after the limit.
    int StepUntilGone(int limit = 200) {
        // Counting starts at 1, so a positive result means the overlay went within the limit.
        for (int frame = 1; frame <= limit; ++frame) {
            test.Step();
            if (!watched) return frame;
        }
        return -1;
    }

    TempFolder scratch;
    std::shared_ptr<engine::BuiltinResources> builtins;
    TestDownloadFlow flow;
    std::string errors;
    int ended = 0;
    // Members are destroyed in reverse order, so the runtime and its objects go while flow, errors
    // and ended still exist for callbacks that reach them.
    testing_support::TestRuntime test;
    engine::Ref<MovieOverlaySet> watched;
};

struct ScaleCase {
    const char* what;
    std::optional<float> canvasHeight;
    engine::Vector3 scale;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.what; }
};

class MovieOverlaySetScale : public MovieOverlaySetTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(MovieOverlaySetScale, FitsTheDesignFrameToTheCanvasHeight) {
    // The canvas comes first because the overlay's scale is expected to follow from its height.
    MainCanvas(GetParam().canvasHeight);
    const engine::Vector3 scale = Overlay().GetObject().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, GetParam().scale.x);
    EXPECT_FLOAT_EQ(scale.y, GetParam().scale.y);
    EXPECT_FLOAT_EQ(scale.z, GetParam().scale.z);
}

// The expected scale is the canvas size itself: height 1280 gives 1280 * 1136 / 640 = 2272 across.
// A canvas without a rectangle is treated like one of height 640.
INSTANTIATE_TEST_SUITE_P(Heights, MovieOverlaySetScale,
                         testing::Values(ScaleCase{"High1280", 1280, {2272, 1280, 1}},
                                         ScaleCase{"High640", 640, {1136, 640, 1}},
                                         ScaleCase{"WithoutRectangle", std::nullopt, {1136, 640, 1}}),
                         testing_support::NameFromWhat{});

struct PathCase {
    const char* what;
    bool downloaded;
    bool stepPassed;
    bool readsDownloaded;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.what; }
};

class MovieOverlaySetPath : public MovieOverlaySetTest, public testing::WithParamInterface<PathCase> {};

TEST_P(MovieOverlaySetPath, PlaysTheDownloadedFileOnlyWhenItIsThereAndTheStepHasPassed) {
    const std::string name = MovieOverlaySet::DefaultFilePath;
    // The file and the flag must be in place before the path is asked for, as both decide the
    // answer.
    if (GetParam().downloaded) WriteDownloadedMovie(name);
    flow.passed = GetParam().stepPassed;
    const std::string builtin = (builtins->Root() / "Movie" / name).string();
    const std::string expected = GetParam().readsDownloaded ? DownloadedFile::PathOf(std::string(64, 'a')) : builtin;
    EXPECT_EQ(MovieOverlaySet::MoviePathOf(name), expected);
    MainCanvas();
    // The player on the overlay's object must have been given the same path that the static
    // function returns.
    EXPECT_EQ(Overlay().GetComponent<platform::MoviePlayer>()->File(), expected);
}

// The downloaded path is expected only when the file is there and the step has passed; with just
// one of the two the built-in path stays.
INSTANTIATE_TEST_SUITE_P(Sources, MovieOverlaySetPath,
                         testing::Values(PathCase{"DownloadedAfterTheStep", true, true, true},
                                         PathCase{"MissingAfterTheStep", false, true, false},
                                         PathCase{"DownloadedBeforeTheStep", true, false, false}),
                         testing_support::NameFromWhat{});

TEST_F(MovieOverlaySetTest, TimedEventsDueDuringTheMovieWaitForItsEnd) {
    engine::Object& canvas = MainCanvas();
    bool ran = false;
    auto event = std::make_shared<TimeEvent>();
    // Half a second is 15 frames of a thirtieth. Ten are stepped before the movie, so the event
    // would come due about five frames into it if the scheduler went on.
    event->SetDelay(0.5f).SetEvent([&] { ran = true; });
    Events().Request(event);
    test.Step(10);
    Overlay();
    // The pause and the hidden canvas are expected as soon as the overlay is made, before any
    // step.
    EXPECT_TRUE(Events().Pause());
    EXPECT_FALSE(canvas.ActiveSelf());
    int frames = 0;
    for (; watched && frames < 200; ++frames) {
        test.Step();
        // Asked in every frame, the last one included, so the event may not slip in even as the
        // movie closes.
        ASSERT_FALSE(ran) << "frame " << frames;
    }
    // The sample movie lasts 2 s: 60 frames of play after the frame in which it opens.
    EXPECT_NEAR(frames, 61, 1);
    EXPECT_FALSE(Events().Pause());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(canvas.ActiveSelf());
    // The scheduler's clock stood at a third of a second while the movie ran.
    test.Step(10);
    EXPECT_TRUE(ran);
    // The later frames must not report the end a second time.
    EXPECT_EQ(ended, 1);
}

TEST_F(MovieOverlaySetTest, LeavesTheMainCanvasShownWhenActiveMain) {
    engine::Object& canvas = MainCanvas();
    engine::Object& screen = test.Create("MovieScreen");
    {
        // The batch stays open until ActiveMain is set, and the canvas is looked at only after it
        // has closed. The template is not used here because the flag has to be set while the
        // object is being put together.
        engine::Runtime::CreationBatch batch(test.runtime);
        screen.AddComponent<platform::MoviePlayer>();
        auto& overlay = screen.AddComponent<MovieOverlaySet>();
        overlay.ActiveMain = true;
        // Overlay() is not called in this test, so the reference that StepUntilGone relies on is
        // set by hand.
        watched = &overlay;
    }
    EXPECT_TRUE(canvas.ActiveSelf());
    EXPECT_GT(StepUntilGone(), 0);
    EXPECT_TRUE(canvas.ActiveSelf());
}

TEST_F(MovieOverlaySetTest, GoingBeforeTheEndShowsTheCanvasAndLetsTheTimedEventsGoOn) {
    engine::Object& canvas = MainCanvas();
    MovieOverlaySet& overlay = Overlay();
    test.Step(3);
    // The object is destroyed from outside after three frames, long before the movie's end. The
    // canvas and the events must come back all the same, but OnEnd must stay silent since the
    // movie did not finish.
    test.runtime.Destroy(overlay.GetObject());
    test.Step();
    EXPECT_TRUE(canvas.ActiveSelf());
    EXPECT_FALSE(Events().Pause());
    EXPECT_EQ(ended, 0);
}

struct UnplayableCase {
    const char* what;
    std::string fileName;
    // True when the name itself is turned down, false when the name is accepted but the file is
    // missing or is no movie.
    bool refused;
    friend void PrintTo(const UnplayableCase& c, std::ostream* os) { *os << c.what; }
};

class MovieOverlaySetUnplayable : public MovieOverlaySetTest, public testing::WithParamInterface<UnplayableCase> {};

TEST_P(MovieOverlaySetUnplayable, EndsAsAMovieThatHasEnded) {
    std::filesystem::create_directories(scratch.Path() / "builtin/Movie");
    std::ofstream(scratch.Path() / "builtin/Movie/broken.bytes") << "not a movie\n";
    // Only this case looks for movies in the scratch folder. Overlay() still loads its template
    // from the fixture's own builtins, so the screen can be made although that folder has no
    // templates.
    if (GetParam().fileName == "broken.bytes")
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(scratch.Path() / "builtin"));
    // The name has to be set before the overlay is made, which takes its movie from it.
    MovieOverlaySet::SetFilePath(GetParam().fileName);
    engine::Object& canvas = MainCanvas();
    Overlay();
    // A refused name gives an empty path. A missing file still gives a path, so an empty path
    // tells a bad name and not an absent file.
    EXPECT_EQ(MovieOverlaySet::MoviePathOf(GetParam().fileName).empty(), GetParam().refused);
    EXPECT_EQ(errors.find("refused the movie file name") != std::string::npos, GetParam().refused) << errors;
    // Five frames are the limit: an unplayable movie must not hold the screen for the time a real
    // one would take.
    EXPECT_GT(StepUntilGone(5), 0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Events().Pause());
    EXPECT_TRUE(canvas.ActiveSelf());
}

// Names with a slash, a backslash or ".." are refused, even where the path would lead to a movie.
// The first two cases pass the name check and fail only later, and all of them must end in the
// same way.
INSTANTIATE_TEST_SUITE_P(Files, MovieOverlaySetUnplayable,
                         testing::Values(UnplayableCase{"Missing", "b99999_missing.bytes", false},
                                         UnplayableCase{"NoMovie", "broken.bytes", false},
                                         UnplayableCase{"Empty", "", true},
                                         UnplayableCase{"WithSlash", "Movie/b00005_ultmov.bytes", true},
                                         UnplayableCase{"WithBackslash", "Movie\\b00005_ultmov.bytes", true},
                                         UnplayableCase{"WithDotDot", "..", true},
                                         UnplayableCase{"LeavingTheFolder", "../builtin/Movie/b00005_ultmov.bytes", true}),
                         testing_support::NameFromWhat{});

}  // namespace
