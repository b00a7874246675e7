/*
 * Moves an object along two independent cubic curves, x and y, that share the point index as
 * parameter. Setup builds the curves and must come before the first Update, which otherwise finds
 * them empty and finishes. Each Update steps through evenly spaced samples until the summed chord
 * length exceeds Speed, then adds Acceleration to Speed. At the last sample the object is put on
 * the end point and Finish runs End and destroys the component.
 */
#include "platform/SplineMove.h"

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SplineMove::Spline::init(std::span<const float> values) {
    num = values.empty() ? 0 : static_cast<int>(values.size()) - 1;
    if (num == 0) {
        a.clear();
        b.clear();
        c.clear();
        d.clear();
        return;
    }
    const auto size = values.size();
    a.assign(values.begin(), values.end());
    b.assign(size, 0);
    c.assign(size, 0);
    d.assign(size, 0);
    std::vector<float> w(size, 0);
    // First the right-hand sides, then a forward sweep and a back substitution turn c into the
    // quadratic coefficients; c[0] and c[num] stay 0, the natural ends. Values 0, 1, 0 give c[1] =
    // -6, then -6 / 4 = -1.5, hence d[0] = -0.5 and b[0] = 1.5, and piece 0 ends at 1.5 - 0.5 = 1.
    for (int i = 1; i < num; ++i) c[i] = 3 * (a[i - 1] - 2 * a[i] + a[i + 1]);
    for (int i = 1; i < num; ++i) {
        c[i] = (c[i] - c[i - 1]) / (4 - w[i - 1]);
        w[i] = 1 / (4 - w[i - 1]);
    }
    for (int i = num - 1; i > 0; --i) c[i] = c[i] - c[i + 1] * w[i];
    for (int i = 0; i < num; ++i) {
        d[i] = (c[i + 1] - c[i]) / 3;
        b[i] = a[i + 1] - a[i] - c[i] - d[i];
    }
}

float SplineMove::Spline::culc(float t) const {
    if (num == 0) return 0;
    // Written so that a t that is not a number takes the first piece.
    int j = 0;
    // At t = num the last piece is taken with u = 1, which yields the last value; there is no
    // piece num.
    if (t >= static_cast<float>(num)) j = num - 1;
    else if (t >= 1) j = static_cast<int>(t);
    const float u = t - static_cast<float>(j);
    return a[j] + u * (b[j] + u * (c[j] + u * d[j]));
}

void SplineMove::Setup(std::span<const engine::Vector3> points) {
    std::vector<float> xs, ys;
    for (const auto& point : points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    SpX.init(xs);
    SpY.init(ys);
    PrevCount = 0;
}

void SplineMove::SetEaseAcceleration(float EndAcceleration, engine::Ease ease) {
    engine::TweenSettings settings;
    // At a speed of 0 or less the walk takes one sample per frame.
    settings.duration = Speed > 0 ? CurveLength() / (Speed * 30) : static_cast<float>(std::max(Count - 1, 0)) / 30;
    settings.ease = ease;
    // The tween lives on with the object; the walker may be gone before it ends.
    engine::Ref<SplineMove> self(this);
    GetRuntime().Tweens().Value(GetObject(), Acceleration, EndAcceleration, settings, [self](float value) {
        if (SplineMove* walker = self.Get()) walker->OnUpdateAcceleration(value);
    });
}

void SplineMove::Update() {
    if (SpX.num == 0 || SpY.num == 0) {
        Finish();
        return;
    }
    engine::Object& object = GetObject();
    engine::Vector2 previous = PointAt(PrevCount);
    float walked = 0;
    for (int sample = PrevCount + 1; sample < Count; ++sample) {
        const engine::Vector2 point = PointAt(sample);
        walked += std::hypot(point.x - previous.x, point.y - previous.y);
        previous = point;
        PrevCount = sample;
        // Samples that add no length, as between equal points, are passed over even at Speed 0.
        if (walked > Speed) {
            object.SetLocalPosition({point.x, point.y, object.LocalPosition().z});
            break;
        }
    }
    Speed += Acceleration;
    if (PrevCount >= Count - 1) {
        const auto num = static_cast<float>(SpX.num);
        // Sample Count - 1 still lies short of the curve's end, so the end point is evaluated at
        // num itself.
        object.SetLocalPosition({SpX.culc(num), SpY.culc(num), object.LocalPosition().z});
        Finish();
    }
}

engine::Vector2 SplineMove::PointAt(int sample) const {
    const float fraction = static_cast<float>(sample) / static_cast<float>(Count);
    return {SpX.culc(SpX.Rate(fraction)), SpY.culc(SpY.Rate(fraction))};
}

float SplineMove::CurveLength() const {
    if (SpX.num == 0 || SpY.num == 0) return 0;
    float length = 0;
    engine::Vector2 previous = PointAt(0);
    for (int sample = 1; sample < Count; ++sample) {
        const engine::Vector2 point = PointAt(sample);
        length += std::hypot(point.x - previous.x, point.y - previous.y);
        previous = point;
    }
    return length;
}

void SplineMove::Finish() {
    if (auto end = std::move(End)) {
        // A moved-from function has an unspecified state, so End is cleared explicitly, and before
        // the call, so that an End assigned by the callback is kept.
        End = nullptr;
        end();
    }
    GetRuntime().Destroy(*this);
}

}  // namespace platform
