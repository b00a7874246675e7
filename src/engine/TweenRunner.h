#pragma once
// Value tweens bound to an object: stepped once a frame while their object is active, dropped when
// it is destroyed.

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class Random;

enum class TweenLoop { None, Loop, PingPong };
enum class TweenKind { Value, Fade, Shake, Color, Rotate };
/// The frame a shake moves its object in: its parent's (local position) or the world's.
enum class TweenSpace { Local, World };

struct TweenSettings {
    float duration = 1;   ///< seconds
    float delay = 0;      ///< seconds before the first step
    TweenLoop loop = TweenLoop::None;
    Ease ease = Ease::easeOutExpo;
    bool ignoreTimeScale = false;
    std::string name;
};

using TweenId = std::uint64_t;

class TweenRunner {
public:
    /// The name every shake carries, for Stop(target, name).
    static constexpr const char* ShakeName = "shake";

    /// Shakes draw their offsets from random, which must outlive the runner.
    explicit TweenRunner(Random& random) : random_(random) {}

    /// onStep receives the value of every step, the end value last; onComplete runs once after the
    /// last step of a tween that does not loop. Neither runs for a tween that is stopped.
    TweenId Value(Object& target, float from, float to, const TweenSettings& settings,
                  std::function<void(float)> onStep, std::function<void()> onComplete = {});
    TweenId Value(Object& target, Vector3 from, Vector3 to, const TweenSettings& settings,
                  std::function<void(Vector3)> onStep, std::function<void()> onComplete = {});
    TweenId Value(Object& target, Color from, Color to, const TweenSettings& settings,
                  std::function<void(Color)> onStep, std::function<void()> onComplete = {});
    /// Fades the alpha of every Tintable in the subtree (inactive ones included).
    TweenId Fade(Object& target, float from, float to, const TweenSettings& settings,
                 std::function<void()> onComplete = {});
    /// Sets the alpha of every Tintable in the subtree at once.
    static void SetSubtreeAlpha(Object& target, float alpha);
    /// Tweens the colour of every Graphic in the subtree (inactive ones included) from the colour each
    /// has when the tween starts to the colour.
    TweenId ColorTo(Object& target, Color to, const TweenSettings& settings, std::function<void()> onComplete = {});
    /// Tweens the world rotation about the depth axis from its angle now to the angle in degrees,
    /// the short way round.
    TweenId RotateTo(Object& target, float degrees, const TweenSettings& settings,
                     std::function<void()> onComplete = {});
    /// Shakes the position for duration seconds (scaled time): each step puts the object at a random
    /// offset within plus or minus amount on each axis of where it stood when the shake began; the
    /// amount shrinks linearly to none, so the last step puts it back there exactly. A shake that is
    /// stopped leaves the object where its last step put it.
    TweenId Shake(Object& target, Vector3 amount, float duration, std::function<void()> onComplete = {},
                  TweenSpace space = TweenSpace::Local);

    bool IsTweening(const Object& target) const;
    bool IsTweening(const Object& target, TweenKind kind) const;
    bool IsRunning(TweenId id) const;
    void Stop(TweenId id);
    /// Stops the object's tweens, only those of a kind or a name when given.
    void Stop(const Object& target);
    void Stop(const Object& target, TweenKind kind);
    void Stop(const Object& target, const std::string& name);
    /// Stops the earliest started of the object's running tweens; false when it has none.
    bool StopFirst(const Object& target);
    /// Pauses or resumes the tweens of every object in the subtree.
    void SetPaused(const Object& subtree, bool paused);
    /// Pauses or resumes one tween.
    void SetPaused(TweenId id, bool paused);
    /// Pauses or resumes the object's own tweens, not those of its descendants; only those of a name
    /// when given.
    void SetObjectPaused(const Object& target, bool paused);
    void SetObjectPaused(const Object& target, const std::string& name, bool paused);
    bool IsPaused(TweenId id) const;
    std::size_t Count() const;

    /// Advances every tween by the frame time (scaled or unscaled, as each tween asks).
    void Step(float deltaTime, float unscaledDeltaTime);

private:
    using Channels = std::array<float, 4>;
    struct Tween {
        TweenId id;
        Ref<Object> target;
        TweenKind kind;
        TweenSettings settings;
        Channels from, to;
        std::function<void(const Channels&)> onStep;
        std::function<void()> onComplete;
        float elapsed = 0;
        bool paused = false;
        bool stopped = false;
    };
    TweenId Add(Object& target, TweenKind kind, const TweenSettings& settings, Channels from, Channels to,
                std::function<void(const Channels&)> onStep, std::function<void()> onComplete);
    template <typename Match> bool AnyRunning(Match&& match) const;
    template <typename Match> void StopWhere(Match&& match);
    template <typename Match> void PauseWhere(Match&& match, bool paused);
    /// Steps one tween; true when it has finished.
    bool Advance(Tween& tween, float deltaTime);

    Random& random_;
    std::vector<std::unique_ptr<Tween>> tweens_;  // callbacks may add tweens while stepping
    TweenId lastId_ = 0;
};

}  // namespace engine
