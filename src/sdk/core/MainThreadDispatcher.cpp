/*
 * Carries work from any thread to the engine's main thread. Initialize creates one component and
 * publishes its queue in the shared state; Post wraps an action and enqueues it, and Update drains
 * the queue. Send and SendAndWait run actions directly when already on the main thread, and
 * otherwise go through Post. Once the application quits, new work is refused and queued work is
 * discarded, which also releases threads blocked in SendAndWait. The dispatcher must first be
 * created on the main thread, since creation from elsewhere throws.
 */
#include "sdk/core/MainThreadDispatcher.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "sdk/core/Logger.h"
#include "sdk/core/MainThreadDispatcherException.h"
#include "sdk/core/StackTrace.h"
#include "sdk/storage/MainThreadSend.h"

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Tessera {

namespace {

struct Shared {
    std::recursive_mutex lifecycleLock;  // recursive: a failed creation destroys under it
    std::atomic<bool> initialized{false};
    std::atomic<bool> quitting{false};
    MainThreadDispatcher* instance = nullptr;
    // Shared with the component, so a thread that has fetched the queue can still use it safely in
    // memory terms after the dispatcher is destroyed.
    std::shared_ptr<ActionQueue> queue;
    std::mutex callbackLock;
    MainThreadDispatcher::ExceptionCallbackType exceptionCallback;
};

Shared& State() {
    static Shared shared;
    return shared;
}

// Set on the thread that creates the dispatcher; other threads keep their own copy at false.
thread_local bool mainThreadToken = false;

const std::shared_ptr<ILogger>& DispatcherLogger() {
    static const std::shared_ptr<ILogger> logger = Logger::Get<MainThreadDispatcher>();
    return logger;
}

/// The engine runs on the process's initial thread, whose thread id is the process id.
bool OnInitialThread() { return gettid() == getpid(); }

// Null when the application quit before a dispatcher existed, or when it was destroyed after
// Initialize returned, so callers have to test the result.
std::shared_ptr<ActionQueue> CurrentQueue() {
    MainThreadDispatcher::Initialize();
    Shared& shared = State();
    std::lock_guard lock(shared.lifecycleLock);
    return shared.queue;
}

/// The rendezvous of a SendAndWait caller with its action.
class Waiter {
public:
    // The first outcome wins: after Ran has reported true, the false from the Ticket's destructor
    // is ignored.
    void Finish(bool ran) {
        std::lock_guard lock(mutex_);
        if (done_) return;
        done_ = true;
        ran_ = ran;
        finished_.notify_all();
    }
    bool Wait() {
        std::unique_lock lock(mutex_);
        // The predicate covers an action that finished before the wait began, as well as spurious
        // wake-ups.
        finished_.wait(lock, [this] { return done_; });
        return ran_;
    }

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    bool ran_ = false;
};

/// Held only by the queued action: when the action is destroyed unrun (discarded with its queue or
/// dropped on quit), the waiter is released with a failure.
class Ticket {
public:
    explicit Ticket(std::shared_ptr<Waiter> waiter) : waiter_(std::move(waiter)) {}
    ~Ticket() { waiter_->Finish(false); }
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    void Ran() { waiter_->Finish(true); }

private:
    std::shared_ptr<Waiter> waiter_;
};

}  // namespace

const MainThreadDispatcher::ExceptionCallbackType MainThreadDispatcher::DefaultExceptionCallback =
    [](const std::exception& e) { DispatcherLogger()->Error(FormatArg(MainThreadDispatcherException::Describe(e)), {}); };

MainThreadDispatcher::MainThreadDispatcher() : queue_(std::make_shared<ActionQueue>()) {}

MainThreadDispatcher::~MainThreadDispatcher() { Detach(); }

void MainThreadDispatcher::Initialize() {
    Shared& shared = State();
    if (shared.quitting.load() || shared.initialized.load()) return;
    std::lock_guard lock(shared.lifecycleLock);
    // Tested again under the lock, because another caller may have completed the creation in
    // between.
    if (shared.initialized.load()) return;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime || !OnInitialThread()) {
        DispatcherLogger()->Fatal(CreateOffMainThreadMessage);
        throw std::runtime_error(CreateOffMainThreadMessage);
    }
    engine::Object& object = runtime->CreateObject(ObjectName);
    runtime->DontDestroyOnLoad(object);
    MainThreadDispatcher& dispatcher = object.AddComponent<MainThreadDispatcher>();
    shared.instance = &dispatcher;
    shared.queue = dispatcher.queue_;
    mainThreadToken = true;
    // Set after the instance and queue, so a thread that sees true and takes the lock finds both
    // in place.
    shared.initialized.store(true);
    MainThreadSend::Install([](const std::function<void()>& action) { (void)SendAndWait(action); });
}

bool MainThreadDispatcher::IsMainThread() {
    // The token is set by creation, so asking before that would answer false even on the main
    // thread.
    Initialize();
    return mainThreadToken;
}

MainThreadDispatcher* MainThreadDispatcher::Instance() {
    Initialize();
    Shared& shared = State();
    std::lock_guard lock(shared.lifecycleLock);
    return shared.instance;
}

MainThreadDispatcher::ExceptionCallbackType MainThreadDispatcher::ExceptionCallback() {
    Initialize();
    Shared& shared = State();
    std::lock_guard lock(shared.callbackLock);
    // Returns a copy, so the callback runs without the lock and may itself call
    // SetExceptionCallback.
    return shared.exceptionCallback ? shared.exceptionCallback : DefaultExceptionCallback;
}

