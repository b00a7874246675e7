// Registrations (hard, weak, once), the snapshot a dispatch takes, errors of handlers and shared lists.

#include "sdk/storage/EventDispatcher.h"

#include "sdk/storage/MissingReferenceException.h"
#include "sdk_storage/StorageLogCapture.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tessera;
using Dispatcher = EventDispatcher<int>;
using Handler = EventHandler<int>;

// Handlers are registered on a dispatcher of ints, events are dispatched, and the tests compare
// the recorded calls, the registration counts and the dispatching flag. Handlers from Recorder
// append to the fixture's calls, so the order of that list is the order in which they ran. Several
// handlers call back into the same dispatcher, to nest a dispatch or to change the registrations
// while one is running. Dispatcher and record are new for each test.
class EventDispatcherTest : public testing::Test {
protected:
    /// A handler that records its name and the event.
    Handler Recorder(std::string name) {
        // Handler "a" records event 1 as "a1". It captures the fixture, so it must not run after
        // the fixture is gone.
        return MakeEventHandler<int>([this, name](const void*, const int& e) { calls.push_back(name + std::to_string(e)); });
    }

    Dispatcher dispatcher;
    std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, HandlersRunInRegistrationOrderWithTheSender) {
    const void* seen = nullptr;
    const auto a = Recorder("a"), b = Recorder("b");
    dispatcher.AddHandler(a, false);
    dispatcher.AddHandler(b, false);
    dispatcher.AddHandler(MakeEventHandler<int>([&seen](const void* sender, const int&) { seen = sender; }), false);
    int sender = 0;
    dispatcher.Dispatch(&sender, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    EXPECT_EQ(seen, &sender);
    // Without a sender argument the dispatcher passes itself.
    dispatcher.Dispatch(2);
    EXPECT_EQ(seen, &dispatcher);
}

TEST_F(EventDispatcherTest, BindingAgainMovesTheHandlerToTheEndWithTheLastOnceFlag) {
    const auto a = Recorder("a"), b = Recorder("b");
    dispatcher.AddHandler(a, true);
    dispatcher.AddHandler(b, false);
    // Replaces the first registration of a instead of adding one: a now stands behind b, and its
    // once flag goes from true to false, so it runs for both events.
    dispatcher.AddHandler(a, false);
    EXPECT_EQ(dispatcher.HandlersCount(), 2);
    EXPECT_FALSE(dispatcher.ContainsHandler(a, true));
    EXPECT_TRUE(dispatcher.ContainsHandler(a, false));
    EXPECT_TRUE(dispatcher.OnceHandlerIsEmpty());
    dispatcher.Dispatch(1);
    dispatcher.Dispatch(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "a1", "b2", "a2"}));
}

TEST_F(EventDispatcherTest, AOnceHandlerRunsForOneEventEvenWhenItDispatchesAgain) {
    int runs = 0;
    const auto once = MakeEventHandler<int>([&](const void*, const int& e) {
        ++runs;
        // The nested event would reach this handler again if it were still registered. That runs
        // stays at 1 shows that a once registration ends before its handler is called.
        if (e == 1) dispatcher.Dispatch(2);
    });
    dispatcher.AddHandler(once, true);
    EXPECT_TRUE(dispatcher.ContainsHandler(once, true));
    dispatcher.Dispatch(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dispatcher.HandlerIsEmpty());
}

TEST_F(EventDispatcherTest, ADispatchCallsTheSnapshotItTookBeforeTheFirstHandler) {
    const auto late = Recorder("late"), removed = Recorder("removed");
    dispatcher.AddHandler(MakeEventHandler<int>([&](const void*, const int&) {
                              // Both changes are made while event 1 is under way. Its snapshot
                              // holds removed but not late, so "removed1" is the one record it
                              // leaves.
                              dispatcher.AddHandler(late, false);
                              dispatcher.RemoveHandler(removed);
                          }),
                          false);
    dispatcher.AddHandler(removed, false);
    dispatcher.Dispatch(1);
    EXPECT_EQ(calls, std::vector<std::string>{"removed1"});
    // The first handler adds late again during this event. That only moves the existing
    // registration, so late runs once, from the snapshot taken at the start.
    dispatcher.Dispatch(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"removed1", "late2"}));
}

TEST_F(EventDispatcherTest, AWeakRegistrationEndsWithItsTargetAndIsCountedUntilTheNextSweep) {
    auto target = std::make_shared<int>(0);
    // The test keeps its own pointer to the handler, so only the end of the target can end this
    // registration.
    const auto handler = Recorder("weak");
    dispatcher.AddHandler(target, handler, false);
    dispatcher.Dispatch(1);
    target.reset();
    // Counting does not sweep: the dead registration is still included until the next Dispatch
    // drops it.
    EXPECT_EQ(dispatcher.HandlersCount(), 1);
    dispatcher.Dispatch(2);
    EXPECT_EQ(calls, std::vector<std::string>{"weak1"});
    EXPECT_EQ(dispatcher.HandlersCount(), 0);
}

