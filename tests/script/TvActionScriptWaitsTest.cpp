// The wait lines through the section runner: what each kind waits for, when it is first asked, how it
// restarts the section's time base, and the boss-damage window with its companion player.
#include "PlayerFixture.h"
#include "SkeletonBodyFixture.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SplineMove.h"
#include "script/BattleEnemyPort.h"
#include "script/BattlePartyPort.h"
#include "script/CharacterBodySkeleton.h"
#include "shell/TimeUtil.h"
#include "ui/FadeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using script_test::PlayerFixture;

/// Jumping objects and the tutorial's prism lock.
struct WaitsField final : BattleFieldPort {
    // Membership in a set is the answer here and in the other fakes, keyed by the object's
    // address. An object nobody entered gets false, so a case arranges only the conditions it
    // needs and can change them while the player runs.
    bool HasJumpMove(const engine::Object& object) const override { return jumping.count(&object) > 0; }
    bool HasBattleTutorialLock() const override { return locked; }
    std::set<const engine::Object*> jumping;
    bool locked = false;
};

// The two sets are independent, so an object can have an active buff without being a member. The
// case BuffOfAnyOtherObject relies on this: it fills only buffing, and the wait must still end at
// once.
struct WaitsParty final : BattlePartyPort {
    bool IsPartyMember(const engine::Object& object) const override { return members.count(&object) > 0; }
    bool IsBuffEffectActive(const engine::Object& object) const override { return buffing.count(&object) > 0; }
    std::set<const engine::Object*> members;
    std::set<const engine::Object*> buffing;
};

/// Bosses with their flags; what the waits do to them is counted.
struct WaitsEnemies final : BattleEnemyPort {
    bool IsBoss(const engine::Object& object) const override { return bosses.count(&object) > 0; }
    // Null until a case assigns mainBoss.
    engine::Object* GetBossMain() const override { return mainBoss.Get(); }
    bool IsStart(const engine::Object& boss) const override { return started.count(&boss) > 0; }
    bool IsBuffEffectActive(const engine::Object& boss) const override { return buffing.count(&boss) > 0; }
    bool IsActionCancel(const engine::Object& boss) const override { return cancelled.count(&boss) > 0; }
    bool IsNextMode(const engine::Object& boss) const override { return nextMode.count(&boss) > 0; }
    // Only counts. The window tests expect 1 when the window runs out and 0 when a cancel ends the
    // player first.
    void ModeChangeInValid(engine::Object& /*boss*/) override { ++invalidated; }
    bool HasBossActionCancelEffect(const engine::Object& boss) const override { return withEffect.count(&boss) > 0; }
    // Besides counting, the boss is entered in withEffect, so HasBossActionCancelEffect answers
    // true from then on. Without that the fake would keep reporting a missing effect while the
    // cancel flag stays up, and the test for a single added effect would say nothing about the
    // check.
    void AddBossActionCancelEffect(engine::Object& boss) override {
        ++effectsAdded;
        withEffect.insert(&boss);
    }
    std::set<const engine::Object*> bosses, started, buffing, cancelled, nextMode, withEffect;
    engine::Ref<engine::Object> mainBoss;
    int invalidated = 0;
    int effectsAdded = 0;
};

/// A body whose motion ends when the test says.
struct WaitsBody final : CharacterBodyBehaviour {
    bool IsMotionEnd() const override { return ended; }
    bool ended = false;
};

struct TvActionScriptWaitsTest : PlayerFixture {
    // The base set-up runs first, then the three fakes are handed over. The cases change these
    // same members later, so the player has to see the live objects.
    void SetUp() override {
        PlayerFixture::SetUp();
        UsePorts(field, party, enemies);
    }

