// The timer thread: actions run there when due, disposed ones never, pending ones not after destruction.

#include "sdk/storage/ThreadTimerQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

using namespace Tessera;
using std::chrono::milliseconds;

TEST(ThreadTimerQueueTest, RunsADueActionOnItsOwnThread) {
    ThreadTimerQueue queue;
    std::promise<std::thread::id> ran;
    const auto timer = queue.Start(milliseconds(0), [&ran] { ran.set_value(std::this_thread::get_id()); });
    // get() blocks until the action has run, so the ids are compared only once the other one is
    // stored.
    EXPECT_NE(ran.get_future().get(), std::this_thread::get_id());
}

TEST(ThreadTimerQueueTest, ADisposedTimerNeverRunsThoughALaterOneDoes) {
    ThreadTimerQueue queue;
    bool disposedRan = false;
    std::promise<void> laterRan;
    auto disposed = queue.Start(milliseconds(20), [&disposedRan] { disposedRan = true; });
    disposed->Dispose();
    // Due about 20 ms after the disposed timer, so once this has run the first has had its turn.
    // Waiting on the future also orders the read of the plain bool after it.
    const auto later = queue.Start(milliseconds(40), [&laterRan] { laterRan.set_value(); });
    laterRan.get_future().get();
    EXPECT_FALSE(disposedRan);
}

TEST(ThreadTimerQueueTest, AnActionMayDisposeItsOwnTimer) {
    ThreadTimerQueue queue;
    std::promise<void> ran;
    std::unique_ptr<ITimer> timer;
    // The queue may run the action before Start's result is assigned to timer. Waiting on started
    // keeps the action from using a null handle.
    std::promise<void> started;
    timer = queue.Start(milliseconds(0), [&] {
        started.get_future().wait();
        timer->Dispose();
        ran.set_value();
    });
    started.set_value();
    ran.get_future().get();
}

TEST(ThreadTimerQueueTest, DestructionReturnsWithoutRunningPendingActions) {
    bool ran = false;
    // Declared outside the block so that it is still held when the queue is gone. A destructor
    // that waited for the one-hour timer would hang the test.
    std::unique_ptr<ITimer> timer;
    {
        ThreadTimerQueue queue;
        timer = queue.Start(std::chrono::hours(1), [&ran] { ran = true; });
    }
    timer->Dispose();  // the handle outlives its queue safely
    EXPECT_FALSE(ran);
}

}  // namespace
