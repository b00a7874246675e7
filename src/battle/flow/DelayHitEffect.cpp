#include "battle/flow/DelayHitEffect.h"

#include "battle/flow/HitEffect.h"
#include "engine/Object.h"
#include "script/CharacterBodyBehaviour.h"

#include <algorithm>

namespace {

/// Where hits on the object land: its body's hit point, else its own position.
engine::Vector3 DelayHitPoint(const engine::Object& object) {
    const auto* body = object.GetComponent<CharacterBodyBehaviour>();
    return body ? body->GetHitLocalPosition() : object.LocalPosition();
}

/// How far in front of the actor the effect without a target appears.
constexpr float DelayHitAheadX = 200;
/// The x distance over which a spawn waits the whole delay.
constexpr float DelayHitSpan = 400;

}  // namespace

void DelayHitEffect::CreateEffectDelay(const HitEffectData& effectData, const HitTransromData& transData,
                                       engine::Object& actor, float delay, engine::Object* parent, float lifeTime) {
    m_EffectData = effectData;
    m_TransData = transData;
    std::vector<engine::Vector3> points;
    for (const auto& entry : HitTargetList)
        if (const engine::Object* target = entry.Get()) points.push_back(DelayHitPoint(*target));
    if (points.empty() && NoTargetEffect) {
        const engine::Vector3 hit = DelayHitPoint(actor);
        points.push_back({hit.x + m_TransData.OffsetX + DelayHitAheadX, hit.y + m_TransData.OffsetY, hit.z});
    }
    if (points.empty()) return;
    std::stable_sort(points.begin(), points.end(), [](engine::Vector3 a, engine::Vector3 b) { return a.x < b.x; });
    const float first = points.front().x;
    for (const engine::Vector3 point : points)
        HitEffect::CreateDelayEffect(m_EffectData, m_TransData, actor, point, (point.x - first) * delay / DelayHitSpan,
                                     lifeTime, parent);
}
