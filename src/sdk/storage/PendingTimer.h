#pragma once
// The handle of a timer that waits in a queue's map of pending actions; disposing it takes the action out.

#include "sdk/storage/ITimer.h"

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace Tessera {

/// TState has a mutex `lock` and a map `pending` from TState::Slot to the action. The handle may outlive
/// its queue.
template <class TState>
class PendingTimer final : public ITimer {
public:
    PendingTimer(std::weak_ptr<TState> state, typename TState::Slot slot) : state_(std::move(state)), slot_(slot) {}
    ~PendingTimer() override { Dispose(); }

    void Dispose() override {
        const auto state = state_.lock();
        if (!state) return;
        std::function<void()> released;  // destroyed after the lock
        std::lock_guard lock(state->lock);
        if (const auto found = state->pending.find(slot_); found != state->pending.end()) {
            released = std::move(found->second);
            state->pending.erase(found);
        }
    }

private:
    std::weak_ptr<TState> state_;
    typename TState::Slot slot_;
};

}  // namespace Tessera
