#pragma once
// A main-thread dispatcher for tests: the constructing thread is the main thread and runs queued work
// when the test says so; other threads block in SendAndWait until then.

#include "sdk/storage/MainThreadSend.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class FakeMainThread {
public:
    FakeMainThread() : mainThread_(std::this_thread::get_id()) {
        Tessera::MainThreadSend::Install([this](const std::function<void()>& action) { SendAndWait(action); });
    }
    ~FakeMainThread() { Tessera::MainThreadSend::Install(nullptr); }

    /// Blocks until count actions wait for the main thread.
    void WaitUntilQueued(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return queue_.size() >= count; });
    }

    /// Runs the waiting actions here and releases their senders.
    void RunQueued() {
        std::vector<Queued> queued;
        {
            std::lock_guard lock(mutex_);
            queued.swap(queue_);
        }
        for (Queued& item : queued) item.action();
        std::lock_guard lock(mutex_);
        for (Queued& item : queued) *item.done = true;
        changed_.notify_all();
    }

private:
    struct Queued {
        std::function<void()> action;
        bool* done;
    };

    void SendAndWait(const std::function<void()>& action) {
        if (std::this_thread::get_id() == mainThread_) {
            action();
            return;
        }
        bool done = false;
        std::unique_lock lock(mutex_);
        queue_.push_back({action, &done});
        changed_.notify_all();
        changed_.wait(lock, [&] { return done; });
    }

    std::thread::id mainThread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Queued> queue_;
};
