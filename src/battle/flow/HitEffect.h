#pragma once
// Hit effects: a short effect character spawned at a point after a delay, turned at random, and
// removed after its life time.

#include "engine/Math.h"
#include "script/BattleFieldPort.h"

#include <string>

namespace engine {
class Object;
}

class HitEffect {
public:
    /// Builds the effect character of the name ("e" and its id) under "EffectRoot" when the target has a
    /// skeletal body, else under "Effects"; it removes itself when its motion ends. nullptr when the name
    /// holds no id or the template is missing (logged).
    static engine::Object* Effect(const engine::Object* target, const std::string& effectName);

    /// One effect at point + the offsets after delay seconds, on events the actor owns (they pause
    /// with it). lifeTime > 0: the effect repeats its motion and goes lifeTime seconds after it came;
    /// otherwise it plays its motion once. parent may be nullptr.
    static void CreateDelayEffect(const HitEffectData& effectData, const HitTransromData& transData,
                                  engine::Object& actor, engine::Vector3 point, float delay, float lifeTime,
                                  engine::Object* parent);
};
