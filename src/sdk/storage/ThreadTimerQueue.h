#pragma once
// Timers on one thread of their own that waits for the earliest due time.

#include "sdk/storage/ITimerQueue.h"

#include <memory>
#include <thread>

namespace Tessera {

/// Actions run one after another on the queue's thread, earliest due first; an action that throws is
/// dropped and the thread goes on. Destruction stops the thread without running the pending actions.
class ThreadTimerQueue final : public ITimerQueue {
public:
    ThreadTimerQueue();
    ~ThreadTimerQueue() override;
    ThreadTimerQueue(const ThreadTimerQueue&) = delete;
    ThreadTimerQueue& operator=(const ThreadTimerQueue&) = delete;

    std::unique_ptr<ITimer> Start(std::chrono::milliseconds dueTime, std::function<void()> action) override;

private:
    struct State;

    static void Run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace Tessera
