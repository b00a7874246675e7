#pragma once
// One hit effect on each hit target in turn from left to right, so that a wave seems to run through
// a row of enemies.

#include "engine/Ref.h"
#include "script/BattleFieldPort.h"

#include <vector>

namespace engine {
class Object;
}

class DelayHitEffect {
public:
    /// The targets' hit points in the order of their x (equal x in list order), each delayed by
    /// (x - first x) * delay / 400 seconds; without targets and with NoTargetEffect one effect at the
    /// actor's hit point + (OffsetX + 200, OffsetY). Destroyed targets are skipped. parent may be nullptr.
    void CreateEffectDelay(const HitEffectData& effectData, const HitTransromData& transData, engine::Object& actor,
                           float delay, engine::Object* parent, float lifeTime);

    std::vector<engine::Ref<engine::Object>> HitTargetList;
    bool NoTargetEffect = false;

private:
    HitEffectData m_EffectData;
    HitTransromData m_TransData;
};
