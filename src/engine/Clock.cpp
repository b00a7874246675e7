#include "engine/Clock.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : start_(SteadySeconds()) {}

double SystemClock::Now() const { return SteadySeconds() - start_; }

void SystemClock::WaitForNextFrame(double interval) {
    const double now = Now();
    if (interval <= 0 || nextFrame_ <= now) {
        nextFrame_ = now + interval;
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
    nextFrame_ += interval;
}

}  // namespace engine
