/*
 * Checks the job scheduler by registering jobs through static Scheduler calls, stepping a test
 * runtime in 0.016 s frames and reading back run counts, states and counted time. Time has two
 * sources that move separately: the runtime's frame clock, advanced by Step(), and a fake wall
 * clock, advanced by PassWallClock(). The wall clock matters at a job's first step, which adds the
 * time passed since the job was made. Scheduler and clock are static state, so the fixture
 * installs and clears them around each test.
 */
#include "sdk/core/Scheduler.h"

#include "LogRecorder.h"
#include "sdk/core/IntervalScheduler.h"
#include "sdk/core/TimeoutScheduler.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tessera::IScheduler;
using Tessera::Scheduler;
using Tessera::SchedulerBase;
using Tessera::SchedulerState;

constexpr int64_t TicksPerSecond = 10'000'000;

struct SchedulerTest : sdk_core_test::RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        // The static clock keeps a pointer to this fixture, so TearDown() has to replace it before
        // the fixture is destroyed.
        SchedulerBase::SetWallClock([this] { return wallTicks; });
        runtime.clock.SetFrameStep(0.016);
    }
    void TearDown() override {
        // Leftover jobs hold actions that capture the fixture or locals of the finished test;
        // dropping them here keeps a later step from running them.
        Scheduler::Clear();
        SchedulerBase::SetWallClock({});
        RecordedLog::TearDown();
    }
    void PassWallClock(double seconds) { wallTicks += static_cast<int64_t>(seconds * TicksPerSecond); }
    template <class T>
    static T& As(const Scheduler::Handle& handle) {
        // A reference cast throws std::bad_cast if the handle holds another kind of job, which
        // fails the test. The result lives no longer than the job, so tests keep the handle beside
        // it.
        return dynamic_cast<T&>(*handle);
    }

    testing_support::TestRuntime runtime;
    // Starts at 1000 s and stands still until PassWallClock() moves it, so a job's catch-up is
    // zero unless a test asks for one.
    int64_t wallTicks = 1000 * TicksPerSecond;
    int runs = 0;
};

struct TimeoutCase {
    float seconds;
    // Number of the step that performs the run, counted from 1: with 1, the test takes no step
    // before checking that nothing ran.
    int stepsBeforeRun;
    friend void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.seconds << " s"; }
};

struct Timeouts : SchedulerTest, testing::WithParamInterface<TimeoutCase> {};

TEST_P(Timeouts, RunOnceWhenTheDelayIsReached) {
    const auto job = Scheduler::DelaySeconds(GetParam().seconds, [this] { ++runs; });
    runtime.Step(GetParam().stepsBeforeRun - 1);
    EXPECT_EQ(runs, 0);
    runtime.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(job->State(), SchedulerState::Done);
    runtime.Step(5);
    EXPECT_EQ(runs, 1);
}

// 0.05 s takes four steps: three count 0.048 s, the fourth reaches 0.064 s. Zero and negative
// delays still wait for the first step instead of running at registration.
INSTANTIATE_TEST_SUITE_P(Scheduler, Timeouts,
                         testing::Values(TimeoutCase{0, 1}, TimeoutCase{-1, 1}, TimeoutCase{0.05f, 4}));

struct FrameCase {
    int frameCount;
    int stepsBeforeRun;
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.frameCount << " frames"; }
};

struct DelayFrames : SchedulerTest, testing::WithParamInterface<FrameCase> {};

TEST_P(DelayFrames, RunOnTheNthStep) {
    const auto job = Scheduler::DelayFrame(GetParam().frameCount, [this](IScheduler& self) {
        ++runs;
        EXPECT_EQ(self.Name(), "Scheduler Delay by FrameCount");
    });
    runtime.Step(GetParam().stepsBeforeRun - 1);
    EXPECT_EQ(runs, 0);
    runtime.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(job->State(), SchedulerState::Done);
}

// Counts 0 and 1 both run on the first step, so zero does not mean immediately.
INSTANTIATE_TEST_SUITE_P(Scheduler, DelayFrames,
                         testing::Values(FrameCase{0, 1}, FrameCase{1, 1}, FrameCase{3, 3}));

TEST_F(SchedulerTest, AnIntervalBehindSeveralIntervalsCatchesUpOneRunPerFrame) {
    const auto job = Scheduler::Schedule(1.0f, [this] { ++runs; });
    auto& interval = As<Tessera::IntervalScheduler>(job);
    PassWallClock(3.484);  // with the 0.016 s frame, the first step counts 3.5 s
    // Each run takes one interval off the stack: 3.5 - 1 = 2.5, then 2.5 + 0.016 - 1 = 1.516, then
    // 0.532.
    const float expected[] = {2.5f, 1.516f, 0.532f};
    for (int step = 0; step < 3; ++step) {
        runtime.Step();
        EXPECT_EQ(runs, step + 1);
        EXPECT_NEAR(interval.StackTime(), expected[step], 1e-4);
    }
    runtime.Step(29);  // 0.996 s counted
    EXPECT_EQ(runs, 3);
    // The thirtieth step brings the stack from 0.532 to 1.012 s, past the interval again.
    runtime.Step();
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(job->State(), SchedulerState::Working);
}

TEST_F(SchedulerTest, TheFirstStepAddsTheWallClockTimeSinceConstruction) {
    const auto job = Scheduler::DelaySeconds(100, [] {});
    PassWallClock(0.2);
    runtime.Step();
    EXPECT_NEAR(As<Tessera::TimeoutScheduler>(job).TotalDeltaTime(), 0.216f, 1e-5);
    PassWallClock(5);  // counted only once
    runtime.Step();
    EXPECT_NEAR(As<Tessera::TimeoutScheduler>(job).TotalDeltaTime(), 0.232f, 1e-5);
}

