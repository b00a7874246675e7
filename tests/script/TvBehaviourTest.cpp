/*
 * Drives a behaviour's routine groups through numbered frame steps and checks in which step each
 * part of a routine runs. The fixture's routines write "name@frame" into notes, so one ordered
 * list shows both the order of groups and the frame they ran in. Within a frame step the groups go
 * first, in the order they were started, and the per-frame hook follows; many cases turn on
 * whether a call comes from a routine, from the hook or from outside a step. The time scale and
 * the log sink are global, so the fixture puts them back around each test.
 */
#include "script/TvBehaviour.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "shell/TimeUtil.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

/// Notes its hooks; the per-frame and destruction hooks run a test's action when one is set.
class ProbeBehaviour final : public TvBehaviour {
public:
    std::vector<std::string>* hooks = nullptr;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void TvStart() override { hooks->push_back("start"); }
    void TvUpdate() override {
        hooks->push_back("update");
        if (onUpdate) onUpdate();
    }
    void TvDestroy() override {
        hooks->push_back("destroy");
        if (onDestroy) onDestroy();
    }
};

struct TvBehaviourTest : testing::Test {
    void SetUp() override {
        TimeUtil::Reset();
        behaviour.hooks = &hooks;
    }
    void TearDown() override {
        TimeUtil::Reset();
        // Several tests install a sink that captures their own locals by reference. Those locals
        // are gone once the test body returns, so the sink must be replaced before anything else
        // logs.
        engine::SetLogSink({});
    }

    int64_t Frame() const { return test.runtime.FrameCount(); }
    /// Notes "name@frame" at each of its steps, count steps in all; suspends between them.
    engine::Routine Steps(std::string name, int count) {
        // The name is taken by value because the coroutine frame keeps its own copy; a reference
        // could dangle after the first suspension.
        for (int step = 0; step < count; ++step) {
            Note(name);
            // There is no suspension after the last note, so the routine ends in the same frame
            // step as that note. With a count of 1 it ends at its first step.
            if (step + 1 < count) co_await engine::NextFrame{};
        }
    }
    engine::Routine Then(std::string name, std::function<void()> action) {
        Note(name);
        action();
        // This is the only coroutine keyword in the body and makes the function a coroutine. The
        // action therefore runs when the group is stepped, not when Then is called.
        co_return;
    }
    void Note(const std::string& name) { notes.push_back(name + "@" + std::to_string(Frame())); }

    // Declared before the runtime so that it outlives it: members are destroyed in reverse order,
    // and the probe holds a pointer to this list.
    std::vector<std::string> hooks;
    testing_support::TestRuntime test;
    // Initialised from the runtime, so it has to stay below it.
    ProbeBehaviour& behaviour = test.Create("Probe").AddComponent<ProbeBehaviour>();
    std::vector<std::string> notes;
};

struct WaitCase {
    const char* what;
    float seconds;
    float scale;
    bool immediately;
    // Count-down steps plus two. At 30 frames a second 0.1 s takes 3 steps, giving 5. At scale 2
    // one second becomes 0.5 s, counted down by 2/30 s a step: 7.5 steps, rounded up to 8, giving
    // 10.
    int stepsAfterCall;  // the frame step in which the routine goes on
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.what; }
};