    /// A player on "Player" with the subject as its self object, its script "[SETUP]" (so that what the
    /// arrangement registers is kept) and "[A]"; the arrangement runs before the set-up.
    TvActionScript& Waiting(const std::string& section, const std::function<void(TvActionScript&)>& arrange = {}) {
        // The section headers are not sequence lines: the first line of the given section is index
        // 0 in SequenceData, which the tests count on.
        Script("Test", "[SETUP]\n[A]\n" + section);
        TvActionScript& player = test.Create("Player").AddComponent<TvActionScript>();
        // Must come before Setup: objects that an arrangement adds with AddObject are looked up
        // again by name in the release, and flags set here already count in the walk that
        // LoadAction makes.
        if (arrange) arrange(player);
        player.Setup("Test", &subject);
        player.LoadAction("A");
        return player;
    }
    // The at() call throws for a line that was not parsed, so a wrong index fails the test instead
    // of reading past the end.
    static bool Ended(const TvActionScript& player, std::size_t line) { return player.SequenceData().at(line)->IsEnd(); }
    /// The wait at line 0 ends: how many frames that took (the walk at load counts as frame 0); -1 when
    /// it has not ended after the frames.
    int FramesUntilEnded(const TvActionScript& player, int frames) {
        // Asks before it steps, so a wait that ended in LoadAction gives 0 and one that ends in
        // the first step gives 1. With frames = 5 the line is asked up to six times, and a result
        // of -1 leaves six steps done.
        for (int frame = 0; frame <= frames; ++frame) {
            if (Ended(player, 0)) return frame;
            test.Step();
        }
        return -1;
    }
    static std::shared_ptr<engine::AnimatorController> OneSecondClip() {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->SetName("Clip");
        // With a length of 1 the normalised time passed to Play is also the time in seconds, which
        // keeps the values around 0.99 easy to read.
        clip->length = 1;
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states = {{"Clip", clip}};
        return controller;
    }

    WaitsField field;
    WaitsParty party;
    WaitsEnemies enemies;
    // Created while the fixture is constructed, after the base that holds the test runtime, so it
    // exists before SetUp and before any player.
    engine::Object& subject = test.Create("Subject");
};

/// The wait line of the case holds its section while the arrangement stands, and ends in the frame
/// after the release; without release it ends at once. Unknown kinds are plain lines (the section
/// runner's tests).
struct WaitsKindCase {
    const char* name;
    const char* line;
    // May be empty when the case needs nothing beyond the plain player and subject.
    std::function<void(TvActionScriptWaitsTest&, TvActionScript&)> arrange;
    // An empty function also picks the expectation: the wait must then end in the walk at load,
    // and the hold-and-release part is skipped.
    std::function<void(TvActionScriptWaitsTest&, TvActionScript&)> release;
};

class TvActionScriptWaitKinds : public TvActionScriptWaitsTest, public testing::WithParamInterface<WaitsKindCase> {};

TEST_P(TvActionScriptWaitKinds, HoldWhileTheirConditionIsFalse) {
    const WaitsKindCase& c = GetParam();
    // The second line stands at time 0, so only the wait can keep it back. It shows whether the
    // section is held, not just whether the wait reports its end.
    TvActionScript& player = Waiting(std::string(c.line) + "\n0 self play_se after\n", [&](TvActionScript& p) {
        if (c.arrange) c.arrange(*this, p);
    });
    // Guards the indices 0 and 1 used below.
    ASSERT_EQ(player.SequenceData().size(), 2U);
    if (!c.release) {
        // One spare frame is allowed in the count, so a wait that ends a frame late shows as 1
        // instead of -1.
        EXPECT_EQ(FramesUntilEnded(player, 1), 0) << "ends in the walk at load";
        return;
    }
    // Four frames are half a second here. Conditions that would run out by themselves, such as
    // tweens and fades, are arranged to last far longer, so that only the release can end the
    // wait.
    test.Step(4);
    EXPECT_FALSE(Ended(player, 0));
    EXPECT_FALSE(Played(player, 1));
    c.release(*this, player);
    test.Step();
    EXPECT_TRUE(Ended(player, 0));
    EXPECT_TRUE(Played(player, 1)) << "the line at 0 after the wait plays in the same walk";
}

using WaitsF = TvActionScriptWaitsTest;
using WaitsP = TvActionScript;

