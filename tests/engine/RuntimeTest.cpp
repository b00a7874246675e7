/*
 * Drives a runtime frame by frame and checks which life cycle steps components receive and in what
 * order, along with time keeping, destruction, load hooks and pause notices. Most tests attach
 * recorders that append to one journal held by the fixture, advance the runtime with Step, and
 * compare the journal with the exact sequence expected. Clearing the journal between frames
 * isolates the steps of a single frame. The timing tests read the runtime's own totals instead,
 * and one of them runs a second runtime on a clock that counts its reads.
 */
#include "engine/Runtime.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Object;

/// Records every step it gets into a shared journal, prefixed with its label.
class StepRecorder : public engine::Component {
public:
    StepRecorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

protected:
    void SetUp() override { Note("setup"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* step) { journal_.push_back(label_ + ":" + step); }
    // A reference, so that several recorders write into one list and the order between objects can
    // be checked. The list must live longer than the component.
    std::vector<std::string>& journal_;
    std::string label_;
};

struct RuntimeTest : testing::Test {
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still records
    // Members are destroyed in reverse order of declaration, so this has to stay below the
    // journal.
    testing_support::TestRuntime test;
};

using Journal = std::vector<std::string>;

TEST_F(RuntimeTest, AddComponentSetsUpAtOnceAndStartsBeforeTheFirstStep) {
    Object& object = test.Create("Object");
    object.AddComponent<StepRecorder>(journal, "a");
    // Set up and enable have run by the time AddComponent returns; only start waits for a step.
    EXPECT_EQ(journal, (Journal{"a:setup", "a:enable"}));
    test.Step();
    EXPECT_EQ(journal, (Journal{"a:setup", "a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(RuntimeTest, LateStepsRunAfterEveryPerFrameStep) {
    test.Create("A").AddComponent<StepRecorder>(journal, "a");
    test.Create("B").AddComponent<StepRecorder>(journal, "b");
    test.Step();
    // Drops the one-time setup, enable and start entries, leaving the next step to show an
    // ordinary frame.
    journal.clear();
    test.Step();
    // Stepping object by object would give a:update, a:late, b:update, b:late instead.
    EXPECT_EQ(journal, (Journal{"a:update", "b:update", "a:late", "b:late"}));
}

TEST_F(RuntimeTest, InactiveSubtreesGetNoStepsAndSetUpWaitsForActivation) {
    Object& parent = test.Create("Parent");
    // Switched off before the child exists, so the component is added to a subtree that is already
    // inactive.
    parent.SetActive(false);
    Object& child = parent.CreateChild("Child");
    child.AddComponent<StepRecorder>(journal, "c");
    test.Step(2);
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    // Activation runs both steps before SetActive returns; no frame has passed since.
    EXPECT_EQ(journal, (Journal{"c:setup", "c:enable"}));
    test.Step();
    parent.SetActive(false);
    // This frame must leave no update or late entry after c:disable.
    test.Step();
    EXPECT_EQ(journal, (Journal{"c:setup", "c:enable", "c:start", "c:update", "c:late", "c:disable"}));
}

TEST_F(RuntimeTest, DisabledComponentsAreSetUpButNotStepped) {
    Object& object = test.Create("Object");
    // Inactive while the component is added and disabled. On an active object AddComponent would
    // already have recorded a:enable.
    object.SetActive(false);
    auto& recorder = object.AddComponent<StepRecorder>(journal, "a");
    recorder.SetEnabled(false);
    object.SetActive(true);
    test.Step();
    // Activating the object sets up even a disabled component, but enable and start are held back
    // until SetEnabled(true).
    EXPECT_EQ(journal, (Journal{"a:setup"}));
    recorder.SetEnabled(true);
    test.Step();
    EXPECT_EQ(journal, (Journal{"a:setup", "a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(RuntimeTest, DestroyIsCarriedOutAtTheEndOfTheFrame) {
    Object& root = test.Create("Root");
    Object& doomed = root.CreateChild("Doomed");
    // Added before the outer recorder on purpose: updates then run inner first, while the teardown
    // runs outer first.
    doomed.CreateChild("Inner").AddComponent<StepRecorder>(journal, "inner");
    doomed.AddComponent<StepRecorder>(journal, "outer");
    test.Step();
    journal.clear();

    // Only queues the object. Lookups by path and by name still find it, and it takes part in one
    // more full frame before it goes.
    test.runtime.Destroy(doomed);
    EXPECT_EQ(root.Find("Doomed/Inner")->Name(), "Inner") << "still found during the frame";
    EXPECT_NE(test.runtime.Find("Doomed"), nullptr);
    test.Step();
    // Teardown walks from parent to child and finishes each component, disable then destroy,
    // before it moves to the next.
    EXPECT_EQ(journal, (Journal{"inner:update", "outer:update", "inner:late", "outer:late", "outer:disable",
                                "outer:destroy", "inner:disable", "inner:destroy"}));
    EXPECT_EQ(root.Find("Doomed"), nullptr);
    EXPECT_EQ(test.runtime.Find("Doomed"), nullptr);
}

TEST_F(RuntimeTest, DestroyImmediateAndComponentDestroy) {
    Object& object = test.Create("Object");
    auto& recorder = object.AddComponent<StepRecorder>(journal, "a");
    EXPECT_FALSE(recorder.IsDestroyQueued());
    // Queues the component alone; its object stays alive and can still be searched after the step.
    test.runtime.Destroy(recorder);
    EXPECT_EQ(object.GetComponent<StepRecorder>(), &recorder);
    EXPECT_TRUE(recorder.IsDestroyQueued()) << "still on its object, already counted as gone";
    test.Step();
    EXPECT_EQ(object.GetComponent<StepRecorder>(), nullptr);

    Object& other = test.Create("Other");
    engine::Ref<Object> ref(other);
    test.runtime.DestroyImmediate(other);
    // No step is needed here: the reference reports the destruction as soon as DestroyImmediate
    // returns.
    EXPECT_TRUE(ref.Destroyed());
}

TEST_F(RuntimeTest, CreationBatchSetsUpAfterTheWholeTreeIsBuilt) {
    {
        // Holds back setup until the batch is destroyed at the closing brace, which is why "built"
        // is the first entry.
        engine::Runtime::CreationBatch batch(test.runtime);
        Object& root = test.Create("Root");
        root.AddComponent<StepRecorder>(journal, "root");
        Object& child = root.CreateChild("Child");
        // Still inactive when the batch ends, so the child's recorder is not set up and adds
        // nothing to the journal.
        child.SetActive(false);
        child.AddComponent<StepRecorder>(journal, "child");
        journal.push_back("built");
    }
    EXPECT_EQ(journal, (Journal{"built", "root:setup", "root:enable"}));
}

struct Thrower : engine::Component {
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the total shows that the component is called again in the
        // next frame after failing.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(RuntimeTest, AnExceptionFromAComponentIsLoggedAndTheLoopGoesOn) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto& thrower = test.Create("Root").CreateChild("Bad").AddComponent<Thrower>();
    // Created after the thrower, so its updates would be lost if an exception ended the frame's
    // pass over the components.
    test.Create("Good").AddComponent<StepRecorder>(journal, "good");
    test.Step(2);
    // Reset ahead of the checks, because the sink refers to the local `lines` and a failing ASSERT
    // returns from the test at once.
    engine::SetLogSink({});
    EXPECT_EQ(thrower.updates, 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good:update"), 2);
    ASSERT_FALSE(lines.empty());
    // The line is made of the object's path from its root, the step that failed and the
    // exception's text.
    EXPECT_EQ(lines[0], "Root/Bad: update: boom");
}

TEST_F(RuntimeTest, TimeFollowsTheClockAndTheTimeScale) {
    // Thirty steps make one second, so each step lasts 1/30 s.
    test.Step(30);
    EXPECT_NEAR(test.runtime.Time(), 1.0, 1e-9);
    EXPECT_EQ(test.runtime.FrameCount(), 30);
    test.runtime.SetTimeScale(2);
    // Fifteen steps add 0.5 s of unscaled time, and twice that, 1.0 s, of scaled time. The totals
    // become 1.5 and 2.0.
    test.Step(15);
    EXPECT_NEAR(test.runtime.Time(), 2.0, 1e-6);
    EXPECT_NEAR(test.runtime.UnscaledTime(), 1.5, 1e-6);
    EXPECT_NEAR(test.runtime.DeltaTime(), 2.0f / 30, 1e-6f);

    test.clock.Advance(10);  // a long stall is clamped
    test.Step();
    EXPECT_NEAR(test.runtime.UnscaledDeltaTime(), engine::Runtime::MaxFrameDelta, 1e-6);
}

/// A clock that counts how often the frame asks it for the time.
class ReadCountingClock final : public engine::Clock {
public:
    double Now() const override { return ++reads, now; }
    // Moves the time on by the whole interval without sleeping, and counts as a read just as Now
    // does.
    double WaitForNextFrame(double interval) override { return ++reads, now += interval; }
    // Mutable because Now is const and still has to count.
    mutable int reads = 0;
    double now = 0;
};

TEST_F(RuntimeTest, EachFrameReadsTheClockOnceAndTakesItsTime) {
    ReadCountingClock clock;
    // Separate from the fixture's runtime, which stays idle. The clock is declared first so that
    // it outlives this runtime.
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    runtime.CreateObject("Object");
    // Taken after construction and object creation, so that reads made there are not charged to
    // the frames.
    const int before = clock.reads;
    runtime.Step(10);
    EXPECT_EQ(clock.reads - before, 10);
    EXPECT_NEAR(runtime.UnscaledTime(), 10.0 / 30, 1e-9);
    EXPECT_NEAR(runtime.UnscaledDeltaTime(), 1.0f / 30, 1e-6f);
}

TEST_F(RuntimeTest, PhasesAreTimedOnlyWhenAsked) {
    test.Create("Object").AddComponent<StepRecorder>(journal, "a");
    test.Step(3);
    for (int phase = 0; phase < engine::FramePhaseCount; ++phase)
        EXPECT_EQ(test.runtime.PhaseSeconds(static_cast<engine::FramePhase>(phase)), 0) << phase;

    test.runtime.SetPhaseTiming(true);
    test.Step(3);
    const double update = test.runtime.PhaseSeconds(engine::FramePhase::Update);
    EXPECT_GT(update, 0);
    // Stops the counting but keeps the total, so the later comparison can demand exact equality.
    test.runtime.SetPhaseTiming(false);
    test.Step(3);
    EXPECT_EQ(test.runtime.PhaseSeconds(engine::FramePhase::Update), update) << "the totals stay";
}

/// Spends processor time on the stepping thread, then as much on a thread of its own that it waits for.
class SharedWork : public engine::Component {
public:
    static constexpr double Seconds = 0.004;

protected:
    // Costs this thread at least 0.004 s of processor time, then blocks in join while the helper
    // uses as much again.
    void Update() override {
        Spin();
        std::thread helper(Spin);
        helper.join();
    }

private:
    static void Spin() {
        // Measures the processor time of whichever thread calls it, so time spent waiting for a
        // core does not shorten the work.
        const double until = engine::ThreadProcessorSeconds() + Seconds;
        while (engine::ThreadProcessorSeconds() < until) {
        }
    }
};

TEST_F(RuntimeTest, ProcessorTimedPhasesCountTheSteppingThreadsWorkAlone) {
    test.Create("Object").AddComponent<SharedWork>();
    test.runtime.SetPhaseTiming(true, engine::Runtime::PhaseClock::ThreadProcessor);
    test.Step();
    const double update = test.runtime.PhaseSeconds(engine::FramePhase::Update);
    EXPECT_GE(update, SharedWork::Seconds);
    // Had the helper's 0.004 s been counted as well, the total would reach 0.008 s.
    EXPECT_LT(update, 2 * SharedWork::Seconds) << "the helper's time and the wait for it are left out";

    test.runtime.SetPhaseTiming(true);
    test.Step();
    // The earlier total is subtracted to weigh this step alone: at least 0.004 s of its own work
    // plus 0.004 s of waiting.
    EXPECT_GE(test.runtime.PhaseSeconds(engine::FramePhase::Update) - update, 2 * SharedWork::Seconds)
        << "the wall clock counts the wait too";
}

TEST_F(RuntimeTest, LoadHooksRunOnceBeforeTheFirstStart) {
    test.Create("Object").AddComponent<StepRecorder>(journal, "a");
    test.runtime.AddLoadHook([&] { journal.push_back("hook"); });
    test.Step(2);
    // Entries 0 and 1 are the recorder's setup and enable, made when it was added. The hook was
    // registered later, yet runs before start.
    EXPECT_EQ(journal[2], "hook");
    EXPECT_EQ(journal[3], "a:start");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hook"), 1);
}

TEST_F(RuntimeTest, UnloadSceneKeepsPersistentRoots) {
    Object& kept = test.Create("Kept");
    // Called on a child, yet it is the whole root above it that survives the unload.
    test.runtime.DontDestroyOnLoad(kept.CreateChild("Inner"));
    test.Create("Scene");
    test.runtime.UnloadScene();
    test.Step();
    ASSERT_EQ(test.runtime.Roots().size(), 1u);
    EXPECT_EQ(test.runtime.Roots()[0], &kept);
}

struct PauseListener : engine::Component {
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

TEST_F(RuntimeTest, PauseNotificationsReachActiveObjects) {
    auto& active = test.Create("Active").AddComponent<PauseListener>();
    Object& hidden = test.Create("Hidden");
    auto& inactive = hidden.AddComponent<PauseListener>();
    // Deactivated after the listener was added, so the listener has been set up and is skipped
    // only because its object is inactive.
    hidden.SetActive(false);
    test.runtime.NotifyApplicationPause(true);
    test.runtime.NotifyApplicationPause(false);
    // No step was taken, so the notices are delivered within the NotifyApplicationPause calls, in
    // order.
    EXPECT_EQ(active.pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(inactive.pauses.empty());
}

}  // namespace