class TvBehaviourWait : public TvBehaviourTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(TvBehaviourWait, ResumesTheRoutineAfterTheCountDownAndTheHandOver) {
    const WaitCase& wait = GetParam();
    TimeUtil::SetAnimationTimeScale(wait.scale);
    int64_t calledAt = -1, resumedAt = -1;
    std::vector<float> remaining;
    // The coroutine reaches its captures through the closure object, so the closure is kept in a
    // named local that lives as long as the steps below.
    auto routine = [&]() -> engine::Routine {
        calledAt = Frame();
        co_await behaviour.Wait(wait.seconds, [&](float left) { remaining.push_back(left); });
        resumedAt = Frame();
    };
    // Both ways of starting lead to the same numbers: even the immediate start first runs the
    // routine in frame 1, not inside the call.
    if (wait.immediately) behaviour.StartRootEnumeratorImmediately(routine(), "wait");
    else behaviour.StartRootEnumerator(routine(), "wait");
    // Forty steps cover the longest case, which resumes in frame 33.
    test.Step(40);
    EXPECT_EQ(calledAt, 1) << "the first step is the next frame step";
    EXPECT_EQ(resumedAt - calledAt, wait.stepsAfterCall);
    // The count-down steps are those between the call and the two steps of the hand-over.
    ASSERT_EQ(static_cast<int>(remaining.size()), wait.stepsAfterCall - 2);
    // The callback gets the time left before the step's share is taken off, so the first value is
    // the full wait. For 0.1 s the values are 0.1, 0.0667 and 0.0333; a wait of 0 gives none.
    float expected = wait.seconds / wait.scale;
    for (float left : remaining) {
        EXPECT_FLOAT_EQ(left, expected);
        expected -= TimeUtil::AnimationTimestep();
    }
    EXPECT_FALSE(behaviour.IsExistsEnumerator("wait"));
}

INSTANTIATE_TEST_SUITE_P(AtThirtyFramesASecond, TvBehaviourWait,
                         testing::Values(WaitCase{"TenthOfASecond", 0.1f, 1, false, 5},
                                         WaitCase{"OneSecond", 1, 1, false, 32},
                                         WaitCase{"OneSecondAtScaleTwo", 1, 2, false, 10},
                                         WaitCase{"Nothing", 0, 1, false, 2},
                                         WaitCase{"TenthOfASecondStartedImmediately", 0.1f, 1, true, 5},
                                         WaitCase{"OneSecondStartedImmediately", 1, 1, true, 32}),
                         testing_support::NameFromWhat{});

class TvBehaviourBadScale : public TvBehaviourTest, public testing::WithParamInterface<float> {};

