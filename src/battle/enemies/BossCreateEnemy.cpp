/*
 * Keeps the boss's status informed of its summons: the id is registered on Start and released on
 * death, either at once or through a timed component.
 */
#include "battle/enemies/BossCreateEnemy.h"

#include "battle/enemies/BossData.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"

namespace {

TemporaryBattleBoss* BossCreateEnemyStatus(const engine::Object* boss) {
    const auto* data = boss ? boss->GetComponent<BossData>() : nullptr;
    return data ? data->mainData.get() : nullptr;
}

}  // namespace

void BossCreateEnemy::Start() {
    if (TemporaryBattleBoss* status = BossCreateEnemyStatus(BossObject.Get())) status->CreateEnemy(StatusId);
}

void BossCreateEnemy::OnDeath() {
    engine::Object* boss = BossObject.Get();
    if (!boss) return;
    // A forced summon frees its id immediately.
    if (ForcedCreateEnemy) {
        if (TemporaryBattleBoss* status = BossCreateEnemyStatus(boss)) status->DeleteEnemy(StatusId);
        return;
    }
    // The wait lives on the boss, since the dying enemy may be gone before it ends.
    boss->AddComponent<BossWaitNextCreateEnemy>().StatusId = StatusId;
}

void BossWaitNextCreateEnemy::Update() {
    // Time is added after the check, so the release comes on the update after ForgetTime is
    // reached.
    if (time >= ForgetTime) {
        if (TemporaryBattleBoss* status = BossCreateEnemyStatus(&GetObject())) status->DeleteEnemy(StatusId);
        GetRuntime().Destroy(*this);
    }
    time += TimeUtil::AnimationTimestep();
}
