// The self-playing sequence: start, main and end sections on one player, then the object's removal.
#include "PlayerFixture.h"

#include "script/PlayActionScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Runs one PlayActionScript on an object "Owner" at the fixture's 8 frames a second, so one step
// is 0.125 s. Script text and section names are set through Sequence, and nothing runs until the
// test steps; the first step makes the player, under the fixture's players root.
struct PlayActionScriptTest : script_test::PlayerFixture {
    /// An object "Owner" that plays the script "Seq" (of the text) with these sections.
    PlayActionScript& Sequence(const std::string& text, const std::string& start, const std::string& main = {},
                               const std::string& end = {}, bool endDelete = false) {
        // The text goes into the line cache and the names are assigned before any step, so the
        // component's first run finds both.
        Script("Seq", text);
        engine::Object& owner = test.Create("Owner");
        owned = owner;
        auto& sequence = owner.AddComponent<PlayActionScript>();
        sequence.ActionScriptFileName = "Seq";
        sequence.StartTagName = start;
        sequence.MainTagName = main;
        sequence.EndTagName = end;
        sequence.IsEndDelete = endDelete;
        return sequence;
    }
    /// Steps until the player plays the section; the frames it took, or -1 after the limit.
    int FramesUntilSection(const PlayActionScript& sequence, const std::string& section, int limit = 40) {
        // The step comes before the look, so a section that is already playing answers 1, never 0.
        for (int frame = 1; frame <= limit; ++frame) {
            test.Step();
            // The sequence is a component of the owner, so owned is asked first: once the object
            // is gone the reference must not be used.
            const TvActionScript* player = owned ? sequence.Player() : nullptr;
            if (player && player->CurrentAction() == section) return frame;
        }
        return -1;
    }

    // Turns false when the owner is destroyed, which is how the tests see the removal.
    engine::Ref<engine::Object> owned;
};

TEST_F(PlayActionScriptTest, AStartSectionAlonePlaysAndThenTheObjectDestroysItself) {
    PlayActionScript& sequence = Sequence("[S]\n0.5 self active true\n", "S", {}, {}, true);
    test.Step();
    ASSERT_NE(sequence.Player(), nullptr);
    // Held by its own Ref because the sequence goes with its object; the checks after the removal
    // can use only this.
    const engine::Ref<TvActionScript> player = sequence.Player();
    EXPECT_EQ(player->SelfObject(), owned.Get());
    EXPECT_EQ(player->CurrentAction(), "S");
    // Clock 0.25 is two frames before the line at 0.5, so the section is still running and the
    // object must be there.
    StepTo(*player, 0.25f);
    EXPECT_TRUE(owned);
    StepTo(*player, 1);
    EXPECT_FALSE(owned);
    ASSERT_TRUE(player) << "the player stays";
    EXPECT_EQ(player->GetObject().Parent(), players);
    EXPECT_EQ(player->GetObject().Name(), "Seq_S");
}

TEST_F(PlayActionScriptTest, WithoutEndDeleteTheObjectStaysWithItsPlayer) {
    PlayActionScript& sequence = Sequence("[S]\n0 self active true\n", "S");
    // Ten frames are 1.25 s, well past the section's only line at 0.
    test.Step(10);
    ASSERT_TRUE(owned);
    ASSERT_NE(sequence.Player(), nullptr);
    EXPECT_TRUE(sequence.Player()->IsEnd());
    EXPECT_EQ(players->ChildCount(), 1U);
}

// One main section name and the frames it costs compared with a sequence that has none.
struct MainCase {
    const char* what;
    const char* main;
    int extraFrames;
    friend void PrintTo(const MainCase& c, std::ostream* os) { *os << c.what; }
};

class PlayActionScriptMain : public PlayActionScriptTest, public testing::WithParamInterface<MainCase> {};

