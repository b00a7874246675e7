#pragma once
// The most frames a test waits for something, granting work on other threads their worth of real time.

#include <chrono>

namespace testing_support {

/// Bundles are read by worker threads and servers answer in real time, while an optimised build steps
/// a frame in next to no real time: a wait of some frames therefore lasts until both the frames and
/// as many frame intervals of real time have gone by, so that it means the same in every build.
class FrameBudget {
public:
    explicit FrameBudget(int frames, double frameInterval = 1.0 / 30)
        : frames_(frames),
          until_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(frames * frameInterval))) {}

    /// Counts a frame about to be stepped; false once the budget is spent.
    bool Next() {
        if (frames_ == 0) return Clock::now() < until_;
        --frames_;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;
    int frames_;
    Clock::time_point until_;
};

}  // namespace testing_support