// Some rows fix rules that are easy to miss. The jump wait names a missing subject and still
// holds, because it asks the self object. A missing subject ends motion_end, tween and buff at
// once, but an existing subject with neither body nor animator holds motion_end until a body that
// has ended appears. A path walker holds the wait even while disabled, so its presence counts, not
// its enabled state. A boss holds mode_change until its next-mode flag is up, while any other
// subject ends it at once.
INSTANTIATE_TEST_SUITE_P(
    Table, TvActionScriptWaitKinds,
    testing::Values(
        WaitsKindCase{"JumpWhileTheSelfObjectJumps", "0 ghost wait jump",
                 [](WaitsF& f, WaitsP&) { f.field.jumping.insert(&f.subject); }, [](WaitsF& f, WaitsP&) { f.field.jumping.clear(); }},
        WaitsKindCase{"JumpWithoutJumpMove", "0 self wait jump", {}, {}},
        WaitsKindCase{"MotionEndOnABody", "0 self wait motion_end",
                 [](WaitsF& f, WaitsP&) { f.subject.AddComponent<WaitsBody>(); },
                 [](WaitsF& f, WaitsP&) { f.subject.GetComponent<WaitsBody>()->ended = true; }},
        WaitsKindCase{"MotionEndOnAMissingSubject", "0 ghost wait motion_end", {}, {}},
        WaitsKindCase{"MotionEndOnADestroyedSubject", "0 thing wait motion_end",
                 [](WaitsF& f, WaitsP& p) {
                     engine::Object& thing = f.test.Create("Thing");
                     thing.AddComponent<WaitsBody>();
                     // Registers the object under the name the script line uses. The release
                     // fetches it by that name and destroys it, so the wait must notice in the
                     // next walk that its subject is gone.
                     p.AddObject("thing", thing);
                 },
                 [](WaitsF& f, WaitsP& p) { f.test.runtime.DestroyImmediate(*p.GetObjInDict("thing")); }},
        WaitsKindCase{"MotionEndOnAnAnimatorAbove099", "0 self wait motion_end",
                 [](WaitsF& f, WaitsP&) {
                     auto& animator = f.subject.AddComponent<engine::Animator>();
                     animator.SetController(WaitsF::OneSecondClip());
                     // Keeps the playback time where Play puts it. Running, a 0.125 s frame would
                     // carry the one-second clip past 0.99 in the first step, and the wait would
                     // end before the release.
                     animator.SetEnabled(false);
                     // Exactly 0.99 must still hold; the release moves to 0.995, which ends the
                     // wait. The comparison is therefore strict.
                     animator.Play("Clip", 0, 0.99f);
                 },
                 [](WaitsF& f, WaitsP&) { f.subject.GetComponent<engine::Animator>()->Play("Clip", 0, 0.995f); }},
        WaitsKindCase{"MotionEndWithNeitherBodyNorAnimator", "0 self wait motion_end", {},
                 [](WaitsF& f, WaitsP&) { f.subject.AddComponent<WaitsBody>().ended = true; }},
        WaitsKindCase{"TimeOfZero", "0 self wait time 0", {}, {}},
        WaitsKindCase{"TimeBelowZero", "0 self wait time -1", {}, {}},
        WaitsKindCase{"TimeThatIsNoNumber", "0 self wait time soon", {}, {}},
        WaitsKindCase{"MovieWhileItPlays", "0 self wait movie", [](WaitsF&, WaitsP& p) { p.IsMovie = true; },
                 [](WaitsF&, WaitsP& p) { p.IsMovie = false; }},
        WaitsKindCase{"FadeWhileTheFadeImageShows", "0 self wait fade",
                 [](WaitsF& f, WaitsP&) {
                     engine::Object& fade = f.test.Create("FadeManager");
                     fade.CreateChild("Image");
                     // The length of 10 outlasts the four held frames, so the image still shows
                     // when the release cleans the manager up.
                     fade.AddComponent<FadeManager>().FadeOut(10);
                 },
                 [](WaitsF&, WaitsP&) { FadeManager::Instance()->Cleanup(); }},
        WaitsKindCase{"FadeWithoutFadeManager", "0 self wait fade", {}, {}},
        WaitsKindCase{"TweenWhileTheSubjectTweens", "0 self wait tween",
                 [](WaitsF& f, WaitsP&) {
                     engine::TweenSettings settings;
                     settings.duration = 10;
                     // The tween belongs to the subject, and that is what the wait looks for. Its
                     // value is of no interest, hence the empty callback.
                     f.test.runtime.Tweens().Value(f.subject, 0.0f, 1.0f, settings, [](float) {});
                 },
                 [](WaitsF& f, WaitsP&) { f.test.runtime.Tweens().Stop(f.subject); }},
        WaitsKindCase{"TweenOnAMissingSubject", "0 ghost wait tween", {}, {}},
        WaitsKindCase{"FileWhileTheOtherPlayerPlays", "0 self wait file other",
                 [](WaitsF& f, WaitsP& p) {
                     // The other player is kept busy by a wait of 100 in its own script, so it is
                     // still playing when the release stops it. The wait line finds it through the
                     // name "other" registered below.
                     f.Script("Other", "[B]\n0 self wait time 100\n");
                     TvActionScript& other = f.test.Create("Other").AddComponent<TvActionScript>();
                     other.Setup("Other", nullptr);
                     other.LoadAction("B");
                     p.AddObject("other", other.GetObject());
                 },
                 [](WaitsF&, WaitsP& p) { p.GetObjInDict("other")->GetComponent<TvActionScript>()->StopAction(); }},
        WaitsKindCase{"FileOnAnObjectWithoutPlayer", "0 self wait file other",
                 [](WaitsF& f, WaitsP& p) { p.AddObject("other", f.test.Create("Other")); }, {}},
        WaitsKindCase{"FileOnAMissingObject", "0 self wait file other", {}, {}},
        WaitsKindCase{"PathMoveWhileTheSubjectWalks", "0 self wait path_move",
                 [](WaitsF& f, WaitsP&) { f.subject.AddComponent<platform::SplineMove>().SetEnabled(false); },
                 [](WaitsF& f, WaitsP&) { f.test.runtime.DestroyImmediate(*f.subject.GetComponent<platform::SplineMove>()); }},
        WaitsKindCase{"PathMoveWithoutWalker", "0 self wait path_move", {}, {}},
        WaitsKindCase{"BuffOfAPartyMember", "0 self wait buff",
                 [](WaitsF& f, WaitsP&) {
                     // Both entries are needed: membership sends the question to the party port,
                     // and the buff flag gives the answer that holds the wait.
                     f.party.members.insert(&f.subject);
                     f.party.buffing.insert(&f.subject);
                 },
                 [](WaitsF& f, WaitsP&) { f.party.buffing.clear(); }},
        WaitsKindCase{"BuffOfABoss", "0 self wait buff",
                 [](WaitsF& f, WaitsP&) {
                     // Here the object is a boss and no party member, so the answer has to come
                     // from the enemy port; the party's buffing set stays empty.
                     f.enemies.bosses.insert(&f.subject);
                     f.enemies.buffing.insert(&f.subject);
                 },
                 [](WaitsF& f, WaitsP&) { f.enemies.buffing.clear(); }},
        WaitsKindCase{"BuffOfAnyOtherObject", "0 self wait buff", [](WaitsF& f, WaitsP&) { f.party.buffing.insert(&f.subject); }, {}},
        WaitsKindCase{"BuffOfAMissingSubject", "0 ghost wait buff", {}, {}},
        WaitsKindCase{"ModeChangeOfABoss", "0 self wait mode_change", [](WaitsF& f, WaitsP&) { f.enemies.bosses.insert(&f.subject); },
                 [](WaitsF& f, WaitsP&) { f.enemies.nextMode.insert(&f.subject); }},
        WaitsKindCase{"ModeChangeOfNoBoss", "0 self wait mode_change", {}, {}},
        WaitsKindCase{"TutorialWhileItsWaitFlagIsUp", "0 self wait tutorial",
                 [](WaitsF&, WaitsP& p) { p.GetObject().AddComponent<script_test::RecordingTutorialSet>().TutorialWait = true; },
                 [](WaitsF&, WaitsP& p) { p.TutorialActionScript()->TutorialPauseEnd(); }},
        WaitsKindCase{"TutorialWithoutTutorialSet", "0 self wait tutorial", {}, {}},
        WaitsKindCase{"BossEncountUntilTheMainBossStarts", "0 self wait boss_encount",
                 [](WaitsF& f, WaitsP&) {
                     // The chain BossGroup, Default, Boss is part of the condition: without a
                     // BossGroup the same line ends at once, as the next row shows. The boss is
                     // also given to the port, whose start flag the release sets.
                     engine::Object& boss = f.test.Create("Boss", &f.test.Create("BossGroup").CreateChild("Default"));
                     f.enemies.mainBoss = boss;
                 },
                 [](WaitsF& f, WaitsP&) { f.enemies.started.insert(f.enemies.mainBoss.Get()); }},
        WaitsKindCase{"BossEncountWithoutBossGroup", "0 self wait boss_encount", {}, {}},
        WaitsKindCase{"TutorialPrismWhileTheLockHolds", "0 self wait tutorial_prism",
                 [](WaitsF& f, WaitsP&) { f.field.locked = true; }, [](WaitsF& f, WaitsP&) { f.field.locked = false; }},
        WaitsKindCase{"TutorialPrismWithoutLock", "0 self wait tutorial_prism", {}, {}}),
    [](const testing::TestParamInfo<WaitsKindCase>& info) { return std::string(info.param.name); });

