#pragma once
// Moves work onto the main thread: a component on a persistent object of its own drains one action
// queue every frame. Any thread may post, send or wait.

#include "engine/Component.h"
#include "engine/Result.h"
#include "sdk/core/ActionQueue.h"

#include <exception>
#include <functional>
#include <memory>

namespace Tessera {

class MainThreadDispatcher final : public engine::Component {
public:
    using Action = std::function<void()>;
    using ExceptionCallbackType = ActionQueue::ExceptionCallback;

    static constexpr const char* ObjectName = "MainThreadDispatcher";
    static constexpr const char* CreateOffMainThreadMessage =
        "Require a MainThreadDispatcher component create on main thread.";
    /// Logs the exception at Error through the logger of Tessera.MainThreadDispatcher.
    static const ExceptionCallbackType DefaultExceptionCallback;

    MainThreadDispatcher();
    ~MainThreadDispatcher() override;

    /// Creates the dispatcher if it does not exist. The main thread is the process's initial thread,
    /// where the engine runs; elsewhere, or without a runtime, it logs Fatal and throws
    /// std::runtime_error CreateOffMainThreadMessage. Does nothing once the application quits.
    static void Initialize();
    static bool IsMainThread();
    static MainThreadDispatcher* Instance();
    static ExceptionCallbackType ExceptionCallback();
    /// An empty callback restores DefaultExceptionCallback.
    static void SetExceptionCallback(ExceptionCallbackType callback);

    /// Queues the action for the next drain; a failure there is reported as a
    /// MainThreadDispatcherException carrying this caller's stack. An empty action fails when run.
    static void Post(Action action);
    /// Queues the start of the routine on the dispatcher component.
    static void Post(engine::Routine routine);
    /// Runs the action now on the main thread (its exception goes to ExceptionCallback), else posts it.
    static void Send(Action action);
    /// On the main thread starts the routine and returns its id; else posts it and returns 0.
    static engine::RoutineId Send(engine::Routine routine);
    /// Runs the action now on the main thread, else posts it and blocks until the main thread ran it.
    /// The result fails when the action was discarded instead (the application quit or the
    /// dispatcher was destroyed first); an action that threw counts as run.
    static engine::Result<void> SendAndWait(Action action);

    /// Actions waiting for the next drain.
    int32_t Count() const { return queue_->Count(); }

    /// Tests only: destroys the dispatcher at once, forgets the quit, restores the default callback.
    static void Reset();

protected:
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static void RunInline(const Action& action);
    void Detach();

    std::shared_ptr<ActionQueue> queue_;
};

}  // namespace Tessera