TEST_F(EventDispatcherTest, AWeakRegistrationEndsWhenNobodyElseHoldsTheHandler) {
    const auto target = std::make_shared<int>(0);
    auto handler = Recorder("weak");
    dispatcher.AddHandler(target, handler, false);
    // Drops the last owning pointer while the target lives on. A weak registration does not keep
    // its handler alive.
    handler.reset();
    dispatcher.RemoveNotAlivedReferences();
    EXPECT_EQ(dispatcher.HandlersCount(), 0);
}

TEST_F(EventDispatcherTest, AWeakRegistrationOnAnEngineObjectEndsWithItsDestruction) {
    testing_support::TestRuntime test;
    engine::Object& owner = test.Create("Owner");
    const auto handler = Recorder("engine");
    dispatcher.AddHandler(owner, handler, false);
    dispatcher.Dispatch(1);
    // No shared pointer is released here; the registration has to notice that the engine object
    // itself was destroyed.
    test.runtime.DestroyImmediate(owner);
    dispatcher.Dispatch(2);
    EXPECT_EQ(calls, std::vector<std::string>{"engine1"});
}

TEST_F(EventDispatcherTest, ANullHandlerIsAcceptedDroppedByTheNextSweepAndNeverFound) {
    dispatcher.AddHandler(nullptr, false);
    EXPECT_EQ(dispatcher.HandlersCount(), 1);
    // Not found even though it is counted at this moment.
    EXPECT_FALSE(dispatcher.ContainsHandler(nullptr, false));
    dispatcher.Dispatch(1);
    EXPECT_EQ(dispatcher.HandlersCount(), 0);
}

TEST_F(EventDispatcherTest, AMissingReferenceIsLoggedAndTheDispatchGoesOn) {
    StorageLogCapture log;
    // This one exception type is taken as a handler whose owner is gone: its message is logged at
    // Debug level and the next handler still runs.
    dispatcher.AddHandler(MakeEventHandler<int>([](const void*, const int&) { throw MissingReferenceException("Owner was destroyed"); }), false);
    dispatcher.AddHandler(Recorder("after"), false);
    dispatcher.Dispatch(1);
    EXPECT_EQ(calls, std::vector<std::string>{"after1"});
    const auto lines = log.Lines();
    // Stops the test on a wrong count, since lines[0] would be out of range on an empty list.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, StorageLogLevel::Debug);
    EXPECT_EQ(lines[0].text, "Owner was destroyed");
}

TEST_F(EventDispatcherTest, AnyOtherErrorStopsTheDispatchAndTheDepthReturnsToZero) {
    std::optional<bool> dispatchingInside;
    // Event 1 dispatches event 2, whose handler throws. The error leaves both levels, so each must
    // undo its own part of the depth, and after is reached in neither of them.
    dispatcher.AddHandler(MakeEventHandler<int>([&](const void*, const int& e) {
                              if (e == 1) dispatcher.Dispatch(2);
                              else throw std::runtime_error("handler failed");
                          }),
                          false);
    dispatcher.AddHandler(Recorder("after"), false);
    EXPECT_THROW(dispatcher.Dispatch(1), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(dispatcher.IsDispatching());

    dispatcher.RemoveAllHandlers();
    // The optional tells a handler that never ran (empty) from one that saw no dispatch under way
    // (false).
    dispatcher.AddHandler(MakeEventHandler<int>([&](const void*, const int&) { dispatchingInside = dispatcher.IsDispatching(); }), false);
    dispatcher.Dispatch(3);
    EXPECT_EQ(dispatchingInside, true);
}

TEST_F(EventDispatcherTest, AnOuterDispatchThatCatchesANestedErrorIsStillDispatching) {
    std::optional<bool> afterCatch;
    dispatcher.AddHandler(MakeEventHandler<int>([&](const void*, const int& e) {
                              if (e != 1) throw std::runtime_error("nested failure");
                              try {
                                  dispatcher.Dispatch(2);
                              } catch (const std::runtime_error&) {
                                  // The nested level has already ended by error, but the outer one
                                  // is still open, so the flag must not have been cleared
                                  // outright.
                                  afterCatch = dispatcher.IsDispatching();
                              }
                          }),
                          false);
    dispatcher.Dispatch(1);
    EXPECT_EQ(afterCatch, true);
    EXPECT_FALSE(dispatcher.IsDispatching());
}

TEST_F(EventDispatcherTest, DispatchersThatShareAListShareTheRegistrationsButNotTheDepth) {
    // The copy uses the same list of registrations. It is held by pointer so that the test can
    // destroy it at a chosen moment.
    auto shared = std::make_unique<Dispatcher>(dispatcher);
    shared->AddHandler(Recorder("a"), false);
    EXPECT_FALSE(dispatcher.HandlerIsEmpty());
    std::optional<bool> otherDispatching;
    dispatcher.AddHandler(MakeEventHandler<int>([&](const void*, const int&) { otherDispatching = shared->IsDispatching(); }), false);
    dispatcher.Dispatch(1);
    EXPECT_EQ(otherDispatching, false);
    // Destroying one dispatcher empties the shared list, including the handler that was added
    // through the other one.
    shared.reset();
    EXPECT_TRUE(dispatcher.HandlerIsEmpty());
}

}  // namespace