void MainThreadDispatcher::SetExceptionCallback(ExceptionCallbackType callback) {
    Initialize();
    Shared& shared = State();
    std::lock_guard lock(shared.callbackLock);
    shared.exceptionCallback = std::move(callback);
}

void MainThreadDispatcher::Post(Action action) {
    // Captured now because the poster's frames are gone by the time the queue is drained.
    auto stack = std::make_shared<const StackTrace>(StackTrace::Capture());
    if (State().quitting.load()) return;
    auto wrapper = [action = std::move(action), stack] {
        try {
            // An empty action throws std::bad_function_call here, so it is reported with the
            // poster's stack like any other failure.
            action();
        } catch (const std::exception& e) {
            throw MainThreadDispatcherException(stack->ToString(), std::current_exception(), e.what());
        } catch (...) {
            throw MainThreadDispatcherException(stack->ToString(), std::current_exception(), "unknown exception");
        }
    };
    const auto queue = CurrentQueue();
    if (!queue) return;
    queue->Enqueue(std::move(wrapper));
    // A quit that came while this was being queued has already emptied the queue: drop it again.
    if (State().quitting.load()) queue->Clear();
}

void MainThreadDispatcher::Post(engine::Routine routine) {
    if (State().quitting.load()) return;
    // A lambda's captures are const when it runs; holding the routine through a pointer still lets
    // it be moved out.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    if (const auto queue = CurrentQueue()) {
        queue->Enqueue([held] {
            // The dispatcher is looked up when the action runs, and the routine is dropped if
            // there is none by then.
            if (MainThreadDispatcher* dispatcher = Instance()) dispatcher->StartRoutine(std::move(*held));
        });
    }
}

void MainThreadDispatcher::Send(Action action) {
    // Unlike Post, an empty action is ignored rather than reported.
    if (!action || State().quitting.load()) return;
    if (IsMainThread()) RunInline(action);
    else Post(std::move(action));
}

engine::RoutineId MainThreadDispatcher::Send(engine::Routine routine) {
    // A finished routine is not started, and 0 stands for no id.
    if (routine.Done() || State().quitting.load()) return 0;
    if (!IsMainThread()) {
        Post(std::move(routine));
        return 0;
    }
    MainThreadDispatcher* dispatcher = Instance();
    return dispatcher ? dispatcher->StartRoutine(std::move(routine)) : 0;
}

engine::Result<void> MainThreadDispatcher::SendAndWait(Action action) {
    if (State().quitting.load()) return engine::Fail("the application is quitting");
    if (!action) return {};
    // Queuing here and waiting would block the very thread that has to drain the queue.
    if (IsMainThread()) {
        RunInline(action);
        return {};
    }
    const auto waiter = std::make_shared<Waiter>();
    {
        // The inner scope ends this function's hold on the ticket before the wait. If it lasted
        // longer, discarding the action would not destroy the ticket, and the caller would wait
        // forever. If Post returns without queuing, the ticket dies with the action and the wait
        // fails at once.
        auto ticket = std::make_shared<Ticket>(waiter);
        Post([action = std::move(action), ticket] {
            try {
                action();
            } catch (...) {
                // Marks the action as run before the exception goes on to Post's wrapper, so the
                // waiter gets success and the drain reports the failure.
                ticket->Ran();
                throw;
            }
            ticket->Ran();
        });
    }
    if (!waiter->Wait()) return engine::Fail("the main thread discarded the action");
    return {};
}

void MainThreadDispatcher::Reset() {
    Shared& shared = State();
    MainThreadDispatcher* instance = nullptr;
    {
        std::lock_guard lock(shared.lifecycleLock);
        instance = shared.instance;
    }
    // The pointer was read under the lock, which is released before destruction starts.
    if (instance) instance->GetRuntime().DestroyImmediate(instance->GetObject());
    shared.quitting.store(false);
    {
        std::lock_guard lock(shared.callbackLock);
        shared.exceptionCallback = nullptr;
    }
    MainThreadSend::Install({});
}

void MainThreadDispatcher::Update() {
    if (State().quitting.load()) queue_->Clear();
    else queue_->ProcessAll(ExceptionCallback());
}

void MainThreadDispatcher::OnDestroy() {
    Detach();
    // The token belongs to the current thread, so it is cleared in this engine callback and not in
    // Detach, which the destructor also calls.
    mainThreadToken = false;
}

void MainThreadDispatcher::OnApplicationQuit() {
    // The flag comes first, so an action posted during the clear is caught by the second check in
    // Post.
    State().quitting.store(true);
    // Destroying a waiting caller's action releases that caller.
    queue_->Clear();
}

// Passes the original exception on, without the stack wrapper Post adds, because the caller is
// still on the stack.
void MainThreadDispatcher::RunInline(const Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        ExceptionCallback()(e);
    } catch (...) {
        ExceptionCallback()(std::runtime_error("unknown exception"));
    }
}

void MainThreadDispatcher::Detach() {
    Shared& shared = State();
    {
        std::lock_guard lock(shared.lifecycleLock);
        // Makes a repeated call harmless: after OnDestroy, the destructor's call stops here. It
        // also keeps an old component from unpublishing a newer one.
        if (shared.instance != this) return;
        shared.instance = nullptr;
        shared.queue.reset();
        shared.initialized.store(false);
    }
    // Emptied outside the lock, since destroying actions runs the destructors of whatever they
    // captured and wakes waiting callers.
    queue_->Clear();
}

}  // namespace Tessera
