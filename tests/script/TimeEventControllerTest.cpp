/*
 * Checks the scheduler that runs timed events inside the runtime's frame. A test requests events,
 * steps the runtime and compares the names collected in a shared list with the expected order. In
 * a frame the scheduler takes the due events as a pass, runs them by priority and then starts
 * another pass for events requested meanwhile, up to a fixed limit. Its clock follows the
 * animation time scale, while the pause of a single owner is measured in real time. Several tests
 * turn on the difference between events already taken into the pass and those still queued.
 */
#include "script/TimeEventController.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "script/DeleteCondition.h"
#include "script/TimeEvent.h"
#include "shell/TimeUtil.h"

#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Runs its action in its per-frame step, before the scheduler's step of the same frame.
class UpdateAction : public engine::Component {
public:
    // Runs once: it is emptied before the call, so an action may install a follow-up for the next
    // frame.
    std::function<void()> action;

protected:
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

struct TimeEventControllerTest : testing::Test {
    // The time scale is global state, so it is reset on both sides of a test.
    void SetUp() override { TimeUtil::Reset(); }
    void TearDown() override {
        TimeUtil::Reset();
        // Some tests install a sink that captures their local variables; it must be gone before
        // another test logs.
        engine::SetLogSink({});
    }

    // Declared before the controller reference, whose initializer already needs the runtime.
    testing_support::TestRuntime test;
    TimeEventController& controller = test.runtime.Service<TimeEventController>();
    std::vector<std::string> ran;

