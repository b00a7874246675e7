// The section runner: when lines play, how wait lines hold and restart the time base, when a section
// has ended, what "SETUP" keeps and what a new section cancels.
#include "PlayerFixture.h"

#include "script/DeleteCondition.h"
#include "script/GameEventTag.h"

#include <gtest/gtest.h>

namespace {

using script_test::PlayerFixture;

class TvActionScriptSectionsTest : public PlayerFixture {};

/// A canceller of the section tag of the player with that system index.
bool SectionsTestCancels(uint32_t systemIndex, const TimeEvent& event) {
    // Builds a canceller with the tag TagActionScript plus the index and asks whether it would
    // delete the event; the event itself is const and stays as it is.
    TimeEvent canceller;
    canceller.SetDeleteCondition(DeleteCondition(
        static_cast<GameEventTag>(static_cast<uint32_t>(GameEventTag::TagActionScript) + systemIndex)));
    return canceller.CheckDeleteEvent(event);
}

TEST_F(TvActionScriptSectionsTest, ALaterLineWaitsBehindAnEarlierOneOfGreaterTime) {
    TvActionScript& player = Player("[A]\n0 self play_se a\n0.5 self play_se b\n0.2 self play_se c\n");
    player.LoadAction("A");
    EXPECT_TRUE(Played(player, 0)) << "a line at 0 plays before LoadAction returns";
    // After StepTo the clock stands at 0.5, but the walk for that time comes only with the next
    // step.
    StepTo(player, 0.5f);  // the walks at 0.125, 0.25 and 0.375
    EXPECT_FALSE(Played(player, 1));
    // The walk takes lines in script order and stops at the first one not yet due; times are not
    // sorted.
    EXPECT_FALSE(Played(player, 2)) << "0.2 waits behind 0.5";
    test.Step();
    EXPECT_TRUE(Played(player, 1));
    EXPECT_TRUE(Played(player, 2)) << "both in the walk at 0.5";
}

TEST_F(TvActionScriptSectionsTest, AWaitLineHoldsUntilEveryEarlierLineHasEndedAndRestartsTheTimeBase) {
    TvActionScript& player = Player("[A]\n0 self play_se a\n0.25 self wait held\n0.5 self play_se b\n");
    player.LoadAction("A");
    bool asked = false;
    // Gives the wait line its condition by hand, before the clock reaches 0.25. It turns true in
    // the walk at 3.0, which sets StartTime to 3.0, so the next line's 0.5 is due at 3.0 + 0.5 =
    // 3.5; in the walk at 3.375 only 0.375 has passed.
    player.SequenceData()[1]->SetTrigger([&] {
        asked = true;
        return player.Clock() >= 3.0f;
    });
    StepTo(player, 3.0f);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(player.SequenceData()[1]->IsEnd());
    EXPECT_FALSE(Played(player, 2));
    test.Step();  // the walk at 3.0 passes the wait
    EXPECT_TRUE(player.SequenceData()[1]->IsEnd());
    EXPECT_FLOAT_EQ(player.StartTime, 3.0f);
    StepTo(player, 3.5f);
    EXPECT_FALSE(Played(player, 2)) << "the walk at 3.375 is still before 0.5 after the wait";
    test.Step();
    EXPECT_TRUE(Played(player, 2)) << "played in the walk at 3.5";
    // A played line ends in the walk after the one that played it, so the section needs one more
    // step.
    test.Step();
    EXPECT_TRUE(player.IsEnd());
}

TEST_F(TvActionScriptSectionsTest, AWaitIsNotAskedWhileAnEarlierLineHasNotEnded) {
    TvActionScript& player = Player("[A]\n0 self play_se a\n0.125 self play_se b\n0.125 self wait held\n");
    int asked = 0;
    player.LoadAction("A");
    // Counts the calls and is true from the first one. The walk at 0.125 plays "b", which has not
    // ended yet, so the wait is not asked; the walk at 0.25 ends "b", asks once, passes and ends
    // the section.
    player.SequenceData()[2]->SetTrigger([&] { return ++asked > 0; });
    test.Step(2);  // the walks at 0 and 0.125: the line at 0.125 plays, and ends in the next walk
    EXPECT_TRUE(Played(player, 1));
    EXPECT_EQ(asked, 0);
    test.Step();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(player.IsEnd());
}

TEST_F(TvActionScriptSectionsTest, ANeverTrueWaitHoldsTheSectionForGood) {
    TvActionScript& player = Player("[A]\n0.125 self wait never\n0 self play_se after\n");
    player.LoadAction("A");
    player.SequenceData()[0]->SetTrigger([] { return false; });
    test.Step(40);
    EXPECT_FALSE(player.IsEnd());
    EXPECT_FALSE(Played(player, 1));
    EXPECT_EQ(player.CurrentAction(), "A");
}

TEST_F(TvActionScriptSectionsTest, AWaitWithoutConditionPlaysAsAnOrdinaryLine) {
    TvActionScript& player = Player("[A]\n0 self wait for_ever\n0 self wait_cancel for_ever 1 S T\n");
    player.LoadAction("A");
    EXPECT_EQ(player.SequenceData()[0]->Event(), nullptr);
    EXPECT_FALSE(player.SequenceData()[0]->IsWait());
    EXPECT_FALSE(player.SequenceData()[1]->IsWait());
    test.Step();
    EXPECT_TRUE(player.IsEnd());
    EXPECT_EQ(Logged("command error"), 0);
}

TEST_F(TvActionScriptSectionsTest, AnEmptySectionAndAMissingOneHaveEnded) {
    TvActionScript& player = Player("[EMPTY]\n[A]\n0 self play_se a\n");
    player.LoadAction("EMPTY");
    EXPECT_TRUE(player.IsEnd());
    EXPECT_EQ(player.CurrentAction(), "") << "the first walk ends it";
    player.LoadAction("NONE");
    EXPECT_TRUE(player.IsEnd());
    EXPECT_EQ(Logged("no section [NONE]"), 1);
}

TEST_F(TvActionScriptSectionsTest, SetupKeepsItsRegistrationsAndQueuedEventsALaterSectionCancelsThePrevious) {
    Script("Test", "[SETUP]\n0 self boss_mist setup\n[A]\n0 self boss_mist a\n10 self play_se a\n[B]\n");
    TvActionScript& player = test.Create("Boss").AddComponent<TvActionScript>();
    // Added before Setup, which already loads "[SETUP]" and binds its line to the set.
    auto& boss = player.GetObject().AddComponent<script_test::RecordingBossSet>();
    player.Setup("Test", nullptr);
    EXPECT_EQ(player.CurrentAction(), "SETUP");
    engine::Object& kept = test.Create("Kept");
    player.AddObject("kept", kept);
    // SETUP's event does carry the section tag, so it survives the load of "A" below only because
    // leaving SETUP cancels nothing.
    EXPECT_TRUE(SectionsTestCancels(player.SystemIndex(), *player.SequenceData()[0]->Event()));

    player.LoadAction("A");
    EXPECT_EQ(player.GetObjInDict("kept"), &kept) << "loading from SETUP clears nothing";
    test.Step();
    EXPECT_EQ(boss.played, (std::vector<std::string>{"setup", "a"})) << "SETUP's queued event was not cancelled";

    player.LoadAction("A");
    EXPECT_EQ(player.GetObjInDict("kept"), nullptr) << "a section after A forgets A's registry";
    EXPECT_TRUE(SectionsTestCancels(player.SystemIndex(), *player.SequenceData()[0]->Event()));
    // Loaded with no step since the second "A", whose event is still queued. That event is
    // cancelled, so played stays at "setup" and the first "a".
    player.LoadAction("B");
    test.Step();
    EXPECT_EQ(boss.played.size(), 2U) << "A's queued boss event went with A";
}

TEST_F(TvActionScriptSectionsTest, AttackLinesAreCountedWhenTheSectionIsBuilt) {
    Script("Test", "[A]\n0 self atk\n1 self hit damage_performance 1\n2 self atk\n3 self hit effect_only e1\n"
                   "4 self boss_atk_dmg\n5 self boss_atk_dmg\n");
    TvActionScript& player = test.Create("Boss").AddComponent<TvActionScript>();
    auto& boss = player.GetObject().AddComponent<script_test::RecordingBossSet>();
    player.Setup("Test", nullptr);
    boss.BossAtkCount = 4;
    player.LoadAction("A");
    // Both atk lines and the damage_performance hit count, the effect_only hit does not: 2 + 1 =
    // 3. The two boss_atk_dmg lines go into the set's own maximum, and its running count starts
    // again from 0. No step is needed, though the lines reach to 5.
    EXPECT_EQ(player.AttackCount(), 3);
    EXPECT_EQ(boss.BossAtkCountMax, 2);
    EXPECT_EQ(boss.BossAtkCount, 0);
}

TEST_F(TvActionScriptSectionsTest, AnEndDeletingPlayerWaitsForItsSubPlayers) {
    TvActionScript& player = Player("[A]\n0 self play_se a\n");
    TvActionScript& sub = Player("[A]\n0.5 self play_se a\n", nullptr, "Sub");
    player.LoadAction("A");
    sub.LoadAction("A");
    player.SubActionScriptList().emplace_back(sub.GetObject());
    player.SetMotionEndDelete(true);
    int ended = 0;
    player.OnEndFunc = [&] { ++ended; };
    // The later steps destroy the player, so the plain reference must not be used after them; this
    // weak one can still be tested.
    const engine::Ref<TvActionScript> alive = player;
    // Walks at 0, 0.125 and 0.25: the player's line is over, the sub-player's at 0.5 is still
    // waiting. Four more steps reach the walk at 0.75, by which that line has been played and has
    // ended.
    test.Step(3);
    EXPECT_TRUE(player.IsEnd());
    EXPECT_FALSE(player.IsEndActionAndAllSubScript());
    EXPECT_EQ(ended, 0);
    test.Step(4);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(alive);
}

TEST_F(TvActionScriptSectionsTest, ABadLineIsLoggedAndTheOthersKeepDenseIds) {
    TvActionScript& player = Player("[A]\nx self play_se a\n0 self play_se b\n0 self wait held\n");
    player.LoadAction("A");
    ASSERT_EQ(player.SequenceData().size(), 2U);
    // Ids number the kept lines: the bad line takes none, so the wait on the third line gets 1.
    EXPECT_EQ(player.SequenceData()[1]->ID(), 1);
    EXPECT_EQ(Logged("time \"x\" is no number"), 1);
}

}  // namespace
