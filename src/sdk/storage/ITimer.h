#pragma once
// A one-shot timer started by an ITimerQueue.

namespace Tessera {

class ITimer {
public:
    /// Destroying the handle disposes the timer.
    virtual ~ITimer() = default;
    /// The action does not run after this returns, unless it had already started. Idempotent; safe
    /// from inside the action itself.
    virtual void Dispose() = 0;
};

}  // namespace Tessera
