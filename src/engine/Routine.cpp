/*
 * Drives a coroutine from pause to pause: an advance first settles what the routine waits for and
 * resumes the handle only once that is over.
 */
#include "engine/Routine.h"

#include "engine/Runtime.h"

#include <cassert>

namespace engine {

bool Routine::Advance() {
    if (Done()) return false;
    auto& promise = handle_.promise();
    if (promise.nested) {
        if (promise.nested->Advance()) return true;
        // Cleared before the resume, because the resumed body destroys the awaiter that holds the
        // nested routine and may set a new one.
        promise.nested = nullptr;
    } else if (promise.ready) {
        if (!promise.ready()) return true;
        promise.ready = nullptr;
    }
    promise.endOfFrame = false;
    handle_.resume();
    if (!handle_.done()) return true;
    // Taken out before it is thrown, so the exception surfaces once and later advances just return
    // false.
    if (auto failure = std::exchange(promise.failure, nullptr)) std::rethrow_exception(failure);
    return false;
}

bool Routine::WaitsForEndOfFrame() const {
    if (Done()) return false;
    const auto& promise = handle_.promise();
    return promise.nested ? promise.nested->WaitsForEndOfFrame() : promise.endOfFrame;
}

void Routine::Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
}

void WaitSeconds::await_suspend(Routine::Handle awaiting) const {
    Runtime* runtime = Runtime::Current();
    assert(runtime && "WaitSeconds needs a running Runtime");
    const bool unscaled = unscaled_;
    auto now = [runtime, unscaled] { return unscaled ? runtime->UnscaledTime() : runtime->Time(); };
    // A small tolerance so that n frames of 1/n s make exactly one second.
    const double due = now() + seconds_ - 1e-6;
    awaiting.promise().ready = [now, due] { return now() >= due; };
}

}  // namespace engine
