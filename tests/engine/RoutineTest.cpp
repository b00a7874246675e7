#include "engine/Routine.h"

#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Routine;

struct Host : engine::Component {};

struct RoutineTest : testing::Test {
    testing_support::TestRuntime test;
    Host& host = test.Create("Host").AddComponent<Host>();
    std::vector<std::string> journal;
};

Routine CountFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await engine::NextFrame{};
    }
}

Routine WaitThenMark(float seconds, bool unscaled, int& doneAt, engine::Runtime& runtime) {
    co_await engine::WaitSeconds(seconds, unscaled);
    doneAt = static_cast<int>(runtime.FrameCount());
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstPauseAndThenOnceAFrame) {
    int counter = 0;
    EXPECT_NE(host.StartRoutine(CountFrames(counter, 3)), 0u);
    EXPECT_EQ(counter, 1);
    test.Step();
    EXPECT_EQ(counter, 2);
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
    int doneAt = -1;
    host.StartRoutine(WaitThenMark(GetParam().seconds, GetParam().unscaled, doneAt, test.runtime));
    test.Step(100);
    EXPECT_EQ(doneAt, GetParam().expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(AtThirtyFps, RoutineWaitsSeconds,
                         testing::Values(SecondsCase{1, 1, false, 30}, SecondsCase{2, 1, false, 15},
                                         SecondsCase{2, 1, true, 30}, SecondsCase{1, 0, false, 1},
                                         SecondsCase{0.5f, 1, false, 60}));

TEST_F(RoutineTest, WaitsForAConditionAndForANestedRoutine) {
    bool open = false;
    int inner = 0;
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
    test.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "opened"}));
    EXPECT_EQ(inner, 1);
    test.Step();
    EXPECT_EQ(inner, 2);
    test.Step();
    EXPECT_EQ(journal.back(), "nested done");
}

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
    test.Step(3);
    other.GetObject().SetActive(true);
    test.Step(3);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(deactivated, 2);
    EXPECT_EQ(destroyed, 3);
}

TEST_F(RoutineTest, ManualAdvanceReportsPauseAndEnd) {
    int counter = 0;
    Routine routine = CountFrames(counter, 2);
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
    EXPECT_EQ(inner, 1);
    test.Step();
    EXPECT_EQ(inner, 2);
}

}  // namespace
