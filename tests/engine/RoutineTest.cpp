/*
 * Tests coroutines that a component starts and the runtime resumes frame by frame. A routine runs
 * at once to its first pause, then waits for a frame, a span of time, a condition, another routine
 * or the end of the frame. The tests step a runtime and compare counters or a journal of events
 * with the frame in which each should happen. Others advance a routine by hand, without a runtime
 * resuming it, and look at its pause, end and exception. Counters, journals and lambdas are
 * borrowed by the routines, so they have to outlive them.
 */
#include "engine/Routine.h"

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using engine::Routine;

// Adds nothing of its own: routines are started on a component, and this is the smallest one.
struct Host : engine::Component {};

struct RoutineTest : testing::Test {
    testing_support::TestRuntime test;
    Host& host = test.Create("Host").AddComponent<Host>();
    std::vector<std::string> journal;
};

// Counts before it pauses, so the start itself accounts for the first count. The counter is a
// reference stored in the coroutine frame and must stay alive as long as the routine does.
Routine CountFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await engine::NextFrame{};
    }
}

Routine WaitThenMark(float seconds, bool unscaled, int& doneAt, engine::Runtime& runtime) {
    co_await engine::WaitSeconds(seconds, unscaled);
    // Records the frame in which the wait ended, which the caller compares with the expected one.
    doneAt = static_cast<int>(runtime.FrameCount());
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstPauseAndThenOnceAFrame) {
    int counter = 0;
    EXPECT_NE(host.StartRoutine(CountFrames(counter, 3)), 0u);
    EXPECT_EQ(counter, 1);
    test.Step();
    EXPECT_EQ(counter, 2);
    // The first of these five frames makes the third count and the second ends the loop. The
    // remaining frames must leave the counter alone.
    test.Step(5);
    EXPECT_EQ(counter, 3);
}

struct SecondsCase {
    float timeScale;
    float seconds;
    bool unscaled;
    int expectedFrame;
};
class RoutineWaitsSeconds : public testing::TestWithParam<SecondsCase> {};

TEST_P(RoutineWaitsSeconds, OnTheScaledOrUnscaledClock) {
    testing_support::TestRuntime test;
    Host& host = test.Create("Host").AddComponent<Host>();
    test.runtime.SetTimeScale(GetParam().timeScale);
    // Stays at -1 if the wait has not ended within the 100 frames stepped below, which no expected
    // frame equals.
    int doneAt = -1;
    host.StartRoutine(WaitThenMark(GetParam().seconds, GetParam().unscaled, doneAt, test.runtime));
    test.Step(100);
    EXPECT_EQ(doneAt, GetParam().expectedFrame);
}

// At 30 frames a second, one second takes 30 frames. A time scale of 2 halves that to 15 and a
// scale of 0.5 doubles it to 60, while the unscaled wait ignores the scale. A wait of zero seconds
// still pauses until the next frame.
INSTANTIATE_TEST_SUITE_P(AtThirtyFps, RoutineWaitsSeconds,
                         testing::Values(SecondsCase{1, 1, false, 30}, SecondsCase{2, 1, false, 15},
                                         SecondsCase{2, 1, true, 30}, SecondsCase{1, 0, false, 1},
                                         SecondsCase{0.5f, 1, false, 60}));

TEST_F(RoutineTest, WaitsForAConditionAndForANestedRoutine) {
    bool open = false;
    int inner = 0;
    // The lambda is kept in a named variable because the coroutine reaches its captures through
    // the closure object. A temporary closure would be gone by the time the routine resumes.
    auto outer = [&]() -> Routine {
        journal.push_back("begin");
        co_await engine::WaitUntil{[&] { return open; }};
        journal.push_back("opened");
        co_await CountFrames(inner, 2);
        journal.push_back("nested done");
    };
    host.StartRoutine(outer());
    test.Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    open = true;
    // In one frame the condition is found true, the routine goes on and the nested one starts,
    // making its first count. The second count takes another frame, and the nested end and the
    // outer continuation share the one after.
    test.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "opened"}));
    EXPECT_EQ(inner, 1);
    test.Step();
    EXPECT_EQ(inner, 2);
    test.Step();
    EXPECT_EQ(journal.back(), "nested done");
}

// A wait's condition may only borrow: an owning one would be freed twice by the compiler.
static_assert(std::is_constructible_v<engine::WaitUntil, decltype([p = static_cast<int*>(nullptr)] { return !p; })>);
static_assert(!std::is_constructible_v<engine::WaitUntil,
                                       decltype([held = std::make_shared<int>(1)] { return *held > 0; })>);