TEST_F(SchedulerTest, AJobPausedBeforeItsFirstStepLosesTheCatchUp) {
    const auto job = Scheduler::DelaySeconds(100, [] {});
    job->Pause();
    PassWallClock(2);
    runtime.Step();
    job->Resume();
    runtime.Step();
    // The step taken while paused uses up the first-step catch-up, so the 2 s are gone and one
    // frame remains.
    EXPECT_NEAR(As<Tessera::TimeoutScheduler>(job).TotalDeltaTime(), 0.016f, 1e-5);
}

TEST_F(SchedulerTest, PauseKeepsTheCountedTimeAndRestartClearsIt) {
    const auto job = Scheduler::DelaySeconds(100, [] {});
    auto& timeout = As<Tessera::TimeoutScheduler>(job);
    runtime.Step(2);
    job->Pause();
    runtime.Step(3);
    EXPECT_EQ(job->State(), SchedulerState::Waiting);
    job->Resume();
    runtime.Step();
    // Two steps before the pause and one after it give 3 * 0.016; the three paused steps add
    // nothing.
    EXPECT_NEAR(timeout.TotalDeltaTime(), 0.048f, 1e-5);
    job->Restart();
    EXPECT_EQ(timeout.TotalDeltaTime(), 0);
    EXPECT_EQ(job->State(), SchedulerState::Working);
}

TEST_F(SchedulerTest, ScaledJobsFollowTheGlobalTimeScale) {
    runtime.runtime.SetTimeScale(0.5f);
    const auto scaled = Scheduler::DelaySeconds(100, [] {}, true);
    const auto unscaled = Scheduler::DelaySeconds(100, [] {});
    runtime.Step(2);
    // Two 0.016 s frames at scale 0.5 count 0.016 s, while the unscaled job counts the full 0.032
    // s.
    EXPECT_NEAR(As<Tessera::TimeoutScheduler>(scaled).TotalDeltaTime(), 0.016f, 1e-5);
    EXPECT_NEAR(As<Tessera::TimeoutScheduler>(unscaled).TotalDeltaTime(), 0.032f, 1e-5);
    EXPECT_TRUE(scaled->IsFollowTimeScale());
}

TEST_F(SchedulerTest, AnIntervalJobThatFinishesItselfIsRemovedInThatPass) {
    // With a zero interval the job is due on each step, so a single run in three steps shows that
    // Finish() took it out.
    const auto job = Scheduler::Schedule(Tessera::IntervalScheduler::TimeSpan(0), [this](IScheduler& self) {
        ++runs;
        self.Finish();
    });
    runtime.Step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(job->State(), SchedulerState::Done);
}

TEST_F(SchedulerTest, ATimeoutThatRestartsItselfStillEndsDone) {
    const auto job = Scheduler::DelaySeconds(0, [this](IScheduler& self) {
        ++runs;
        // The restart does not re-arm the job: it still ends Done once the action has returned.
        self.Restart();
    });
    runtime.Step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(job->State(), SchedulerState::Done);
}

TEST_F(SchedulerTest, FinishOnAPausedJobEndsItWithoutARun) {
    const auto job = Scheduler::DelayFrame([this] { ++runs; });
    job->Pause();
    job->Finish();
    // Resuming must not revive a job that was finished while paused.
    job->Resume();
    runtime.Step(2);
    EXPECT_EQ(job->State(), SchedulerState::Done);
    EXPECT_EQ(runs, 0);
    const auto other = Scheduler::DelayFrame(5, [this] { ++runs; });
    // Runs the action at once, without a step, and ends the job, so the second call has nothing
    // left to run.
    other->FinishWithAction();
    other->FinishWithAction();
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, AJobRegisteredByAnActionWaitsForTheNextPass) {
    int inner = 0;
    (void)Scheduler::DelayFrame([&] { (void)Scheduler::DelayFrame([&] { ++inner; }); });
    runtime.Step();
    EXPECT_EQ(inner, 0);
    runtime.Step();
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, ClearDropsEveryJobUnrunAndTheNextRegistrationMakesANewScheduler) {
    const auto job = Scheduler::DelayFrame(2, [this] { ++runs; });
    runtime.Step();
    engine::Object* first = runtime.runtime.Find("Scheduler");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Persistent());
    Scheduler::Clear();
    runtime.Step(3);
    EXPECT_EQ(runs, 0);
    // Clear() leaves the job's state untouched: a kept handle still reads Working although the job
    // will not run again.
    EXPECT_EQ(job->State(), SchedulerState::Working);
    EXPECT_EQ(runtime.runtime.Find("Scheduler"), nullptr);
    (void)Scheduler::DelayFrame([this] { ++runs; });
    runtime.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(runtime.runtime.Find("Scheduler"), nullptr);
}

TEST_F(SchedulerTest, AFailingActionGoesToTheExceptionCallback) {
    std::vector<std::string> failures;
    const auto job = Scheduler::Schedule(0.0f, [this] {
        ++runs;
        throw std::runtime_error("job failed");
    });
    job->SetExceptionCallback([&](const std::exception& e) { failures.push_back(e.what()); });
    runtime.Step(2);
    EXPECT_EQ(failures, (std::vector<std::string>{"job failed", "job failed"}));
    EXPECT_EQ(job->State(), SchedulerState::Working);
    job->SetExceptionCallback({});
    runtime.Step();
    // One logged error after three failures: the first two went to the callback alone, and the log
    // is the fallback once the callback is empty.
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Error).size(), 1u);
    EXPECT_EQ(recorder->Reports().back().CallerName(), "Tessera.SchedulerBase");
}

}  // namespace