// The wait already ends at load with 0 taken for the word. The three further steps show that later
// walks do not log the line again.
TEST_F(TvActionScriptWaitsTest, ATimeThatIsNoNumberIsLoggedOnce) {
    TvActionScript& player = Waiting("0 self wait time soon\n");
    test.Step(3);
    EXPECT_TRUE(Ended(player, 0));
    EXPECT_EQ(Logged("wait time \"soon\" is no number, 0 taken: 0 self wait time soon"), 1);
}

TEST_F(TvActionScriptWaitsTest, AtScaleTwoATimeOfOneLastsHalfARealSecondAndSoDoesALineAtOneAfterIt) {
    // Set before the player exists, so its clock runs at double speed from the first frame: 0.25
    // per frame instead of 0.125.
    TimeUtil::SetAnimationTimeScale(2);
    TvActionScript& player = Waiting("0 self wait time 1\n1 self play_se after\n");
    // The five steps walk at clock 0, 0.25, 0.5, 0.75 and 1, and the last one ends the wait.
    EXPECT_EQ(FramesUntilEnded(player, 20), 5) << "the walk at 0.5 real seconds: the first frame walks at 0 too";
    int frames = 0;
    while (!Played(player, 1) && frames < 20) {
        test.Step();
        ++frames;
    }
    // The wait ended at clock 1, which becomes the new base, so the line at 1 is due at 2. The
    // next steps walk at 1.25, 1.5, 1.75 and 2, which makes four. Counted from the start of the
    // section, the line would have played at once.
    EXPECT_EQ(frames, 4);
}