// Three long values own nothing and are still refused, so the size of the captures is limited as
// well as their kind.
static_assert(!std::is_constructible_v<engine::WaitUntil, decltype([a = 0L, b = 0L, c = 0L] { return a + b + c > 0; })>);

TEST_F(RoutineTest, StopsWhenStoppedFromOutsideOrWhenItsOwnerGoes) {
    int stopped = 0, deactivated = 0, destroyed = 0;
    const auto id = host.StartRoutine(CountFrames(stopped, 100));
    host.StopRoutine(id);

    Host& other = test.Create("Other").AddComponent<Host>();
    other.StartRoutine(CountFrames(deactivated, 100));
    Host& doomed = test.Create("Doomed").AddComponent<Host>();
    doomed.StartRoutine(CountFrames(destroyed, 100));

    test.Step();
    other.GetObject().SetActive(false);
    test.runtime.Destroy(doomed.GetObject());
    // The stopped routine has only its first count, made at the start. The deactivated one reached
    // 2 in the frame before. The destroyed one still gets a third count, because Destroy takes
    // effect after the routines of the coming frame have run.
    test.Step(3);
    // Activating the object again does not bring its routines back, so the count stays at 2.
    other.GetObject().SetActive(true);
    test.Step(3);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(deactivated, 2);
    EXPECT_EQ(destroyed, 3);
}

TEST_F(RoutineTest, ManualAdvanceReportsPauseAndEnd) {
    int counter = 0;
    Routine routine = CountFrames(counter, 2);
    // Calling the coroutine function runs none of its body; the first Advance does. Two pauses
    // therefore give two true results, and the third call runs off the end.
    EXPECT_TRUE(routine.Advance());
    EXPECT_TRUE(routine.Advance());
    EXPECT_FALSE(routine.Advance());
    EXPECT_FALSE(routine.Advance()) << "a finished routine stays finished";
    EXPECT_EQ(counter, 2);
}

TEST_F(RoutineTest, ManualAdvanceThrowsWhatTheBodyThrew) {
    auto failing = []() -> Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("bad line");
    };
    Routine routine = failing();
    EXPECT_TRUE(routine.Advance());
    // The exception comes out of the call that resumed the body, and the routine then counts as
    // finished.
    EXPECT_THROW(routine.Advance(), std::runtime_error);
    EXPECT_TRUE(routine.Done());
}

TEST_F(RoutineTest, ARoutineStartedInsideAnotherRunsOnceThenWaitsForTheNextFrame) {
    int inner = 0;
    auto spawner = [&]() -> Routine {
        co_await engine::NextFrame{};
        host.StartRoutine(CountFrames(inner, 5));
    };
    host.StartRoutine(spawner());
    test.Step();
    // The inner routine ran to its first pause when it was started and must not be resumed again
    // in that same frame, which would make this 2.
    EXPECT_EQ(inner, 1);
    test.Step();
    EXPECT_EQ(inner, 2);
}

// Records each frame's update, render and end-of-frame, and runs a routine from the update of frame 1.
struct RoutineFrameJournal : engine::Component {
    std::vector<std::string>* journal = nullptr;
    std::function<Routine()> make;  // kept: the routine's captures live in it
    bool started = false;
    void Update() override {
        journal->push_back("update " + std::to_string(GetRuntime().FrameCount()));
        // The flag is set before the routine starts, so this happens in one update and not in
        // later ones. A component without a make function just journals its updates.
        if (make && !std::exchange(started, true)) StartRoutine(make());
    }
};

// Journals the moment of drawing and ignores blits, so the tests can place it among the other
// events of a frame.
struct RoutineFrameRenderer final : engine::Renderer {
    std::vector<std::string>* journal = nullptr;
    void Render(engine::Runtime& runtime) override { journal->push_back("draw " + std::to_string(runtime.FrameCount())); }
    void Blit(const engine::RenderTexture&, engine::RenderTexture&, const engine::Material*, int) override {}
};

class RoutineWaitsForEndOfFrame : public testing::TestWithParam<bool> {
protected:
    std::vector<std::string> journal;
    RoutineFrameRenderer drawing;
    engine::ManualClock clock;
    // The cast gives both branches the same reference type. The runtime uses the renderer chosen
    // here, so the drawing member has to be declared before it.
    engine::Runtime runtime{clock, GetParam() ? static_cast<engine::Renderer&>(drawing) : engine::NullRenderer::Instance()};
    RoutineFrameJournal& host = runtime.CreateObject("Host").AddComponent<RoutineFrameJournal>();

