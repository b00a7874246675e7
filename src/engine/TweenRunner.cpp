/*
 * Runs timed changes of values, alpha, colour, rotation and position on objects. Each public
 * starter turns its values into four float channels and a step callback that turns them back, and
 * Add queues the result. Step, meant to be called once a frame, moves the queued tweens on and
 * hands the blended channels to their callbacks. Stopping only marks a tween; the marked ones are
 * freed at the end of Step, so callbacks can stop or add tweens during a pass.
 */
#include "engine/TweenRunner.h"

#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Tintable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Channels a type does not use are zero at both ends, so they stay zero through the blend.
std::array<float, 4> ChannelsOf(float value) { return {value, 0, 0, 0}; }
std::array<float, 4> ChannelsOf(Vector3 value) { return {value.x, value.y, value.z, 0}; }
std::array<float, 4> ChannelsOf(Color value) { return {value.r, value.g, value.b, value.a}; }

Color Blend(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

// Nothing is reported at the call itself: onStep first hears a value in a Step after the delay has
// passed. Either callback may be empty.
TweenId TweenRunner::Value(Object& target, float from, float to, const TweenSettings& settings,
                           std::function<void(float)> onStep, std::function<void()> onComplete) {
    return Add(target, TweenKind::Value, settings, ChannelsOf(from), ChannelsOf(to),
               [onStep = std::move(onStep)](const Channels& c) { if (onStep) onStep(c[0]); }, std::move(onComplete));
}

TweenId TweenRunner::Value(Object& target, Vector3 from, Vector3 to, const TweenSettings& settings,
                           std::function<void(Vector3)> onStep, std::function<void()> onComplete) {
    return Add(target, TweenKind::Value, settings, ChannelsOf(from), ChannelsOf(to),
               [onStep = std::move(onStep)](const Channels& c) { if (onStep) onStep({c[0], c[1], c[2]}); },
               std::move(onComplete));
}

TweenId TweenRunner::Value(Object& target, Color from, Color to, const TweenSettings& settings,
                           std::function<void(Color)> onStep, std::function<void()> onComplete) {
    return Add(target, TweenKind::Value, settings, ChannelsOf(from), ChannelsOf(to),
               [onStep = std::move(onStep)](const Channels& c) { if (onStep) onStep({c[0], c[1], c[2], c[3]}); },
               std::move(onComplete));
}

TweenId TweenRunner::Fade(Object& target, float from, float to, const TweenSettings& settings,
                          std::function<void()> onComplete) {
    // The callback holds a reference that can turn null, not a pointer, as the object may be
    // destroyed before the tween ends. The subtree is searched anew at each step, so parts added
    // during the fade are faded too.
    Ref<Object> subtree(target);
    return Add(target, TweenKind::Fade, settings, ChannelsOf(from), ChannelsOf(to),
               [subtree](const Channels& c) { if (Object* root = subtree.Get()) SetSubtreeAlpha(*root, c[0]); },
               std::move(onComplete));
}

void TweenRunner::SetSubtreeAlpha(Object& target, float alpha) {
    for (Tintable* tintable : target.GetComponentsInChildren<Tintable>(true)) tintable->SetAlpha(alpha);
}

TweenId TweenRunner::ColorTo(Object& target, Color to, const TweenSettings& settings,
                             std::function<void()> onComplete) {
    struct Start {
        Ref<Graphic> graphic;
        Color color;
    };
    // The graphics and their start colours are taken at the call, before any delay. Graphics added
    // later are left alone, and those destroyed meanwhile are skipped.
    std::vector<Start> starts;
    for (Graphic* graphic : target.GetComponentsInChildren<Graphic>(true))
        starts.push_back({Ref<Graphic>(*graphic), graphic->GetColor()});
    // The channels carry the progress, so that each graphic blends from its own start.
    return Add(target, TweenKind::Color, settings, ChannelsOf(0.0f), ChannelsOf(1.0f),
               [starts = std::move(starts), to](const Channels& c) {
                   for (const Start& start : starts)
                       if (Graphic* graphic = start.graphic.Get()) graphic->SetColor(Blend(start.color, to, c[0]));
               },
               std::move(onComplete));
}

TweenId TweenRunner::RotateTo(Object& target, float degrees, const TweenSettings& settings,
                              std::function<void()> onComplete) {
    const float from = target.Rotation().EulerZ();
    // The remainder lies between -180 and 180, so the object turns the short way. From 350 to 10
    // degrees the difference is -340, the remainder 20, and the tween runs from 350 to 370, which
    // is the same rotation as 10.
    const float turn = std::remainder(degrees - from, 360.0f);
    Ref<Object> turned(target);
    return Add(target, TweenKind::Rotate, settings, ChannelsOf(from), ChannelsOf(from + turn),
               [turned](const Channels& c) { if (Object* object = turned.Get()) object->SetRotation(Quaternion::FromEulerZ(c[0])); },
               std::move(onComplete));
}

TweenId TweenRunner::Shake(Object& target, Vector3 amount, float duration, std::function<void()> onComplete,
                           TweenSpace space) {
    TweenSettings settings;
    settings.duration = duration;
    settings.ease = Ease::linear;
    settings.name = ShakeName;
    Ref<Object> shaken(target);
    const bool world = space == TweenSpace::World;
    // Each offset is added to this start, not to the current position, so the shake does not drift
    // and ends where it began. Other moves of the object in the same space are overwritten while
    // it runs.
    const Vector3 start = world ? target.Position() : target.LocalPosition();
    Random* random = &random_;
    // The channels carry the amount left, which reaches zero at the end, so the last offset is none.
    return Add(target, TweenKind::Shake, settings, ChannelsOf(amount), ChannelsOf(Vector3{}),
               [shaken, world, start, random](const Channels& left) {
                   Object* object = shaken.Get();
                   if (!object) return;
                   // With an amount of 10 on x, half the duration leaves 5, so x is drawn between
                   // -5 and 5.
                   const Vector3 offset{random->Range(-left[0], left[0]), random->Range(-left[1], left[1]),
                                        random->Range(-left[2], left[2])};
                   if (world) object->SetPosition(start + offset);
                   else object->SetLocalPosition(start + offset);
               },
               std::move(onComplete));
}

// onStep must be callable, since Advance calls it unchecked; onComplete may be empty. Tweens are
// held by pointer, so growing the list from a callback does not move the one being advanced.
TweenId TweenRunner::Add(Object& target, TweenKind kind, const TweenSettings& settings, Channels from, Channels to,
                         std::function<void(const Channels&)> onStep, std::function<void()> onComplete) {
    auto tween = std::make_unique<Tween>();
    tween->id = ++lastId_;
    tween->target = Ref<Object>(target);
    tween->kind = kind;
    tween->settings = settings;
    tween->from = from;
    tween->to = to;
    tween->onStep = std::move(onStep);
    tween->onComplete = std::move(onComplete);
    tweens_.push_back(std::move(tween));
    return lastId_;
}

template <typename Match>
bool TweenRunner::AnyRunning(Match&& match) const {
    // Stopped tweens stay listed until the end of a Step, so they have to be left out here.
    // Delayed and paused ones still count as running.
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return !t->stopped && match(*t); });
}

