// The sample showcase: a template's self-playing sequence that uses every object, file and control
// word and every wait, played through on the packed samples; and the battle movie's wait.
#include "PlayerFixture.h"

#include "content/CharacterResource.h"
#include "platform/MoviePlayer.h"
#include "script/EventsPort.h"
#include "script/MovieOverlaySet.h"
#include "script/PlayActionScript.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The sample boards are login-bonus views on their third day.
struct ShowcaseEvents final : EventsPort {
    std::optional<int32_t> LoginBonusDays(const engine::Object& view) const override {
        // Searching backwards from position 0 makes this a test of the prefix: "board_paper" gets
        // three days, while "Board" or "keyboard" gets none.
        if (view.Name().rfind("board", 0) == 0) return 3;
        return std::nullopt;
    }
};

struct ActionScriptShowcaseTest : script_test::PlayerFixture {
    void SetUp() override {
        PlayerFixture::SetUp();
        // Skipping leaves SetUp at once, but GoogleTest still calls TearDown, which must therefore
        // cope with a set-up that stopped here. The same goes for the assertions below.
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        MovieOverlaySet::Reset();
        SetEventsPort(&events);
        const auto builtin = testing_support::SourceDir() / "data/builtin";
        for (const char* kind : {"Prefabs/Common", "Movie"})
            std::filesystem::copy(builtin / kind, folder.Path() / kind,
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // Registered before any prefab is loaded, so that the name is known when one asks for this
        // component.
        test.runtime.Registry().Add<platform::MoviePlayer>("MoviePlayer");
        ASSERT_TRUE(UseParticleSamples());
        for (const char* bundle : {"Download/Other/Pack_ActionScript", "Download/Other/Pack_TvParticle",
                                   "Download/Prefabs/Pack_SampleShowcase"}) {
            // The copy has to come first: it puts the bundle where the cache then loads it from.
            ASSERT_TRUE(CopySample(bundle));
            ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(bundle)) << bundle;
        }
        // A fixed seed makes every random choice of the showcase the same on each run.
        test.runtime.GetRandom().Seed(52);
        // The order matters, as the tests use indexes: roots[0] is "EffectRoot", which takes
        // effects, and roots[2] is "AfterCanvasRoot", which takes the movie.
        for (const char* name : {"EffectRoot", "Effects", "AfterCanvasRoot", "MainCanvas"}) roots.push_back(&test.Create(name));
        // Errors are kept apart from the other levels so that a test can demand that there are
        // none and print them when a step fails. Set last, it leaves out what copying and loading
        // the bundles logged.
        engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : logged) += std::string(line) + '\n';
        });
    }
    void TearDown() override {
        // The port is a member of this fixture, so it is taken away before the fixture goes.
        SetEventsPort(nullptr);
        MovieOverlaySet::Reset();
        PlayerFixture::TearDown();
    }
    /// Objects under the scene objects the showcase creates under, and players.
    std::size_t LeftBehind() const {
        // Counts direct children only; whatever hangs below them goes with them.
        std::size_t count = players->ChildCount();
        for (const engine::Object* root : roots) count += root->ChildCount();
        return count;
    }
    /// The words of the sample script's lines and the kinds of its waits.
    static void WordsOfSample(const std::string& name, std::set<std::string>& words, std::set<std::string>& waits) {
        // Reads the plain script in the source tree, not the packed bundle.
        std::ifstream file(testing_support::SourceDir() / "data/sample/Download/Other/Pack_ActionScript" / (name + ".bytes"));
        for (std::string line; std::getline(file, line);) {
            std::istringstream fields(line);
            std::string time, subject, word, kind;
            // Lines with fewer than three fields, comments and section headings are passed over.
            // "0 self wait movie" gives the word "wait" and the kind "movie"; a wait without a
            // kind adds just its word.
            if (!(fields >> time >> subject >> word) || time.starts_with('#') || time.starts_with('[')) continue;
            words.insert(word);
            if ((word == "wait" || word == "wait_cancel") && fields >> kind) waits.insert(kind);
        }
    }

    ShowcaseEvents events;
    std::vector<engine::Object*> roots;
    std::string errors;
};

// Checks the text of the script without playing it, so that the play-through below really covers
// these words. Expectations rather than assertions let one run name every word that is absent.
TEST_F(ActionScriptShowcaseTest, TheSampleUsesEveryObjectWordAndEveryWait) {
    std::set<std::string> words, waits;
    WordsOfSample("Sample_Showcase", words, waits);
    for (const char* word : {"file", "create_file", "create", "prefab", "destroy", "repeat", "priority", "particle",
                             "find_child", "find_node", "movie_in_battle", "end_destroy_particle"})
        EXPECT_TRUE(words.contains(word)) << word;
    for (const char* kind : {"jump", "motion_end", "time", "movie", "fade", "tween", "file", "path_move", "buff",
                             "mode_change", "tutorial", "boss_encount", "tutorial_prism", "boss_damage"})
        EXPECT_TRUE(waits.contains(kind)) << kind;
}

