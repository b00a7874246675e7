/*
 * Exercises the task pool with real threads: tasks go in through Post or ForEach and the results
 * are read once Wait, ForEach or the destructor has returned. The size-parameterised tests include
 * a pool with no threads of its own, where the waiting caller has to run the tasks itself. The
 * remaining tests check that tasks overlap, how failures travel and what destruction waits for.
 */
#include "engine/TaskPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct PoolSizeCase {
    const char* name;
    std::size_t threads;
};

class TaskPoolSizes : public testing::TestWithParam<PoolSizeCase> {};

TEST_P(TaskPoolSizes, RunsEveryTaskOnceBeforeForEachReturns) {
    engine::TaskPool pool(GetParam().threads);
    // Each index has its own counter, so a task run twice or skipped shows up as a 2 or a 0 at
    // that index.
    std::vector<std::atomic<int>> runs(200);
    pool.ForEach(runs.size(), [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << i;
}

TEST_P(TaskPoolSizes, AWaitRunsQueuedTasksUntilItsOwnHasRun) {
    engine::TaskPool pool(GetParam().threads);
    // Plain ints are enough here: each task writes its own element, and that element is read only
    // after Wait on its task.
    std::vector<int> done(50, 0);
    std::vector<engine::TaskPool::TaskId> ids;
    for (std::size_t i = 0; i < done.size(); ++i) ids.push_back(pool.Post([&done, i] { done[i] = 1; }));
    // Waiting in order sees every task finished, whoever ran it.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        pool.Wait(ids[i]);
        EXPECT_EQ(done[i], 1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TaskPoolSizes,
                         testing::Values(PoolSizeCase{"NoThreadsOfItsOwn", 0}, PoolSizeCase{"OneThread", 1},
                                         PoolSizeCase{"FourThreads", 4}),
                         [](const testing::TestParamInfo<PoolSizeCase>& info) { return std::string(info.param.name); });

TEST(TaskPool, RunsTasksSideBySideOnItsThreads) {
    // Three pool threads and the thread inside ForEach make the four that have to meet. With fewer
    // running at once the wait below would hang rather than fail.
    engine::TaskPool pool(3);
    std::mutex lock;
    std::condition_variable changed;
    int arrived = 0;
    // Each of the four tasks waits for all four: only four threads at once get them all through.
    pool.ForEach(4, [&](std::size_t) {
        std::unique_lock held(lock);
        ++arrived;
        changed.notify_all();
        changed.wait(held, [&] { return arrived == 4; });
    });
    EXPECT_EQ(arrived, 4);
}

TEST(TaskPool, AFailingTaskIsLoggedAndTheOthersRun) {
    engine::TaskPool pool(2);
    std::atomic<int> runs{0};
    // The exception stays inside the pool: Wait on this id returns normally.
    const auto failing = pool.Post([] { throw std::runtime_error("broken"); });
    pool.ForEach(10, [&](std::size_t) { ++runs; });
    pool.Wait(failing);
    EXPECT_EQ(runs.load(), 10);
}

TEST(TaskPool, ForEachPassesTheCallersOwnFailureOnAfterTheOthersEnded) {
    engine::TaskPool pool(2);
    std::atomic<int> others{0};
    EXPECT_THROW(pool.ForEach(8,
                              [&](std::size_t i) {
                                  // Unlike a posted task's failure, this one reaches the caller.
                                  // The other seven of the eight indices must still have run by
                                  // then.
                                  if (i == 0) throw std::runtime_error("first");
                                  ++others;
                              }),
                 std::runtime_error);
    EXPECT_EQ(others.load(), 7);
}

TEST(TaskPool, DestructionWaitsForTheRunningTask) {
    std::mutex lock;
    std::condition_variable changed;
    bool started = false, release = false;
    std::atomic<bool> finished{false};
    {
        engine::TaskPool pool(1);
        pool.Post([&] {
            std::unique_lock held(lock);
            started = true;
            changed.notify_all();
            changed.wait(held, [&] { return release; });
            finished = true;
        });
        pool.Post([] {});
        std::unique_lock held(lock);
        // Waiting for the start makes sure the destructor meets a task that is running, not just
        // queued. At the closing brace held is destroyed before pool, so the lock is free and the
        // task can wake while the destructor waits for it.
        changed.wait(held, [&] { return started; });
        release = true;
        changed.notify_all();
    }
    EXPECT_TRUE(finished.load());
}

TEST(TaskPool, CountsTheCoresOfTheProcess) { EXPECT_GE(engine::TaskPool::AvailableCores(), 1u); }

}  // namespace