bool TweenRunner::IsTweening(const Object& target) const {
    return AnyRunning([&](const Tween& t) { return t.target.Get() == &target; });
}

bool TweenRunner::IsTweening(const Object& target, TweenKind kind) const {
    return AnyRunning([&](const Tween& t) { return t.target.Get() == &target && t.kind == kind; });
}

bool TweenRunner::IsRunning(TweenId id) const {
    return AnyRunning([&](const Tween& t) { return t.id == id; });
}

// A stopped tween keeps the value of its last step, and its onComplete is not called.
template <typename Match>
void TweenRunner::StopWhere(Match&& match) {
    for (auto& tween : tweens_)
        if (match(*tween)) tween->stopped = true;
}

void TweenRunner::Stop(TweenId id) {
    StopWhere([&](const Tween& t) { return t.id == id; });
}

void TweenRunner::Stop(const Object& target) {
    StopWhere([&](const Tween& t) { return t.target.Get() == &target; });
}

void TweenRunner::Stop(const Object& target, TweenKind kind) {
    StopWhere([&](const Tween& t) { return t.target.Get() == &target && t.kind == kind; });
}

void TweenRunner::Stop(const Object& target, const std::string& name) {
    StopWhere([&](const Tween& t) { return t.target.Get() == &target && t.settings.name == name; });
}

// New tweens go to the end of the list and removal keeps the order, so this stops the object's
// oldest running tween.
bool TweenRunner::StopFirst(const Object& target) {
    const auto first = std::find_if(tweens_.begin(), tweens_.end(),
                                    [&](const auto& t) { return !t->stopped && t->target.Get() == &target; });
    if (first == tweens_.end()) return false;
    (*first)->stopped = true;
    return true;
}

