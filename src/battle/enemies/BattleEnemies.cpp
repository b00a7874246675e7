#include "battle/enemies/BattleEnemies.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyVoiceBehaviour.h"
#include "engine/Object.h"

bool BattleEnemies::IsFrontLineEnemy(const engine::Object& object) const {
    const auto* action = object.GetComponent<EnemyActionNormal>();
    return action && action->FrontLine();
}

bool BattleEnemies::IsEnemy(const engine::Object& object) const { return object.GetComponent<EnemyActionNormal>(); }

bool BattleEnemies::IsEnemyCollider(const engine::Object& object) const { return object.GetComponent<EnemyCollider>(); }

void BattleEnemies::EnableTarget(engine::Object& object) {
    if (auto* data = object.GetComponent<EnemyData>()) data->SetIsEnableTarget(true);
}

std::shared_ptr<TemporaryBattleStatusBase> BattleEnemies::TargetStatus(const engine::Object& object) const {
    const auto* data = object.GetComponent<EnemyData>();
    return data ? data->Data : nullptr;
}

std::vector<engine::Ref<engine::Object>> BattleEnemies::getAllEnemyListInDeath() {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    return registry ? registry->getAllEnemyListInDeath() : std::vector<engine::Ref<engine::Object>>{};
}

CharaDamage* BattleEnemies::AddEnemyDamage(engine::Object& object) {
    return IsEnemy(object) ? &EnemyDamageBehavior::Of(object) : nullptr;
}

void BattleEnemies::setDamage(engine::Object& object, const DamageData& damage, bool dropPrism) {
    if (IsEnemy(object)) EnemyDamageBehavior::Hit(object, damage, dropPrism);
}

void BattleEnemies::PlayEnemyVoice(engine::Object& enemy, EnemyVoiceType type) {
    if (auto* voice = enemy.GetComponent<EnemyVoiceBehaviour>()) voice->PlayVoice(type);
}

void BattleEnemies::SetDamageEffectId(engine::Object& enemy, int32_t id) {
    if (auto* action = enemy.GetComponent<EnemyActionNormal>()) action->DamageEffectId = id;
}
