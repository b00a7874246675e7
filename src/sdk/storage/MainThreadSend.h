#pragma once
// The caches' way onto the main thread: MainThreadDispatcher::SendAndWait once the SDK dispatcher
// registers it, the caller's own thread until then.

#include <functional>

namespace Tessera {

class MainThreadSend {
public:
    /// Runs action on the main thread and returns when it has run; returns at once without running it
    /// while the dispatcher shuts down.
    using SendAndWait = std::function<void(const std::function<void()>& action)>;

    /// Called once at start-up by the dispatcher; an empty function restores the inline default.
    static void Install(SendAndWait sendAndWait);

    static void Run(const std::function<void()>& action);
};

}  // namespace Tessera