template <typename Match>
void TweenRunner::PauseWhere(Match&& match, bool paused) {
    for (auto& tween : tweens_)
        if (match(*tween)) tween->paused = paused;
}

// Only tweens already in the list are changed; one started later in the subtree is not paused by
// this call.
void TweenRunner::SetPaused(const Object& subtree, bool paused) {
    PauseWhere(
        [&](const Tween& t) {
            const Object* target = t.target.Get();
            return target && (target == &subtree || target->IsChildOf(subtree));
        },
        paused);
}

void TweenRunner::SetPaused(TweenId id, bool paused) {
    PauseWhere([&](const Tween& t) { return t.id == id; }, paused);
}

void TweenRunner::SetObjectPaused(const Object& target, bool paused) {
    PauseWhere([&](const Tween& t) { return t.target.Get() == &target; }, paused);
}

void TweenRunner::SetObjectPaused(const Object& target, const std::string& name, bool paused) {
    PauseWhere([&](const Tween& t) { return t.target.Get() == &target && t.settings.name == name; }, paused);
}

// Reports the pause flag alone: a tween held back because its target is inactive does not count as
// paused.
bool TweenRunner::IsPaused(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t->id == id && !t->stopped && t->paused; });
}

std::size_t TweenRunner::Count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->stopped; });
}

// Callbacks must not call Step themselves, as the inner pass would free tweens that the outer one
// still uses.
void TweenRunner::Step(float deltaTime, float unscaledDeltaTime) {
    // Tweens added by callbacks during this pass wait for the next frame.
    const std::size_t count = tweens_.size();
    // The loop goes by index because a callback that adds a tween may reallocate the list.
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.stopped) continue;
        const Object* target = tween.target.Get();
        // A tween whose target is gone ends without its onComplete.
        if (!target) {
            tween.stopped = true;
            continue;
        }
        // Elapsed time stands still here, so the tween later goes on from where it was, with any
        // delay left over.
        if (tween.paused || !target->ActiveInHierarchy()) continue;
        if (Advance(tween, tween.settings.ignoreTimeScale ? unscaledDeltaTime : deltaTime)) tween.stopped = true;
    }
    std::erase_if(tweens_, [](const auto& t) { return t->stopped; });
}

bool TweenRunner::Advance(Tween& tween, float deltaTime) {
    const TweenSettings& settings = tween.settings;
    tween.elapsed += deltaTime;
    // Time beyond the delay counts at once: with a delay of 0.5 and 0.6 elapsed, the tween is
    // already 0.1 in.
    const float active = tween.elapsed - settings.delay;
    if (active < 0) return false;

    const float duration = std::max(settings.duration, 0.0f);
    // Without a duration the tween stands at its end value from the first step; this also avoids
    // dividing by zero.
    float progress = duration > 0 ? active / duration : 1.0f;
    bool finished = false;
    // Only TweenLoop::None can finish. The looping kinds run until they are stopped or their
    // target is gone, and never call onComplete.
    switch (settings.loop) {
        case TweenLoop::None:
            finished = progress >= 1;
            progress = std::min(progress, 1.0f);
            break;
        case TweenLoop::Loop:
            // Whole rounds are dropped, so a progress of 2.25 becomes 0.25.
            progress = duration > 0 ? std::fmod(progress, 1.0f) : 1.0f;
            break;
        case TweenLoop::PingPong: {
            // One cycle is two durations, there and back: a progress of 3.3 gives phase 1.3, which
            // is 0.7 on the way back.
            const float phase = duration > 0 ? std::fmod(progress, 2.0f) : 1.0f;
            progress = phase <= 1 ? phase : 2 - phase;
            break;
        }
    }

    const float eased = EvaluateEase(settings.ease, progress);
    Channels value{};
    for (std::size_t c = 0; c < value.size(); ++c) value[c] = tween.from[c] + (tween.to[c] - tween.from[c]) * eased;
    // Callbacks may stop tweens or add new ones, but nothing is freed before the pass ends.
    tween.onStep(value);
    // A step callback that stopped its own tween on the last step thereby keeps onComplete from
    // being called.
    if (!finished || tween.stopped) return finished;
    // Marked before onComplete runs, so that the callback already sees this tween as no longer
    // running.
    tween.stopped = true;
    if (auto onComplete = std::move(tween.onComplete)) onComplete();
    return true;
}

}  // namespace engine