TEST_F(ActionScriptShowcaseTest, TheTemplatePlaysTheSampleToItsEndAndLeavesNothingBehind) {
    engine::Object* showcase = CharacterResource::Load<engine::Object>("Download/Prefabs/Pack_SampleShowcase/showcase.prefab");
    ASSERT_NE(showcase, nullptr) << errors;
    const auto* sequence = showcase->GetComponent<PlayActionScript>();
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->ActionScriptFileName, "Sample_Showcase");
    EXPECT_EQ(sequence->StartTagName, "START");
    EXPECT_EQ(sequence->MainTagName, "MAIN");
    EXPECT_EQ(sequence->EndTagName, "CLOSE");
    EXPECT_TRUE(sequence->IsEndDelete);
    // The sequence deletes its own object at the end. The reference then turns false, whereas the
    // plain pointers showcase and sequence must not be used any more.
    const engine::Ref<engine::Object> owner = *showcase;
    // Still counts the showcase itself, hence the "- 1" at the end.
    const std::size_t rootsBefore = test.runtime.Roots().size();

    // The first step starts the sequence and gives it its player; the second lets the opening
    // lines place their objects.
    test.Step();
    const engine::Ref<TvActionScript> player = sequence->Player();
    ASSERT_TRUE(player) << errors;
    test.Step();
    const engine::Object* today = player->GetObjInDict("today");
    ASSERT_NE(today, nullptr) << errors;
    // The 03 in both names comes from the three days that ShowcaseEvents reports for the board.
    EXPECT_THAT(today->Path(), testing::EndsWith("/Board/board_paper_day_w03/reward_day_03"));
    for (const char* name : {"paper", "second", "glow", "flash", "spark_holder"})
        EXPECT_NE(player->GetObjInDict(name), nullptr) << name;
    EXPECT_EQ(player->GetObjInDict("glow")->Parent(), roots[0]) << "all_front";

    std::set<std::string> sections;
    bool movieSeen = false;
    std::size_t particlesSeen = 0;
    // The limit of 400 steps turns a wait that never ends into a failure instead of a hang.
    for (int frame = 0; frame < 400 && owner; ++frame) {
        test.Step();
        // Sampled after each step. A section that is over within the two steps above is not seen,
        // so START is not asked for below.
        if (player) sections.insert(player->CurrentAction());
        movieSeen = movieSeen || roots[2]->ChildCount() > 0;
        particlesSeen = std::max(particlesSeen, roots[0]->ChildCount());
    }
    EXPECT_FALSE(owner) << "the sequence ended and took its object";
    // The player outlives the sequence's object, which is why it is destroyed by hand further
    // down.
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsEnd());
    EXPECT_THAT(sections, testing::IsSupersetOf({"MAIN", "CLOSE"}));
    EXPECT_TRUE(movieSeen);
    // "glow" already sits under this root, so a single child would prove nothing about particles.
    EXPECT_GT(particlesSeen, 1U);
    EXPECT_EQ(errors, "");

    test.runtime.Destroy(player->GetObject());
    // Effects may need time to run out after their player has gone; the loop stops as soon as
    // nothing is left.
    for (int frame = 0; frame < 80 && LeftBehind() > 0; ++frame) test.Step();
    EXPECT_EQ(LeftBehind(), 0U);
    EXPECT_EQ(test.runtime.Roots().size(), rootsBefore - 1) << "only the showcase went";
    EXPECT_EQ(errors, "");
}

TEST_F(ActionScriptShowcaseTest, TheMovieWaitEndsWithTheMovieWhileTimedEventsWait) {
    TvActionScript& player = Player("[A]\n0 self movie_in_battle b00005_ultmov\n0 self wait movie\n0 self active true\n");
    player.LoadAction("A");
    EXPECT_TRUE(player.IsMovie) << "raised when the line is built";
    bool ran = false;
    auto event = std::make_shared<TimeEvent>();
    // Due after two steps, long before the movie ends, so it stays back only if the movie holds
    // timed events.
    event->SetDelay(0.25f).SetEvent([&] { ran = true; });
    scheduler->Request(event);
    test.Step();
    ASSERT_EQ(roots[2]->ChildCount(), 1U) << errors;
    EXPECT_EQ(MovieOverlaySet::FilePath(), "b00005_ultmov.bytes");
    int frames = 0;
    // Entry 1 of the sequence is the wait and entry 2 the line after it. While IsMovie is up,
    // neither the wait may end nor the event run; the limit again guards against a hang.
    for (; player.IsMovie && frames < 100; ++frames) {
        EXPECT_FALSE(ran) << frames;
        EXPECT_FALSE(player.SequenceData().at(1)->IsEnd()) << frames;
        test.Step();
    }
    // The sample movie lasts 2 s.
    EXPECT_NEAR(frames, 2 * FramesPerSecond, 2);
    // Half a second more is enough for the held event's 0.25 s and for the line behind the wait.
    test.Step(4);
    EXPECT_TRUE(player.SequenceData().at(1)->IsEnd());
    EXPECT_TRUE(player.SequenceData().at(2)->IsPlayed());
    EXPECT_TRUE(ran);
    EXPECT_EQ(errors, "");
}

}  // namespace
