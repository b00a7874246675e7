#include "engine/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace engine {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

double ThreadProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

SystemClock::SystemClock() : start_(SteadySeconds()) {}

double SystemClock::Now() const { return SteadySeconds() - start_; }

double SystemClock::WaitForNextFrame(double interval) {
    const double now = Now();
    if (interval <= 0 || nextFrame_ <= now) {
        nextFrame_ = now + interval;
        return now;
    }
    // The sleep ends at the due time or a little after; the frame takes the due time rather than
    // reading the clock again, which also keeps frame deltas even.
    const double due = nextFrame_;
    std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    nextFrame_ += interval;
    return due;
}

}  // namespace engine