TEST_P(PlayActionScriptMain, AnEmptyMainSectionLetsTheEndSectionStartInTheSameStep) {
    // Frames until the end section has hidden the object, against a sequence without main section.
    const auto framesToEnd = [this](const char* main) {
        // The text holds every section in each run and only the main name varies. The end section
        // hides the owner, which the loop below watches; end deletion stays off, so owned can
        // still be dereferenced then.
        Sequence("[S]\n0.25 self active true\n[M]\n[N]\n0 self active true\n[E]\n0 self active false\n", "S", main, "E");
        int frames = 0;
        while (owned->ActiveSelf() && frames < 40) {
            test.Step();
            ++frames;
        }
        // Clears the owner so that the next run starts with a new one.
        test.runtime.DestroyImmediate(*owned);
        return frames;
    };
    const int without = framesToEnd("");
    // Guards the comparison below: two runs that both gave up at 40 frames would otherwise count
    // as equal.
    EXPECT_LT(without, 40);
    EXPECT_EQ(framesToEnd(GetParam().main), without + GetParam().extraFrames);
}

// The what text becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Mains, PlayActionScriptMain,
                         testing::Values(MainCase{"WithoutLines", "M", 0}, MainCase{"Missing", "X", 0},
                                         MainCase{"OfOneLineAtZero", "N", 1}),
                         [](const testing::TestParamInfo<MainCase>& info) { return std::string(info.param.what); });

TEST_F(PlayActionScriptTest, ASectionOfLinesAtZeroIsReportedEndedOnlyAfterThePlayersNextRun) {
    PlayActionScript& sequence = Sequence("[S]\n0 self active true\n0 self active true\n[M]\n1 self active true\n", "S", "M");
    test.Step();
    TvActionScript* player = sequence.Player();
    ASSERT_NE(player, nullptr);
    // Index 1 is the second line: both lines at 0 have played in the first step, yet the current
    // section is still S.
    EXPECT_TRUE(player->SequenceData().at(1)->IsPlayed());
    EXPECT_EQ(player->CurrentAction(), "S");
    const int frames = FramesUntilSection(sequence, "M");
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 2);
}

TEST_F(PlayActionScriptTest, AStartSectionThatNeverEndsKeepsObjectAndPlayer) {
    PlayActionScript& sequence = Sequence("[S]\n1000 self active true\n[M]\n", "S", "M", {}, true);
    // 80 frames are 10 s, far short of the line at 1000, so the end deletion asked for is never
    // reached.
    test.Step(80);
    ASSERT_TRUE(owned);
    ASSERT_NE(sequence.Player(), nullptr);
    EXPECT_EQ(sequence.Player()->CurrentAction(), "S");
}

TEST_F(PlayActionScriptTest, DestroyingTheObjectStopsTheSequenceButNotThePlayersSection) {
    PlayActionScript& sequence = Sequence("[S]\n0.5 self active true\n[M]\n0 self active true\n0 self active true\n", "S", "M");
    test.Step();
    const engine::Ref<TvActionScript> player = sequence.Player();
    ASSERT_TRUE(player);
    // Destroyed after one step, while the line at 0.5 is still waiting; from here only the player
    // may be used.
    test.runtime.Destroy(*owned);
    StepTo(*player, 1);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsEnd());
    // S has one line and M has two, so a size of 1 shows that S is still the loaded section.
    EXPECT_EQ(player->SequenceData().size(), 1U) << "no main section without its object";
    EXPECT_EQ(player->SelfObject(), nullptr);
}

struct StartCase {
    const char* what;
    const char* start;
    const char* logLine;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }
};

class PlayActionScriptStart : public PlayActionScriptTest, public testing::WithParamInterface<StartCase> {};

TEST_P(PlayActionScriptStart, WithoutAStartSectionTheSequenceIsLoggedAndEnds) {
    // The main section S does exist, so this also shows that it is not played in place of the
    // start. End deletion makes the ending visible as the owner's removal.
    Sequence("[S]\n0 self active true\n", GetParam().start, "S", {}, true);
    test.Step(2);
    EXPECT_FALSE(owned) << "ended, so the object went";
    EXPECT_EQ(players->ChildCount(), 0U) << "no player made";
    EXPECT_EQ(Logged(GetParam().logLine), 1) << logged;
}

// The expected lines contain "Owner" and "Seq", the names that Sequence gives; changing them there
// breaks these cases.
INSTANTIATE_TEST_SUITE_P(
    Sections, PlayActionScriptStart,
    testing::Values(StartCase{"Empty", "", "PlayActionScript Owner: the script Seq has no start section [], the sequence ends"},
                    StartCase{"Missing", "X", "PlayActionScript Owner: the script Seq has no start section [X], the sequence ends"}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.what); });

}  // namespace
