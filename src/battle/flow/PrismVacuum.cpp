/*
 * Steers each registered prism towards the vacuum's own position and collects it on arrival. Each
 * update first drops dead references, then adds pull to the velocities and checks where each prism
 * is about to be.
 */
#include "battle/flow/PrismVacuum.h"

#include "battle/flow/Prism.h"
#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

void PrismVacuum::Update() {
    std::erase_if(m_PrismList, [](const engine::Ref<Prism>& prism) { return !prism; });
    const float step = TimeUtil::AnimationTimestep();
    const engine::Vector3 home = GetObject().LocalPosition();
    for (const auto& entry : m_PrismList) {
        Prism* prism = entry.Get();
        if (!prism) continue;
        engine::Object& object = prism->GetObject();
        const engine::Vector3 position = object.LocalPosition();
        const float e = prism->ElapsedTime();
        const engine::Vector3 dir = UnitVector(home - position);
        // The pull is 2000 * step + e along dir, and its vertical part is scaled by e once more.
        // With step 0.02 and e 0.5 that is 40.5 across and 20.25 up per unit of dir.
        const engine::Vector3 c = dir * (VACUUM_POWER_PER_SEC * step) + dir * e;
        prism->AddVelocity({c.x, c.y * e, c.z});
        const engine::Vector3 next = position + prism->Velocity() * step;
        if (next.x < home.x && next.y > home.y) {
            TemporaryData::BattleData().AddPrism(prism->Point());
            // Only the object is destroyed here; erasing the entry would disturb the loop over the
            // list.
            GetRuntime().Destroy(object);
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(EraseSe);
        }
    }
}
