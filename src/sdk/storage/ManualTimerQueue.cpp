/*
 * Runs timer actions by hand on a clock that starts at zero and moves only in Advance. Start files
 * each action under its due time and start number, so the map's first entry is the next to fire.
 * The returned handle shares the state and takes its own entry out when disposed.
 */
#include "sdk/storage/ManualTimerQueue.h"

#include "sdk/storage/PendingTimer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace Tessera {

struct ManualTimerQueue::State {
    /// Due time, then start order among timers due at the same instant.
    using Slot = std::pair<std::chrono::milliseconds, uint64_t>;
    mutable std::mutex lock;
    std::map<Slot, std::function<void()>> pending;
    std::chrono::milliseconds now{0};
    uint64_t started = 0;
};

ManualTimerQueue::ManualTimerQueue() : state_(std::make_shared<State>()) {}

ManualTimerQueue::~ManualTimerQueue() = default;

std::unique_ptr<ITimer> ManualTimerQueue::Start(std::chrono::milliseconds dueTime, std::function<void()> action) {
    std::lock_guard lock(state_->lock);
    const State::Slot slot{state_->now + dueTime, state_->started++};
    state_->pending.emplace(slot, std::move(action));
    return std::make_unique<PendingTimer<State>>(state_, slot);
}

void ManualTimerQueue::Advance(std::chrono::milliseconds delta) {
    std::unique_lock lock(state_->lock);
    const auto target = state_->now + delta;
    while (!state_->pending.empty() && state_->pending.begin()->first.first <= target) {
        const auto first = state_->pending.begin();
        // The clock steps to each due time, not straight to the target. In Advance(20), an action
        // due at 10 that starts a 5 ms timer files it at 15, so it still fires.
        state_->now = first->first.first;
        std::function<void()> action = std::move(first->second);
        state_->pending.erase(first);
        // Actions run unlocked because they may call Start or dispose a handle, which take this
        // mutex.
        lock.unlock();
        action();
        // Captured objects are destroyed before relocking, since a captured timer handle locks the
        // same mutex in its destructor.
        action = nullptr;
        lock.lock();
    }
    state_->now = target;
}

std::size_t ManualTimerQueue::PendingCount() const {
    std::lock_guard lock(state_->lock);
    return state_->pending.size();
}

}  // namespace Tessera
