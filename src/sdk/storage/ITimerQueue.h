#pragma once
// Where one-shot timers run their actions: a thread of its own (ThreadTimerQueue) or the test's hand
// (ManualTimerQueue).

#include "sdk/storage/ITimer.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Tessera {

class ITimerQueue {
public:
    virtual ~ITimerQueue() = default;

    /// Runs action once, dueTime after now, on the queue's own thread. Any thread.
    virtual std::unique_ptr<ITimer> Start(std::chrono::milliseconds dueTime, std::function<void()> action) = 0;
};

}  // namespace Tessera
