// Loads on worker threads: the value reaches the main thread, an exception too, and the waiting for
// every running load ends only once each has its value.
#include "engine/AsyncLoad.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(AsyncLoadTest, TheValueOrTheExceptionOfTheWorkReachesTheHandle) {
    const auto text = engine::StartAsyncLoad([] { return std::string("loaded"); });
    EXPECT_EQ(text.Get(), "loaded");
    EXPECT_TRUE(text.IsDone());

    // The explicit int return type is needed, since a body that only throws would deduce void.
    // Wait returns normally although the work failed; the exception comes out at Get.
    const auto failing = engine::StartAsyncLoad([]() -> int { throw std::runtime_error("broken"); });
    failing.Wait();
    EXPECT_TRUE(failing.IsDone());
    EXPECT_THROW(failing.Get(), std::runtime_error);
}

TEST(AsyncLoadTest, WaitingForAllEndsOnceEveryRunningLoadHasItsValue) {
    std::promise<void> release;
    // Each worker blocks on its own copy of this shared future, so the four loads stay running
    // until set_value and the count of 4 is exact. The checks before the release are EXPECT: an
    // early return would destroy the loads first, and they would wait for workers that are still
    // blocked.
    const std::shared_future<void> released = release.get_future().share();
    std::vector<engine::AsyncLoad<int>> loads;
    for (int i = 0; i < 4; ++i)
        loads.push_back(engine::StartAsyncLoad([released, i] {
            released.wait();
            return i;
        }));
    EXPECT_EQ(engine::AsyncLoads::Running(), 4);
    EXPECT_FALSE(loads.front().IsDone());
    release.set_value();
    engine::AsyncLoads::WaitForAll();
    EXPECT_EQ(engine::AsyncLoads::Running(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(loads[i].IsDone()) << i;
        EXPECT_EQ(loads[i].Get(), i);
    }
}

TEST(AsyncLoadTest, TheLastHandleOfARunningLoadWaitsForItsWorker) {
    // Declared outside the block, so that it outlives the worker that writes to it by reference.
    std::atomic<bool> finished{false};
    {
        const auto load = engine::StartAsyncLoad([&finished] {
            std::this_thread::yield();
            finished = true;
            return 0;
        });
    }
    EXPECT_TRUE(finished) << "the work may use what the caller holds until the handle goes";
}

}  // namespace