    void SetUp() override {
        // The journal pointers are used without a check, so they must be set before the first
        // step.
        drawing.journal = &journal;
        host.journal = &journal;
        runtime.AddPhaseHook(engine::FramePhase::Render, [this] { journal.push_back("render " + Frame()); });
    }
    std::string Frame() const { return std::to_string(runtime.FrameCount()); }
    // Adds the frame number and whether the end-of-frame phase is running, which tells a proper
    // resume from one that came in an ordinary update.
    void Mark(const char* what) {
        journal.push_back(std::string(what) + " " + Frame() +
                          (runtime.Phase() == engine::FramePhase::EndOfFrame ? " at end" : ""));
    }
};

TEST_P(RoutineWaitsForEndOfFrame, ResumingAfterTheRenderOfTheSameFrame) {
    host.make = [this]() -> Routine {
        Mark("begin");
        co_await engine::WaitForEndOfFrame{};
        Mark("first");
        // Asked for during the end of frame 1, this wait is not met by that same phase but by the
        // one of frame 2.
        co_await engine::WaitForEndOfFrame{};
        Mark("second");
        co_await engine::NextFrame{};
        Mark("next");
        // The closure is a temporary here, but it lives until the whole co_await expression is
        // finished, so the nested routine may use its captures after pausing.
        co_await [this]() -> Routine {
            co_await engine::WaitForEndOfFrame{};
            Mark("nested");
        }();
        Mark("done");
    };
    runtime.Step(4);
    // Routines waiting for the next frame resume after that frame's update and before its render,
    // hence "next 3" between the two. The nested routine's end lets the outer one go on at once,
    // so "done 3" is still in the end-of-frame phase. Frame 4 shows that nothing is left to run.
    std::vector<std::string> expected{"update 1", "begin 1", "render 1", "first 1 at end",
                                      "update 2", "render 2", "second 2 at end",
                                      "update 3", "next 3", "render 3", "nested 3 at end", "done 3 at end",
                                      "update 4", "render 4"};
    if (GetParam())
        for (const char* frame : {"1", "2", "3", "4"}) {
            // A drawing renderer draws before the render hook of the same frame runs, so each
            // "draw" entry goes directly in front of its "render".
            auto render = std::find(expected.begin(), expected.end(), std::string("render ") + frame);
            expected.insert(render, std::string("draw ") + frame);
        }
    EXPECT_EQ(journal, expected);
}

// Both objects start waiting in the update of frame 1 and are gone before the wait would end: one
// through Destroy from another routine, the other through DestroyImmediate while rendering.
TEST_P(RoutineWaitsForEndOfFrame, NeverResumingOnceItsObjectIsDestroyed) {
    int resumed = 0;
    auto waiting = [&]() -> Routine {
        co_await engine::WaitForEndOfFrame{};
        ++resumed;
    };
    RoutineFrameJournal& queued = runtime.CreateObject("Queued").AddComponent<RoutineFrameJournal>();
    RoutineFrameJournal& immediate = runtime.CreateObject("Immediate").AddComponent<RoutineFrameJournal>();
    queued.journal = immediate.journal = &journal;
    queued.make = waiting;
    immediate.make = waiting;
    host.make = [&]() -> Routine {
        runtime.Destroy(queued.GetObject());
        co_return;
    };
    // The reference turns false once the object is destroyed, so the hook destroys it in frame 1
    // and does nothing in the two frames after.
    engine::Ref<engine::Object> doomed(immediate.GetObject());
    runtime.AddPhaseHook(engine::FramePhase::Render, [&] {
        if (doomed) runtime.DestroyImmediate(*doomed);
    });
    runtime.Step(3);
    EXPECT_EQ(resumed, 0);
    EXPECT_FALSE(doomed);
}

// Runs each test twice, with the null renderer for false and the journalling one for true.
INSTANTIATE_TEST_SUITE_P(WithADrawingAndTheNullRenderer, RoutineWaitsForEndOfFrame, testing::Bool());

TEST_F(RoutineTest, ManualAdvanceEndsAWaitForTheEndOfTheFrame) {
    int counter = 0;
    auto waiting = [&]() -> Routine {
        co_await engine::WaitForEndOfFrame{};
        ++counter;
    };
    Routine routine = waiting();
    EXPECT_TRUE(routine.Advance());
    EXPECT_TRUE(routine.WaitsForEndOfFrame());
    // Advancing by hand resumes the routine whatever the frame is doing. A caller that cares about
    // the phase has to ask WaitsForEndOfFrame first, and that turns false when the routine ends.
    EXPECT_FALSE(routine.Advance());
    EXPECT_EQ(counter, 1);
    EXPECT_FALSE(routine.WaitsForEndOfFrame());
}

}  // namespace