TEST_F(TvActionScriptWaitsTest, ATimeAfterACommandLineIsFirstAskedAtTheNextRunAndCountsFromThere) {
    TvActionScript& player = Waiting("0 self play_se a\n0 self wait time 0.5\n0 self play_se b\n");
    EXPECT_TRUE(Played(player, 0));
    // Separates the clock from the runs: two frames pass unwalked, so a wait counted from load
    // would end at 0.5, and one counted from its first asking ends at 0.75.
    player.SetEnabled(false);  // the clock goes on without a run
    test.Step(2);
    player.SetEnabled(true);
    const float firstRun = player.Clock();
    ASSERT_FLOAT_EQ(firstRun, 0.25f);
    while (!Ended(player, 1) && player.Clock() < 5) test.Step();
    // The base becomes the time at which the wait was due, 0.25 + 0.5 = 0.75, and the line at 0
    // after it plays from there.
    EXPECT_FLOAT_EQ(player.StartTime, firstRun + 0.5f);
    EXPECT_TRUE(Played(player, 2));
}

TEST_F(TvActionScriptWaitsTest, TwoWaitsAtZeroEndInOneWalk) {
    TvActionScript& player = Waiting("0 self play_se a\n0 self wait time 0\n0 self wait movie\n0 self play_se b\n");
    // The command line before it puts off the first asking to the next run, so even a wait of 0 is
    // still open after the load.
    EXPECT_FALSE(Ended(player, 1));
    // A single step must carry the walk through both waits and on to the last line; ending one
    // wait per frame would fail here.
    test.Step();
    EXPECT_TRUE(Ended(player, 1));
    EXPECT_TRUE(Ended(player, 2));
    EXPECT_TRUE(Played(player, 3));
}