TEST_P(TvBehaviourBadScale, WaitsAsAtScaleOneAndLogsOnce) {
    TimeUtil::SetAnimationTimeScale(GetParam());
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for any other level.
    engine::SetLogSink([&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
    std::vector<int64_t> resumed;
    auto routine = [&]() -> engine::Routine {
        co_await behaviour.Wait(0.1f);
        resumed.push_back(Frame());
        co_await behaviour.Wait(0.1f);
        resumed.push_back(Frame());
    };
    behaviour.StartRootEnumerator(routine(), "wait");
    test.Step(20);
    // The wait called in frame 1 resumes 5 steps later, in frame 6, and the second one, called
    // there, in frame 11. These are the distances of scale 1. Two waits with one warning show that
    // the message is not repeated per wait.
    EXPECT_THAT(resumed, ElementsAre(6, 11));
    EXPECT_EQ(warnings, 1);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndBelow, TvBehaviourBadScale, testing::Values(0.0f, -1.0f));

TEST_F(TvBehaviourTest, AGroupStartedDuringAStepRunsFromTheNextAndIsSeenAtOnce) {
    bool seen = false;
    behaviour.StartRootEnumerator(Then("a", [&] {
                                      behaviour.StartRootEnumerator(Steps("b", 1), "b");
                                      seen = behaviour.IsExistsEnumerator("b");
                                  }),
                                  "a");
    behaviour.onUpdate = [&] {
        // The hook runs in each frame, so the check on the frame keeps "c" from being started more
        // than once.
        if (Frame() == 1) behaviour.StartRootEnumerator(Steps("c", 1), "c");
    };
    test.Step(3);
    EXPECT_TRUE(seen);
    EXPECT_THAT(notes, ElementsAre("a@1", "b@2", "c@2"));
}

TEST_F(TvBehaviourTest, RemoveEnumeratorGroupRemovesEveryRunningGroupOfTheTagAndSparesQueuedOnes) {
    behaviour.StartRootEnumerator(Steps("x1", 10), "x");
    behaviour.StartRootEnumerator(Steps("x2", 10), "x");
    test.Step();
    // The third group is started after the step and has not run yet, so it is still queued when
    // the tag is removed. It alone survives, although it carries the same tag.
    behaviour.StartRootEnumerator(Steps("x3", 10), "x");
    behaviour.RemoveEnumeratorGroup("x");
    EXPECT_TRUE(behaviour.IsExistsEnumerator("x"));
    test.Step();
    EXPECT_THAT(notes, ElementsAre("x1@1", "x2@1", "x3@2"));
}

TEST_F(TvBehaviourTest, AGroupRemovedByALaterOneOfTheListIsStillSteppedThatFrame) {
    // The removal is asked for while the list is being stepped. "b" comes later in that list and
    // still gets its step in frame 1, but none in frame 2.
    behaviour.StartRootEnumerator(Then("a", [&] { behaviour.RemoveEnumeratorGroup("b"); }), "a");
    behaviour.StartRootEnumerator(Steps("b", 10), "b");
    test.Step(3);
    EXPECT_THAT(notes, ElementsAre("a@1", "b@1"));
    EXPECT_FALSE(behaviour.IsExistsEnumerator("b"));
}

TEST_F(TvBehaviourTest, RemoveAllEnumeratorFromARoutineLetsLaterGroupsStepAndLeavesNone) {
    std::vector<bool> hookSawB;
    behaviour.StartRootEnumerator(Then("a", [&] { behaviour.RemoveAllEnumerator(); }), "a");
    behaviour.StartRootEnumerator(Steps("b", 10), "b");
    behaviour.onUpdate = [&] {
        hookSawB.push_back(behaviour.IsExistsEnumerator("b"));
        if (Frame() == 1) behaviour.StartRootEnumerator(Steps("c", 10), "c");
    };
    test.Step(3);
    EXPECT_THAT(notes, ElementsAre("a@1", "b@1"));
    // The hook of frame 1 still sees "b", so a removal asked for by a routine takes effect only
    // after that hook. That is also why "c", started by the hook, is lost.
    EXPECT_THAT(hookSawB, ElementsAre(true, false, false));
    EXPECT_FALSE(behaviour.IsExistsEnumerator("c")) << "a group the hook started in that frame step goes too";
}

TEST_F(TvBehaviourTest, RemoveAllEnumeratorFromTheHookActsAtOnceAndLeavesOnlyAGroupStartedAfter) {
    // Starts as true so that the test fails if the hook never reaches the assignment.
    bool leftAfterRemove = true;
    behaviour.StartRootEnumerator(Steps("a", 10), "a");
    behaviour.StartRootEnumerator(Steps("b", 10), "b");
    behaviour.onUpdate = [&] {
        if (Frame() != 1) return;
        // Called from the hook, when no group is being stepped, the removal needs no delay. "c" is
        // started after it and so keeps its two steps, in frames 2 and 3.
        behaviour.RemoveAllEnumerator();
        leftAfterRemove = behaviour.IsExistsEnumerator("a") || behaviour.IsExistsEnumerator("b");
        behaviour.StartRootEnumerator(Steps("c", 2), "c");
    };
    test.Step(4);
    EXPECT_FALSE(leftAfterRemove);
    EXPECT_THAT(notes, ElementsAre("a@1", "b@1", "c@2", "c@3"));
}

TEST_F(TvBehaviourTest, AChildRoutineRunsFromTheNextStepAndHandsBackAtTheStepAfterItEnds) {
    auto parent = [&]() -> engine::Routine {
        Note("parent");
        // The child is queued like any new group: called in frame 1, it runs in frames 2 and 3.
        // The parent goes on in frame 4, one step after the child's end.
        co_await behaviour.StartChildEnumerator(Steps("child", 2), "child");
        Note("parent again");
    };
    behaviour.StartRootEnumerator(parent(), "parent");
    test.Step(6);
    EXPECT_THAT(notes, ElementsAre("parent@1", "child@2", "child@3", "parent again@4"));
    EXPECT_FALSE(behaviour.IsExistsEnumerator("parent"));
}

TEST_F(TvBehaviourTest, WaitAndStartChildEnumeratorOutsideAGroupStepChangeNothing) {
    behaviour.onUpdate = [&] {
        (void)behaviour.Wait(5);
        (void)behaviour.StartChildEnumerator(Steps("never", 1), "never");
    };
    behaviour.StartRootEnumerator(Steps("r", 3), "r");
    test.Step(5);
    // A wait of 5 s taken on by "r" would leave a gap after its first note, and a started child
    // would add a "never" note.
    EXPECT_THAT(notes, ElementsAre("r@1", "r@2", "r@3"));
}

TEST_F(TvBehaviourTest, ARoutineThatEndsAtItsFirstStepHoldsItsGroupUntilTheFrameStepEnds) {
    // The start values are the opposite of the expected ones, so a routine or hook that does not
    // run fails the test.
    bool laterGroupSaw = false, hookSaw = true;
    behaviour.StartRootEnumerator(Steps("a", 1), "a");
    behaviour.StartRootEnumerator(Then("b", [&] { laterGroupSaw = behaviour.IsExistsEnumerator("a"); }), "b");
    behaviour.onUpdate = [&] { hookSaw = behaviour.IsExistsEnumerator("a"); };
    test.Step();
    EXPECT_TRUE(laterGroupSaw);
    EXPECT_FALSE(hookSaw);
}

TEST_F(TvBehaviourTest, AFailingRoutineEndsItsFrameStepAndTheOthersGoOnAtTheNext) {
    std::string logged;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    // Then writes its note before it runs the action, so "a@1" appears although the routine
    // throws. The exception ends the stepping of that frame, and "b", behind it in the list, makes
    // its first step in frame 2.
    behaviour.StartRootEnumerator(Then("a", [] { throw std::runtime_error("broken line"); }), "a");
    behaviour.StartRootEnumerator(Steps("b", 2), "b");
    test.Step();
    EXPECT_NE(logged.find("broken line"), std::string::npos) << logged;
    (void)behaviour.Wait(5);  // no group is being stepped any more
    test.Step(3);
    EXPECT_THAT(notes, ElementsAre("a@1", "b@2", "b@3"));
    EXPECT_FALSE(behaviour.IsExistsEnumerator("a"));
}

TEST_F(TvBehaviourTest, ADisabledBehaviourStandsStill) {
    int64_t calledAt = -1, resumedAt = -1;
    auto routine = [&]() -> engine::Routine {
        calledAt = Frame();
        co_await behaviour.Wait(0.1f);
        resumedAt = Frame();
    };
    behaviour.StartRootEnumerator(routine(), "wait");
    test.Step(2);
    behaviour.SetEnabled(false);
    // Starting a group is still accepted while the behaviour is disabled; it just waits in the
    // queue.
    behaviour.StartRootEnumerator(Steps("queued", 1), "queued");
    const auto hooked = hooks.size();
    test.Step(10);
    EXPECT_EQ(hooks.size(), hooked);
    EXPECT_EQ(resumedAt, -1);
    behaviour.SetEnabled(true);
    test.Step(10);
    // Five steps is the usual distance for 0.1 s, and the ten disabled frames are added in full.
    // Frames 1 and 2 ran before, 3 to 12 stood still, so the queued group first runs in frame 13.
    EXPECT_EQ(resumedAt - calledAt, 5 + 10);
    EXPECT_THAT(notes, ElementsAre("queued@13"));
}

TEST_F(TvBehaviourTest, HooksRunAtStartEachFrameStepAndDestructionWhichDropsTheRoutines) {
    bool routineGone = false;
    struct Gone {
        bool& flag;
        ~Gone() { flag = true; }
    };
    auto routine = [&]() -> engine::Routine {
        // This local lives in the coroutine frame and the loop never ends, so its destructor can
        // run only when the routine itself is dropped.
        const Gone gone{routineGone};
        for (;;) co_await engine::NextFrame{};
    };
    behaviour.StartRootEnumerator(routine(), "forever");
    bool goneAtTheHook = true;
    behaviour.onDestroy = [&] { goneAtTheHook = routineGone; };
    test.Step(2);
    test.runtime.Destroy(behaviour.GetObject());
    test.Step();
    // The object is marked for destruction between steps but still gets a third update; the
    // destruction hook follows in that same step. The routine is still held when the hook runs and
    // is dropped afterwards.
    EXPECT_THAT(hooks, ElementsAre("start", "update", "update", "update", "destroy"));
    EXPECT_FALSE(goneAtTheHook);
    EXPECT_TRUE(routineGone);
}

}  // namespace
