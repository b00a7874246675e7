#pragma once
// Timers that fire only when the test advances the queue's clock.

#include "sdk/storage/ITimerQueue.h"

#include <cstddef>
#include <memory>

namespace Tessera {

/// Due actions run on the thread that calls Advance, earliest due first (start order among equals).
class ManualTimerQueue final : public ITimerQueue {
public:
    ManualTimerQueue();
    ~ManualTimerQueue() override;

    std::unique_ptr<ITimer> Start(std::chrono::milliseconds dueTime, std::function<void()> action) override;

    /// Moves the clock on and runs every action that became due, timers started by those actions
    /// included when they fall due within the same advance.
    void Advance(std::chrono::milliseconds delta);
    /// Timers started and neither fired nor disposed.
    std::size_t PendingCount() const;

private:
    struct State;

    std::shared_ptr<State> state_;
};

}  // namespace Tessera
