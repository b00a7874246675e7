#pragma once
// The spline walker: moves its object along a smooth curve through points at a path speed per frame,
// and removes itself at the curve's end.

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"

#include <functional>
#include <span>
#include <vector>

namespace platform {

/// The curve is a natural cubic spline for x and one for y over the point index; z stays as it is.
/// Its users learn that the walk is over by polling for the component, or through End.
class SplineMove : public engine::Component {
public:
    /// A natural cubic spline through values at the knots 0, 1, …, num.
    class Spline {
    public:
        /// One value leaves the spline empty. The coefficients take as many entries as there are values.
        void init(std::span<const float> values);
        /// Piece j of t (t truncated, within 0 … num − 1); t beyond num extrapolates the last piece.
        float culc(float t) const;
        float Rate(float t) const { return static_cast<float>(num) * t; }

        /// Pieces: values − 1; 0 while empty.
        int num = 0;

    private:
        std::vector<float> a, b, c, d;
    };

    /// Runs once when the walk ends, then is cleared.
    std::function<void()> End;
    /// The last sample reached.
    int PrevCount = 0;
    /// Samples over the whole curve.
    int Count = 1000;
    Spline SpX;
    Spline SpY;
    /// Path length per frame in the parent's local units; 0 or less moves one sample per frame.
    float Speed = 16;
    /// Added to Speed after every frame's advance.
    float Acceleration = 0;

    /// Builds both splines from the points' x and y and restarts at sample 0. Fewer than two points end
    /// the walk at the next frame without moving.
    void Setup(std::span<const engine::Vector3> points);
    /// Tweens Acceleration to EndAcceleration over the walk's expected time at the current speed
    /// (the curve's length ÷ (Speed × 30 frames) seconds), on this object's tween layer.
    void SetEaseAcceleration(float EndAcceleration, engine::Ease ease);
    void OnUpdateAcceleration(float value) { Acceleration = value; }

protected:
    void Update() override;

private:
    engine::Vector2 PointAt(int sample) const;
    float CurveLength() const;
    void Finish();
};

}  // namespace platform
