// The test's timer queue: due order, timers started by actions, disposal.

#include "sdk/storage/ManualTimerQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tessera;
using std::chrono::milliseconds;

TEST(ManualTimerQueueTest, RunsDueActionsInDueOrderWithinOneAdvance) {
    ManualTimerQueue queue;
    std::vector<std::string> ran;
    std::unique_ptr<ITimer> chained;
    const auto late = queue.Start(milliseconds(30), [&] { ran.push_back("late"); });
    const auto early = queue.Start(milliseconds(10), [&] {
        ran.push_back("early");
        chained = queue.Start(milliseconds(5), [&] { ran.push_back("chained"); });
    });
    const auto tie = queue.Start(milliseconds(30), [&] { ran.push_back("tie"); });
    queue.Advance(milliseconds(29));
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "chained"}));
    queue.Advance(milliseconds(1));
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "chained", "late", "tie"}));
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(ManualTimerQueueTest, DisposedAndDestroyedTimersNeverRun) {
    ManualTimerQueue queue;
    int runs = 0;
    auto disposed = queue.Start(milliseconds(1), [&runs] { ++runs; });
    disposed->Dispose();
    queue.Start(milliseconds(1), [&runs] { ++runs; }).reset();
    EXPECT_EQ(queue.PendingCount(), 0u);
    queue.Advance(milliseconds(10));
    EXPECT_EQ(runs, 0);
}

}  // namespace
