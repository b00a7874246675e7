#pragma once
// A few threads that run posted tasks, oldest first. A thread that waits for a task runs queued
// tasks itself meanwhile, so that a pool without threads of its own runs everything on its waiters.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

namespace engine {

/// A task's exception is logged and goes no further. Destruction drops the tasks not started and
/// waits for the running ones.
class TaskPool {
public:
    using TaskId = std::uint64_t;

    /// threads: those of the pool, besides the threads that wait; 0 runs every task on a waiter.
    explicit TaskPool(std::size_t threads);
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    /// The processors this process may run on (its affinity mask), at least 1.
    static std::size_t AvailableCores();
    /// The pool's own threads.
    std::size_t Threads() const { return threads_.size(); }

    /// Any thread.
    TaskId Post(std::function<void()> task);
    /// Returns once the task has run (at once for one dropped or unknown); runs queued tasks meanwhile.
    void Wait(TaskId task);
    /// task(0) to task(count - 1), spread over the pool and this thread; returns when all have run.
    /// task(0) runs on this thread, and its exception comes through.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& task);
    /// The same on the pool when there is one, else one task after another on this thread.
    static void ForEach(TaskPool* pool, std::size_t count, const std::function<void(std::size_t)>& task);

private:
    struct Queued {
        TaskId id;
        std::function<void()> task;
    };

    void Work();
    /// Runs the oldest queued task with the lock released; the lock is held again on return.
    void RunOldest(std::unique_lock<std::mutex>& lock);

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Queued> queue_;
    std::unordered_set<TaskId> unfinished_;
    TaskId nextId_ = 1;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
