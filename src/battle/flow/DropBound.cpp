/*
 * Throws an object up and lets it bounce on the height where it stood at Setup. TvUpdate turns the
 * time scale into a number of fixed steps, and StepOnce does the flight, the bounces and the
 * ending. After the allowed bounces the end callback runs once, and then either the object or just
 * this component is removed.
 */
#include "battle/flow/DropBound.h"

#include "battle/rules/BattleRandom.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharacterBodyBehaviour.h"
#include "shell/TimeUtil.h"

#include <algorithm>

void DropBound::Setup(engine::Vector3 minVelosity, engine::Vector3 maxVelocity, float aerodynamicDrag,
                      float coefficientOfRebound, std::function<void()> end) {
    Velocity = {BattleRandom::Range(minVelosity.x, maxVelocity.x), BattleRandom::Range(minVelosity.y, maxVelocity.y),
                BattleRandom::Range(minVelosity.z, maxVelocity.z)};
    // The current height becomes the floor, so the object must be in place before Setup. The
    // upward speed has to be positive, or the first step already counts as a landing.
    m_BoundLineY = GetObject().LocalPosition().y;
    EndFunc = std::move(end);
    AerodynamicDrag = aerodynamicDrag;
    CoefficientOfRebound = coefficientOfRebound;
}

void DropBound::Pause(bool flag) {
    if (auto* body = GetObject().GetComponent<CharacterBodyBehaviour>()) body->SetMotionSpeed(flag ? 0.0f : 1.0f);
}

void DropBound::PlayMotion(const char* motionName) {
    auto* body = GetObject().GetComponent<CharacterBodyBehaviour>();
    if (!body) return;
    const auto names = body->GetMotionNames();
    // A body without the named motion keeps playing what it has.
    if (std::find(names.begin(), names.end(), motionName) == names.end()) return;
    body->SetMotion(motionName, 0);
    body->SetMotionRepeat(false);
}

void DropBound::TvStart() { PlayMotion("jump"); }

void DropBound::TvUpdate() {
    // Rounds to whole steps: a scale of 1 gives one, 1.5 and 2 give two, and below 0.5 the object
    // stands still. Velocity is therefore a distance per step, not per second.
    const int steps = static_cast<int>(TimeUtil::AnimationTimeScale() + 0.5f);
    for (int i = 0; i < steps; ++i) StepOnce();
}

void DropBound::StepOnce() {
    engine::Object& self = GetObject();
    engine::Vector3 next = self.LocalPosition() + Velocity;
    Velocity = (Velocity + Gravity) * AerodynamicDrag;
    if (next.y <= m_BoundLineY) {
        // Tested before the count goes up: with a limit of 2, the first two landings only bounce
        // and the third ends the flight.
        if (m_BoundCount >= MaxBoundCount) {
            if (auto end = std::move(EndFunc)) {
                // A moved-from function has no guaranteed state, so it is cleared explicitly;
                // doing so before the call also keeps a new callback that end() might set.
                EndFunc = nullptr;
                end();
            }
            if (IsDestroy) StartRootEnumerator(CheckEnd(), "CheckEnd");
            else if (!removing_) {
                // Several steps can run in one frame, so the flag keeps a further landing from
                // destroying the component twice.
                removing_ = true;
                GetRuntime().Destroy(*this);
            }
        }
        PlayMotion("land");
        ++m_BoundCount;
        Velocity.y = -Velocity.y;
        // A fall of 10 with a rebound of 0.5 becomes a rise of 5, and the sideways speed is halved
        // as well.
        Velocity = Velocity * CoefficientOfRebound;
        next.y = m_BoundLineY;
    }
    self.SetLocalPosition(next);
}

// Waits for the object's tweens to finish before destroying it, so that they are not cut off.
engine::Routine DropBound::CheckEnd() {
    engine::Runtime& runtime = GetRuntime();
    while (runtime.Tweens().IsTweening(GetObject())) co_await engine::NextFrame{};
    runtime.Destroy(GetObject());
}
