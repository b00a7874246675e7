/*
 * Tasks wait in one queue guarded by a mutex until a thread takes them: a pool thread in Work or a
 * caller in Wait, both through RunOldest. An id stays in unfinished_ from Post until its task has
 * ended or been dropped, and that set decides when Wait returns. One condition variable announces
 * new tasks, finished tasks and stopping, so a woken thread checks its own condition again.
 */
#include "engine/TaskPool.h"

#include "engine/Log.h"

#include <sched.h>

#include <exception>
#include <string>
#include <utility>

namespace engine {

TaskPool::TaskPool(std::size_t threads) {
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

TaskPool::~TaskPool() {
    {
        std::lock_guard lock(lock_);
        stopping_ = true;
        // Dropped ids leave the set too, or a Wait for one would never end.
        for (const Queued& queued : queue_) unfinished_.erase(queued.id);
        queue_.clear();
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

std::size_t TaskPool::AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<std::size_t>(CPU_COUNT(&set));
    const unsigned reported = std::thread::hardware_concurrency();
    // hardware_concurrency may give 0 when the number is unknown.
    return reported > 0 ? reported : 1;
}

TaskPool::TaskId TaskPool::Post(std::function<void()> task) {
    TaskId id = 0;
    {
        std::lock_guard lock(lock_);
        id = nextId_++;
        // This id never enters unfinished_, so waiting for it returns at once.
        if (stopping_) return id;
        unfinished_.insert(id);
        queue_.push_back({id, std::move(task)});
    }
    changed_.notify_one();
    return id;
}

void TaskPool::Wait(TaskId task) {
    std::unique_lock lock(lock_);
    while (unfinished_.contains(task)) {
        // With nothing queued, the awaited task has already been started, so only its end is left
        // to wait for.
        if (queue_.empty()) changed_.wait(lock);
        else RunOldest(lock);
    }
}

void TaskPool::ForEach(std::size_t count, const std::function<void(std::size_t)>& task) {
    if (count == 0) return;
    std::vector<TaskId> posted;
    posted.reserve(count - 1);
    // With a count of 4, tasks 1 to 3 are posted; with 1, none.
    for (std::size_t i = 1; i < count; ++i) posted.push_back(Post([&task, i] { task(i); }));
    // The posted tasks refer to task: they end before this returns, also when task(0) throws.
    std::exception_ptr failure;
    try {
        task(0);
    } catch (...) {
        failure = std::current_exception();
    }
    for (const TaskId id : posted) Wait(id);
    if (failure) std::rethrow_exception(failure);
}

void TaskPool::ForEach(TaskPool* pool, std::size_t count, const std::function<void(std::size_t)>& task) {
    if (pool && count > 1) {
        pool->ForEach(count, task);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) task(i);
}

void TaskPool::Work() {
    std::unique_lock lock(lock_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        RunOldest(lock);
    }
}

void TaskPool::RunOldest(std::unique_lock<std::mutex>& lock) {
    Queued queued = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    try {
        queued.task();
    } catch (const std::exception& e) {
        Log(LogLevel::Error, std::string("task pool: a task failed: ") + e.what());
    } catch (...) {
        Log(LogLevel::Error, "task pool: a task failed");
    }
    // Frees what the task captured while the lock is released and before waiters see it finished;
    // a captured object's destructor may thus call Post.
    queued.task = nullptr;
    lock.lock();
    unfinished_.erase(queued.id);
    // Waiters for different ids share changed_, so waking just one could miss the right one.
    changed_.notify_all();
}

}  // namespace engine
