#pragma once
// Step routines: coroutines that pause until a frame, a time or a condition has passed.

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// A resumable routine. `Advance` runs it to its next pause and returns true when it paused, false
/// once it has finished (then it is never resumed again). Components hand routines to the frame loop
/// (Component::StartRoutine); views that keep their own lists call Advance once a frame themselves.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> ready;  // the pause ends when this answers true; empty: next advance
        Routine* nested = nullptr;    // a routine being awaited
        bool endOfFrame = false;      // paused on WaitForEndOfFrame
        std::exception_ptr failure;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Throws what the routine body threw; the routine counts as finished afterwards.
    bool Advance();
    bool Done() const { return !handle_ || handle_.done(); }
    /// True while paused on WaitForEndOfFrame, itself or in the routine it awaits.
    bool WaitsForEndOfFrame() const;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset();

    Handle handle_;
};

/// Awaiting a routine runs it in place: it is advanced at once and then on every advance of the
/// awaiting routine until it finishes; the awaiting routine goes on in that same advance.
struct NestedRoutine {
    Routine inner;
    bool await_ready() { return !inner.Advance(); }
    void await_suspend(Routine::Handle awaiting) { awaiting.promise().nested = &inner; }
    void await_resume() const noexcept {}
};
inline NestedRoutine operator co_await(Routine&& routine) { return NestedRoutine{std::move(routine)}; }

/// GCC 12 destroys a second, never-built copy of a lambda written in a co_await expression and of a
/// braced awaiter, so what a wait carries must own nothing: a trivially copyable callable, for which
/// the extra destruction does nothing.
template <class Callable>
concept Borrowing = std::is_trivially_copyable_v<Callable>;

/// A wait's condition: borrowing, and small enough (two pointers or references) for std::function to
/// keep it in place, since the awaiter holding it is copied too.
template <class Condition>
concept BorrowingCondition =
    Borrowing<Condition> && sizeof(Condition) <= 2 * sizeof(void*) && std::is_invocable_r_v<bool, const Condition&>;

/// Pauses until a condition holds; no pause when it already holds.
struct WaitUntil {
    template <BorrowingCondition Condition>
    explicit WaitUntil(Condition condition) : condition(condition) {}

    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle awaiting) { awaiting.promise().ready = condition; }
    void await_resume() const noexcept {}
};

/// Pauses until the next advance (the next frame).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle) const noexcept {}
    void await_resume() const noexcept {}
};

/// Pauses until the end of the frame, after its render phase: the frame loop resumes the routine
/// there, in the frame it paused in (the next frame when it paused at the end of a frame). A routine
/// advanced by hand resumes on its next advance.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const noexcept { awaiting.promise().endOfFrame = true; }
    void await_resume() const noexcept {}
};

/// Pauses for at least one frame and until the given seconds have passed on the current runtime's
/// scaled clock (or its unscaled clock).
struct WaitSeconds {
    explicit WaitSeconds(float seconds, bool unscaled = false) : seconds_(seconds), unscaled_(unscaled) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
    bool unscaled_;
};

inline WaitSeconds WaitSecondsUnscaled(float seconds) { return WaitSeconds(seconds, true); }

}  // namespace engine
