#include "sdk/storage/ThreadTimerQueue.h"

#include "sdk/storage/PendingTimer.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace Tessera {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

struct ThreadTimerQueue::State {
    /// Due time, then start order among timers due at the same instant.
    using Slot = std::pair<Clock::time_point, uint64_t>;
    std::mutex lock;
    std::condition_variable changed;
    std::map<Slot, std::function<void()>> pending;
    uint64_t started = 0;
    bool stopping = false;
};

ThreadTimerQueue::ThreadTimerQueue() : state_(std::make_shared<State>()), thread_(Run, state_) {}

ThreadTimerQueue::~ThreadTimerQueue() {
    {
        std::lock_guard lock(state_->lock);
        state_->stopping = true;
        state_->changed.notify_all();
    }
    thread_.join();
}

std::unique_ptr<ITimer> ThreadTimerQueue::Start(std::chrono::milliseconds dueTime, std::function<void()> action) {
    std::lock_guard lock(state_->lock);
    const State::Slot slot{Clock::now() + dueTime, state_->started++};
    state_->pending.emplace(slot, std::move(action));
    state_->changed.notify_all();
    return std::make_unique<PendingTimer<State>>(state_, slot);
}

void ThreadTimerQueue::Run(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->lock);
    while (!state->stopping) {
        if (state->pending.empty()) {
            state->changed.wait(lock);
            continue;
        }
        const auto first = state->pending.begin();
        // A copy: the wait reads its deadline again on waking, after a Dispose may have erased the entry.
        const Clock::time_point due = first->first.first;
        if (due > Clock::now()) {
            state->changed.wait_until(lock, due);
            continue;
        }
        std::function<void()> action = std::move(first->second);
        state->pending.erase(first);
        lock.unlock();
        try {
            action();
        } catch (...) {
            // A timer action has no caller to report to; the other timers keep running.
        }
        action = nullptr;
        lock.lock();
    }
}

}  // namespace Tessera