TEST_F(TvActionScriptWaitsTest, ATweenWaitCannotEndInTheWalkAtLoadNorInTheNextRun) {
    TvActionScript& player = Waiting("0 self wait tween\n0 ghost shake 1 2 3\n");
    // Nothing tweens the subject, yet the wait is still open after the load and after one step,
    // and ends only in the second.
    EXPECT_EQ(FramesUntilEnded(player, 5), 2);
}

/// A boss body playing "atk" after it switched to it from "dmg" by itself.
struct TvActionScriptMotionEndSkeleton : TvActionScriptWaitsTest, testing::WithParamInterface<bool> {
    void SetUp() override {
        TvActionScriptWaitsTest::SetUp();
        // The slot-follow state is static and would carry over between tests, so it is cleared
        // here and again in TearDown.
        SkeletonSlotFollow::Reset();
        engine::Object& image = subject.CreateChild("Body").CreateChild("Image");
        image.AddComponent<platform::SkeletonAnimation>().SetSkeletonData(script_test::SkeletonBodyFixture::SampleSkeleton());
        // Added after the Body/Image child with its skeleton, so the parts are in place when
        // SetMotion is called.
        body = &subject.AddComponent<CharacterBodySkeleton>();
        body->SetMotion("dmg", 0);
        body->NextMotion = "atk";
        // Steps until the body has gone over to "atk" by itself. The limit of 20 frames keeps a
        // body that never switches from hanging the run; the test then fails on its first
        // assertion.
        for (int frame = 0; frame < 20 && !body->IsPlayNextMotion; ++frame) test.Step();
    }
    void TearDown() override {
        SkeletonSlotFollow::Reset();
        TvActionScriptWaitsTest::TearDown();
    }
    CharacterBodySkeleton* body = nullptr;
};

TEST_P(TvActionScriptMotionEndSkeleton, EndsAtOnceUnlessForcedToWaitForTheQueuedMotion) {
    const bool force = GetParam();
    ASSERT_TRUE(body->IsPlayNextMotion);
    // Together with the line above this fixes the state that matters: the switch has happened, but
    // the new motion is still playing. Only here do the plain and the forced wait differ.
    ASSERT_FALSE(body->IsMotionEnd());
    TvActionScript& player = Waiting(force ? "0 self wait motion_end force\n" : "0 self wait motion_end\n");
    if (!force) {
        EXPECT_TRUE(Ended(player, 0));
        return;
    }
    const int frames = FramesUntilEnded(player, 20);
    // At 0.125 s a frame, 1.2 s is 9.6 frames, and a part of the motion may have passed in the
    // frame of the switch, hence a lower bound. It also catches the -1 of a wait that never ends.
    EXPECT_GE(frames, 9) << "atk lasts 1.2 s";
    EXPECT_TRUE(body->IsMotionEnd());
}

INSTANTIATE_TEST_SUITE_P(Force, TvActionScriptMotionEndSkeleton, testing::Bool());

/// The boss's own player with a window of 0.5 s whose companion plays "Comp" [SEC].
struct TvActionScriptBossDamageTest : TvActionScriptWaitsTest {
    TvActionScript& Window(const std::string& parameters) {
        // The companion's single line is at 10, far beyond the frames these tests step, so its
        // section is still running whenever they look. A companion that disappears was therefore
        // removed by the window.
        Script("Comp", "[SEC]\n10 self play_se c\n");
        // The player's own object is entered as the boss, not the subject, since the window asks
        // about the object the player sits on.
        return Waiting("0 self wait_cancel boss_damage " + parameters + "\n0 self play_se after\n",
                       [this](TvActionScript& player) { enemies.bosses.insert(&player.GetObject()); });
    }
    // Looks the companion up by its script's name and gives null when there is none.
    engine::Object* Companion() const { return players->Find("Comp"); }
};

