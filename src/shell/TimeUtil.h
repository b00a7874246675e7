#pragma once
// The fixed animation time step: one frame at the target frame rate, times the battle speed.

/// Main thread only; reads the current runtime's target frame rate.
class TimeUtil {
public:
    /// 1 outside battle; the chosen battle speed (1 or 2) while a battle runs. Kept until set again.
    static float AnimationTimeScale();
    static void SetAnimationTimeScale(float scale);

    /// Seconds of one frame. Throws std::logic_error "Not Set Frame Rate" while no rate is set.
    static float Updating_Timestep();
    /// Updating_Timestep times AnimationTimeScale: what every frame-counted animation advances by.
    static float AnimationTimestep();

    /// Tests only: the scale back to 1.
    static void Reset();
};
