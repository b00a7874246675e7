#pragma once
// Time sources of the frame loop: the system clock for a real run, a manual clock for tests.

namespace engine {

/// Processor seconds the calling thread has used since it started: what its own work cost, without
/// its sleeps, its waits or the time other processes took its core away.
double ThreadProcessorSeconds();

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since an arbitrary start.
    virtual double Now() const = 0;
    /// Called before each frame with the target frame interval (0: as fast as possible); returns the
    /// frame's time, so that a frame reads the clock once.
    virtual double WaitForNextFrame(double interval) = 0;
};

/// Sleeps until the next frame is due.
class SystemClock final : public Clock {
public:
    SystemClock();
    double Now() const override;
    double WaitForNextFrame(double interval) override;

private:
    double start_;
    double nextFrame_ = 0;
};

/// Moves only when told: by Advance, and by one frame interval before every frame (or by a fixed
/// step set with SetFrameStep; 0 keeps time still between Advance calls).
class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    double WaitForNextFrame(double interval) override { return now_ += frameStep_ < 0 ? interval : frameStep_; }
    void Advance(double seconds) { now_ += seconds; }
    void SetFrameStep(double seconds) { frameStep_ = seconds; }

private:
    double now_ = 0;
    double frameStep_ = -1;
};

}  // namespace engine
