/*
 * Checks an event's callback list: callbacks run in the order added, and can be removed by key,
 * newest first, or by token, even while the event is being raised.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EventTest, RaisesInOrderAndRemovesTheLastOccurrenceOfAKey) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    int listener = 0;
    event.Add(&listener, [&](int v) { calls.push_back("first " + std::to_string(v)); });
    event.Add([&](int v) { calls.push_back("other " + std::to_string(v)); });
    event.Add(&listener, [&](int v) { calls.push_back("second " + std::to_string(v)); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "other 1", "second 1"}));

    calls.clear();
    EXPECT_TRUE(event.RemoveLast(&listener));
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "other 2"}));
    EXPECT_TRUE(event.RemoveLast(&listener));
    EXPECT_FALSE(event.RemoveLast(&listener));
}

TEST(EventTest, RemovesByTokenAndToleratesChangesWhileRaising) {
    engine::Event<> event;
    int runs = 0;
    // Declared ahead of the callback, which captures it by reference and reads the token only when
    // raised.
    engine::Event<>::Token self = 0;
    self = event.Add([&] {
        ++runs;
        event.Remove(self);
        event.Add([&] { runs += 10; });
    });
    event.Raise();
    EXPECT_EQ(runs, 1) << "callbacks added during a raise wait for the next one";
    event.Raise();
    // The first callback has removed itself, so only the one it added runs: 1 + 10.
    EXPECT_EQ(runs, 11);
    EXPECT_FALSE(event.Remove(self));
}

}  // namespace