TEST_F(TvActionScriptBossDamageTest, TheCompanionComesOnlyWithScriptAndSection) {
    TvActionScript& player = Window("0.5 Comp SEC");
    engine::Object* companion = Companion();
    ASSERT_NE(companion, nullptr);
    const auto* sub = companion->GetComponent<TvActionScript>();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->CurrentAction(), "SEC");
    EXPECT_EQ(sub->SelfObject(), &player.GetObject()) << "the boss owns it";
    EXPECT_TRUE(player.SubActionScriptList().empty()) << "no sub-script";
    EXPECT_EQ(companion->Parent(), players);

    // The first player and its companion are still there, so the count below must stay at 1: a
    // second companion would make it 2.
    TvActionScript& second = Window("0.5 Comp");
    (void)second;
    int companions = 0;
    for (const engine::Object* child : players->Children()) companions += child->Name() == "Comp";
    EXPECT_EQ(companions, 1) << "no second companion without a section";
}

TEST_F(TvActionScriptBossDamageTest, AtTheWindowsEndTheModeChangeIsMadeInvalidAndTheCompanionGoes) {
    TvActionScript& player = Window("0.5 Comp SEC");
    // Held as a Ref because the object is destroyed during the test: the Ref then tests false,
    // where a raw pointer would dangle.
    const engine::Ref<engine::Object> companion = Companion();
    StepTo(player, 0.5f);
    // At 0.5 the window is still open; the end shows only within the next two frames.
    EXPECT_FALSE(Ended(player, 0));
    EXPECT_EQ(enemies.invalidated, 0);
    test.Step(2);
    EXPECT_TRUE(Ended(player, 0));
    EXPECT_TRUE(Played(player, 1));
    EXPECT_EQ(enemies.invalidated, 1);
    EXPECT_FALSE(companion);
}

TEST_F(TvActionScriptBossDamageTest, ACancelEndsThePlayerAddsTheEffectOnceAndLeavesTheSectionUnfinished) {
    TvActionScript& player = Window("0.5 Comp SEC");
    const engine::Ref<engine::Object> companion = Companion();
    ASSERT_TRUE(companion);
    test.Step();
    // One frame without a cancel shows that the player runs normally, so the end below comes from
    // the flag.
    EXPECT_FALSE(player.IsEnd());
    enemies.cancelled.insert(&player.GetObject());
    // Ten frames are 1.25 s, well past the window of 0.5 s. If the player still walked its
    // section, the window would run out, the line would end and invalidated would be 1. The flag
    // also stays up all this time, which tests that the effect is added only once.
    test.Step(10);
    EXPECT_TRUE(player.IsEnd());
    EXPECT_EQ(enemies.effectsAdded, 1);
    EXPECT_FALSE(companion);
    EXPECT_FALSE(Ended(player, 0));
    EXPECT_FALSE(Played(player, 1));
    EXPECT_EQ(enemies.invalidated, 0);
}

TEST_F(TvActionScriptBossDamageTest, OnAPlayerOfNoBossTheWindowHoldsAndOnAMissingSubjectItEnds) {
    // A length of 0 would run out immediately on a boss. That the line is still open after five
    // frames shows that the window does not count down on other objects, and that no companion is
    // made although script and section are given.
    Script("Test", "[SETUP]\n[A]\n0 self wait_cancel boss_damage 0 Comp SEC\n0 ghost wait_cancel boss_damage 0\n");
    TvActionScript& player = test.Create("Player").AddComponent<TvActionScript>();
    player.Setup("Test", nullptr);
    player.LoadAction("A");
    test.Step(5);
    EXPECT_FALSE(Ended(player, 0));
    EXPECT_EQ(Companion(), nullptr);

    Script("Test", "[A]\n0 ghost wait_cancel boss_damage 0\n");
    TvActionScript& ghost = test.Create("Player").AddComponent<TvActionScript>();
    ghost.Setup("Test", nullptr);
    ghost.LoadAction("A");
    EXPECT_TRUE(Ended(ghost, 0));
}

}  // namespace
