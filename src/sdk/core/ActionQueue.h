#pragma once
// A thread-safe first-in first-out list of actions, run outside its lock.

#include <cstdint>
#include <exception>
#include <functional>
#include <shared_mutex>
#include <vector>

namespace Tessera {

class ActionQueue {
public:
    using Action = std::function<void()>;
    using ExceptionCallback = std::function<void(const std::exception&)>;

    /// Logs the exception at Error through the logger of Tessera.ActionQueue.
    static const ExceptionCallback DefaultExceptionCallback;

    int32_t Count() const;
    /// An empty action is ignored.
    void Enqueue(Action action);
    /// Runs the oldest action, if any. An action's exception goes to the callback (an empty one: the
    /// default) and no further.
    void Process(const ExceptionCallback& exceptionCallback = {});
    /// Runs every action that was waiting when the call began; actions they enqueue wait for the next call.
    void ProcessAll(const ExceptionCallback& exceptionCallback = {});
    /// Runs actions one by one until the queue is empty or the time is up; 0 runs nothing.
    void ProcessWhile(uint32_t milliSeconds, const ExceptionCallback& exceptionCallback = {});
    /// Drops every waiting action without running it; they are destroyed outside the lock.
    void Clear() { TakeAll(); }

private:
    std::vector<Action> TakeAll();
    static void Run(const Action& action, const ExceptionCallback& exceptionCallback);

    mutable std::shared_mutex queueLock_;
    std::vector<Action> waitings_;
};

}  // namespace Tessera