    // Builds an event that records its name but does not request it. The name is captured by value
    // because the event runs after this call has returned.
    std::shared_ptr<TimeEvent> Logging(std::string name, engine::Object* owner = nullptr) {
        auto event = std::make_shared<TimeEvent>(owner);
        event->SetEvent([this, name] { ran.push_back(name); });
        return event;
    }
    // Returns the requested event so that a test can still add tags, a trigger or another action.
    // That works because nothing runs before the next step.
    std::shared_ptr<TimeEvent> Request(std::string name, uint32_t priority = TimeEvent::DefaultPriority,
                                       float delay = 0, engine::Object* owner = nullptr) {
        auto event = Logging(std::move(name), owner);
        event->SetPriority(priority).SetDelay(delay);
        controller.Request(event);
        return event;
    }
};

TEST_F(TimeEventControllerTest, GetInstanceIsTheSchedulerOfTheCurrentRuntime) {
    EXPECT_EQ(TimeEventController::getInstance(), &controller);
}

TEST_F(TimeEventControllerTest, DueEventsRunHighestPriorityFirstAndEqualOnesInRequestOrder) {
    Request("a", 100);
    Request("b", 200);
    Request("c", 100);
    Request("d", 200);
    EXPECT_THAT(ran, IsEmpty());  // requesting runs nothing at once
    test.Step();
    EXPECT_THAT(ran, ElementsAre("b", "d", "a", "c"));
}

TEST_F(TimeEventControllerTest, AnEventRunsInTheFirstFrameWhoseClockHasReachedItsDelay) {
    Request("late", 100, 0.25f);
    test.Step(8);  // clock 7/30 at the eighth step
    EXPECT_THAT(ran, IsEmpty());
    // The ninth pass sees 8/30 = 0.267 and runs the event. The clock moves on after the pass, so
    // it reads 9/30 once the step is over.
    test.Step();
    EXPECT_THAT(ran, ElementsAre("late"));
    EXPECT_NEAR(controller.AnimationTime(), 9.0f / 30, 1e-5);
}

TEST_F(TimeEventControllerTest, TheClockFollowsTheAnimationTimeScale) {
    TimeUtil::SetAnimationTimeScale(2);
    Request("late", 100, 0.25f);
    // At double speed the fourth pass sees 6/30 = 0.2, still short of 0.25; the fifth sees 8/30.
    test.Step(4);
    EXPECT_THAT(ran, IsEmpty());
    test.Step();
    EXPECT_THAT(ran, ElementsAre("late"));
}

TEST_F(TimeEventControllerTest, AnEventRequestedWithoutDelayByAnEventRunsInTheNextPassOfTheSameFrame) {
    Request("first", 100)->SetEvent([this] {
        ran.push_back("first");
        auto chained = Logging("chained");
        // The high priority does not move it ahead of "second", because priority orders events
        // only within one pass.
        chained->SetPriority(1000);
        controller.Request(chained);
    });
    Request("second", 50);
    test.Step();
    EXPECT_THAT(ran, ElementsAre("first", "second", "chained"));
}

TEST_F(TimeEventControllerTest, ARequestBeforeTheSchedulerStepRunsThatFrameAndOneAfterItTheNextFrame) {
    auto& early = test.Create("Early").AddComponent<UpdateAction>();
    early.action = [this] { Request("from update"); };
    bool requested = false;
    // The late phase comes after the scheduler's step, so this request has to wait for the next
    // frame. The flag keeps the hook from requesting again in later frames.
    test.runtime.AddPhaseHook(engine::FramePhase::Late, [&] {
        if (!std::exchange(requested, true)) Request("from late");
    });
    test.Step();
    EXPECT_THAT(ran, ElementsAre("from update"));
    test.Step();
    EXPECT_THAT(ran, ElementsAre("from update", "from late"));
}

TEST_F(TimeEventControllerTest, ACancelFromAPlayActionSparesThePassAndRemovesQueuedEvents) {
    Request("canceller", 200)->SetEvent([this] {
        ran.push_back("canceller");
        // Reaches only the queue: "in pass" has the same tag but was already taken for this frame.
        controller.RequestCancel(DeleteCondition(GameEventTag::Damage));
    });
    Request("in pass", 100)->AddTag(GameEventTag::Damage);
    Request("queued", 100, 0.1f)->AddTag(GameEventTag::Damage);
    test.Step(10);
    EXPECT_THAT(ran, ElementsAre("canceller", "in pass"));
}

TEST_F(TimeEventControllerTest, ARunningEventsDeleteConditionsDropMatchingEventsOfThePassAndTheQueue) {
    engine::Object& owner = test.Create("Owner");
    engine::Object& other = test.Create("Other");
    // Unlike RequestCancel, conditions carried by a running event also reach the rest of its pass.
    // An event must have both tags to match, in whichever order they were added.
    Request("finish", 300, 0, &owner)->SetDeleteCondition(DeleteCondition(GameEventTag::Player).And(GameEventTag::Damage));
    // Matches too, but its priority of 400 lets it run before "finish" at 300 can drop it.
    Request("before", 400)->AddTag(GameEventTag::Player).AddTag(GameEventTag::Damage);
    Request("same pass", 100)->AddTag(GameEventTag::Damage).AddTag(GameEventTag::Player);
    Request("one tag only", 100)->AddTag(GameEventTag::Damage);
    Request("queued", 100, 0.1f)->AddTag(GameEventTag::Player).AddTag(GameEventTag::Damage);
    Request("checked own", 100, 0.1f, &owner)
        ->AddTag(GameEventTag::Player).AddTag(GameEventTag::Damage).AddTag(GameEventTag::OBJECT_CHECK);
    // The tags match, yet OBJECT_CHECK limits deletion to events of the same owner, so this one
    // survives and "checked own" does not.
    Request("checked other", 100, 0.1f, &other)
        ->AddTag(GameEventTag::Player).AddTag(GameEventTag::Damage).AddTag(GameEventTag::OBJECT_CHECK);
    test.Step(10);
    EXPECT_THAT(ran, ElementsAre("before", "finish", "one tag only", "checked other"));
}

TEST_F(TimeEventControllerTest, RequestCancelRemovesOnlyEventsCarryingEveryTag) {
    Request("both", 100, 0.1f)->AddTag(GameEventTag::Attack).AddTag(GameEventTag::Finish);
    Request("attack", 100, 0.1f)->AddTag(GameEventTag::Attack);
    // An extra tag does not make up for a missing one: without Attack this event stays.
    Request("finish", 100, 0.1f)->AddTag(GameEventTag::Finish).AddTag(GameEventTag::Bullet);
    controller.RequestCancel(DeleteCondition(GameEventTag::Finish).And(GameEventTag::Attack));
    test.Step(10);
    EXPECT_THAT(ran, ElementsAre("attack", "finish"));
}

TEST_F(TimeEventControllerTest, RequestCancelSparesObjectCheckedEventsWhileTheirOwnerLives) {
    engine::Object& owner = test.Create("Owner");
    Request("checked", 100, 0.1f, &owner)->AddTag(GameEventTag::Damage).AddTag(GameEventTag::OBJECT_CHECK);
    // A direct cancel carries no owner, so it cannot match the living owner of an object-checked
    // event.
    controller.RequestCancel(DeleteCondition(GameEventTag::Damage));
    test.Step(10);
    EXPECT_THAT(ran, ElementsAre("checked"));
}

TEST_F(TimeEventControllerTest, EventsOfADestroyedOwnerOrPlayerNeverRun) {
    engine::Object& owner = test.Create("Owner");
    engine::Object& playerObject = test.Create("Player");
    auto& player = playerObject.AddComponent<UpdateAction>();
    Request("owned", 100, 0.1f, &owner);
    Request("scripted", 100, 0.1f)->SetTvActionScript(player);
    Request("free", 100, 0.1f);
    test.runtime.DestroyImmediate(owner);
    // Destroys the player component alone; its object stays, and the event is dropped all the
    // same.
    test.runtime.DestroyImmediate(player);
    test.Step(10);
    EXPECT_THAT(ran, ElementsAre("free"));
}

// The owner is still alive when the pass is gathered, so its existence has to be checked again at
// each event's turn.
TEST_F(TimeEventControllerTest, AnOwnerDestroyedByAnEarlierEventOfThePassDropsItsLaterEvents) {
    engine::Object& owner = test.Create("Owner");
    Request("destroyer", 200)->SetEvent([&] {
        ran.push_back("destroyer");
        test.runtime.DestroyImmediate(owner);
    });
    Request("owned", 100, 0, &owner);
    Request("free", 100);
    test.Step();
    EXPECT_THAT(ran, ElementsAre("destroyer", "free"));
}

TEST_F(TimeEventControllerTest, AFailingEventIsLoggedOnceAndTheOthersStillRun) {
    std::vector<std::string> errors;
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    Request("thrower", 200)->SetEvent([] { throw std::runtime_error("boom"); });
    Request("after", 100);
    // Three frames with a single error show that a throwing event is spent and not tried again.
    test.Step(3);
    EXPECT_THAT(ran, ElementsAre("after"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("boom"));
}

TEST_F(TimeEventControllerTest, WhilePausedNothingRunsAndTheClockStandsStill) {
    Request("late", 100, 0.25f);
    test.Step(3);
    const float before = controller.AnimationTime();
    controller.SetPause(true);
    test.Step(30);
    EXPECT_FLOAT_EQ(controller.AnimationTime(), before);
    EXPECT_THAT(ran, IsEmpty());
    controller.SetPause(false);
    // Three steps ran before the pause, so these five passes see 3/30 to 7/30 = 0.233. The sixth
    // sees 8/30 and passes 0.25, which makes nine running steps, as without a pause.
    test.Step(5);
    EXPECT_THAT(ran, IsEmpty());  // the delay stretched by the pause
    test.Step();
    EXPECT_THAT(ran, ElementsAre("late"));
}

TEST_F(TimeEventControllerTest, PauseObjectPausesOnlyTheOwnersQueuedEvents) {
    engine::Object& owner = test.Create("Owner");
    Request("paused", 100, 0, &owner);
    // Marks the events queued at this moment. The owner itself is not paused, so its next request
    // runs normally.
    controller.PauseObject(true, &owner);
    Request("requested later", 100, 0, &owner);
    Request("other owner");
    test.Step(5);
    EXPECT_THAT(ran, ElementsAre("requested later", "other owner"));
}

TEST_F(TimeEventControllerTest, ResumingAnObjectDelaysItsEventsByTheRealLengthOfThePause) {
    engine::Object& owner = test.Create("Owner");
    test.Step();  // the runtime's real time starts with its first frame
    auto paused = Request("paused", 100, 0, &owner);
    const float requestedAt = controller.AnimationTime();
    controller.PauseObject(true, &owner);
    test.clock.Advance(0.95);  // real time only; the scheduler clock does not move
    controller.PauseObject(false, &owner);
    EXPECT_NEAR(paused->PlayTime(), requestedAt + 0.95f, 1e-4);
    // The event was requested at 1/30 and is now due at about 0.983. The 28 passes end at 28/30 =
    // 0.933; the pass at 30/30 is the first to reach it.
    test.Step(28);
    EXPECT_THAT(ran, IsEmpty());
    test.Step(2);
    EXPECT_THAT(ran, ElementsAre("paused"));
}

// The second request of the same event object adds no second run.
TEST_F(TimeEventControllerTest, AnEventRequestedTwiceRunsOnce) {
    auto event = Request("twice");
    controller.Request(event);
    test.Step(3);
    EXPECT_THAT(ran, ElementsAre("twice"));
}

// Running an event uses up its action, so a repeat needs a new TimeEvent.
TEST_F(TimeEventControllerTest, ASpentEventRequestedAgainRunsNothing) {
    auto event = Request("once");
    test.Step();
    controller.Request(event);
    test.Step(3);
    EXPECT_THAT(ran, ElementsAre("once"));
    EXPECT_EQ(event->Play(), nullptr);
}

TEST_F(TimeEventControllerTest, ATriggerHoldsADueEventUntilItHolds) {
    bool open = false;
    int polls = 0;
    Request("gated", 100, 0.1f)->SetTrigger([&] {
        ++polls;
        return open;
    });
    // These passes see 0, 1/30 and 2/30, all below the delay of 0.1.
    test.Step(3);
    EXPECT_EQ(polls, 0);  // not polled before the delay has passed
    test.Step(3);
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_GT(polls, 0);
    open = true;
    test.Step();
    EXPECT_THAT(ran, ElementsAre("gated"));
}

// ClearAll goes further than RequestCancel: it also drops events already taken into the running
// pass.
TEST_F(TimeEventControllerTest, ClearAllFromAPlayActionForgetsThePassAndTheQueue) {
    Request("clearer", 200)->SetEvent([this] {
        ran.push_back("clearer");
        controller.ClearAll();
    });
    Request("in pass", 100);
    Request("queued", 100, 0.1f);
    test.Step(10);
    EXPECT_THAT(ran, ElementsAre("clearer"));
}

TEST_F(TimeEventControllerTest, AnEventThatRequestsItselfForeverCannotHangTheFrame) {
    std::vector<std::string> warnings;
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    int runs = 0;
    std::function<void()> again = [&] {
        // Each pass runs exactly one event here, so the number of runs equals the number of
        // passes.
        ++runs;
        auto next = std::make_shared<TimeEvent>();
        next->SetEvent(again);
        controller.Request(next);
    };
    auto first = std::make_shared<TimeEvent>();
    first->SetEvent(again);
    controller.Request(first);
    test.Step();
    // The limit ends the frame with one warning instead of looping without end.
    EXPECT_EQ(runs, TimeEventController::MaxPassesPerFrame);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
