/*
 * Applies a hit in setDamage, then lets TvUpdate hold the enemy until the flash is over. The HP
 * change comes first, because the death, the reactions, the stun and the prism all depend on it. A
 * killing hit adds the death behaviour and skips the reactions, unless LockDied holds; other hits
 * run them and remember the motion they interrupt. TvUpdate then chooses between death, stun and
 * that remembered motion, and ends by destroying this component.
 */
#include "battle/enemies/EnemyDamageBehavior.h"

#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyKnockback.h"
#include "battle/rules/StunCondition.h"
#include "battle/flow/Prism.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterStatus.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>

namespace {

constexpr const char* DamageMotionName = "dmg";
constexpr const char* AttackMotionName = "atk";
constexpr engine::Vector3 DamageShakeAmount{10, 5, 0};

}  // namespace

EnemyDamageBehavior& EnemyDamageBehavior::Of(engine::Object& enemy) { return enemy.GetOrAddComponent<EnemyDamageBehavior>(); }

void EnemyDamageBehavior::Hit(engine::Object& enemy, const DamageData& ddata, bool isDropPrism) {
    Of(enemy).setDamage(ddata, isDropPrism);
}

float EnemyDamageBehavior::PrismPoints(int32_t prism, int32_t hpLost, int32_t maxHp, int32_t prismDropProb) {
    if (maxHp <= 0) return 0;
    // Integer division drops the part below a whole hundred: 250 gives 2 and 99 gives 0, so no
    // prism. With prism 10, 50 of 200 HP lost and a rate of 250, the result is 10 * 0.25 * 2 = 5.
    const int32_t factor = prismDropProb / 100;
    return static_cast<float>(prism) * (static_cast<float>(hpLost) / static_cast<float>(maxHp)) *
           static_cast<float>(factor);
}

void EnemyDamageBehavior::setDamage(const DamageData& ddata, bool isDropPrism) {
    auto* status = GetComponent<CharacterStatus>();
    if (!status) return;
    // Read before the damage so that the prism follows the HP the status lost, not the size of the
    // hit.
    const int32_t before = status->HP();
    status->Damage(ddata.Damage);
    const int32_t after = status->HP();
    // While LockDied holds, an enemy at 0 HP still reacts to hits; TvUpdate starts its death once
    // the lock is gone.
    if (!LockDied() && status->IsDied()) {
        if (!GetComponent<EnemyActionDeathBehaviour>()) GetObject().AddComponent<EnemyActionDeathBehaviour>();
    } else {
        Flash();
        DamageMotion();
        Shake();
        KnockBack();
    }
    if (!status->IsDied() && ddata.IsPiyori) Stun();
    ShowNumber(ddata);
    TemporaryBattleData& record = TemporaryData::BattleData();
    record.PcMaxDamage = std::max(record.PcMaxDamage, ddata.Damage);
    if (isDropPrism) DropPrism(ddata, before - after);
}

void EnemyDamageBehavior::Flash() {
    // TvUpdate takes the presence of this component as the sign that the hit is still playing, so
    // recovery waits for its removal.
    GetObject().GetOrAddComponent<CharaAddiveColorAnimationBehaviour>()
        .setData(DAMAGE_ADDIVE_COLOR, engine::Color::Clear(), FlashTime);
}

void EnemyDamageBehavior::DamageMotion() {
    auto* body = GetComponent<CharacterBodyBehaviour>();
    if (!body) return;
    std::string motion = body->getMotionName();
    // A second hit during "dmg" must not store "dmg" as the motion to return to. A running "atk"
    // plays on, and prevMotion stays as it was.
    if (motion == DamageMotionName || motion == AttackMotionName) return;
    prevMotion = std::move(motion);
    body->SetMotion(DamageMotionName, 0);
}

void EnemyDamageBehavior::Shake() {
    engine::Object* body = parts_.Find(GetObject(), EnemyParts::Part::Body);
    if (!body) return;
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    if (tweens.IsRunning(DamageShakeTween())) {
        tweens.Stop(DamageShakeTween());
        // A shake stopped midway can leave the body off its place. It goes back to the local
        // origin before the next shake starts, or the offsets could add up over quick hits.
        body->SetLocalPosition({0, 0, 0});
    }
    SetDamageShakeTween(tweens.Shake(*body, DamageShakeAmount, FlashTime));
}

void EnemyDamageBehavior::KnockBack() {
    const auto* data = GetComponent<EnemyData>();
    // A knockback still on the enemy runs on, so quick hits do not stack; an enemy without
    // EnemyData is not pushed.
    if (!data || !data->IsKnockBack || GetComponent<EnemyKnockback>()) return;
    GetObject().AddComponent<EnemyKnockback>().Setup(EnemyKnockback::KnockBackFirstSpeed * 0.5f,
                                                     EnemyKnockback::AttenuationTime,
                                                     EnemyKnockback::AttenuationSpeedRate,
                                                     EnemyKnockback::SubTimeRate, EnemyKnockback::WaitTime);
}

void EnemyDamageBehavior::Stun() {
    const auto* data = GetComponent<EnemyData>();
    // A stun already present is neither restarted nor replaced. EndMotion is filled in later by
    // TvUpdate, once the flash is over.
    if (!data || data->IsDisablePiyori || GetComponent<StunCondition>()) return;
    auto& stun = GetObject().AddComponent<StunCondition>();
    if (const auto* body = GetComponent<CharacterBodyBehaviour>()) stun.EffectPosition = body->HeadEffectPosition;
    stun.StartMotion = DamageMotionName;
}

void EnemyDamageBehavior::ShowNumber(const DamageData& ddata) {
    engine::Object* damage = parts_.Find(GetObject(), EnemyParts::Part::Damage);
    if (auto* popUp = damage ? damage->GetComponent<BattleDamagePopUp>() : nullptr) popUp->Damage(ddata);
}

void EnemyDamageBehavior::DropPrism(const DamageData& ddata, int32_t hpLost) {
    // Not checked for null, because setDamage returns early without a status; call this only from
    // there.
    const auto* status = GetComponent<CharacterStatus>();
    const auto monster = std::dynamic_pointer_cast<TemporaryBattleMonster>(status->ReferenceDataObject());
    if (!monster) return;
    const float points = PrismPoints(monster->MonsterStatus().prism, hpLost, status->MaxHp(), ddata.PrismDropProb);
    if (points <= 0) return;
    const engine::Vector3 at = GetObject().LocalPosition();
    Prism::Generate({at.x, at.y}, points);
}

void EnemyDamageBehavior::TvUpdate() {
    auto* action = GetComponent<EnemyActionNormal>();
    if (!action) return;
    // Set again on every update, because EnemyCollider::Update writes the same flag and could
    // release the enemy during the flash.
    action->SetIsPcCollHit(true);
    if (GetComponent<CharaAddiveColorAnimationBehaviour>() || LockDied()) return;
    if (!GetComponent<EnemyActionDeathBehaviour>()) {
        const auto* status = GetComponent<CharacterStatus>();
        const auto& record = status ? status->ReferenceDataObject() : nullptr;
        if (status && status->IsDied()) {
            GetObject().AddComponent<EnemyActionDeathBehaviour>();
        } else if (record && record->IsStun()) {
            auto* stun = GetComponent<StunCondition>();
            // A stunned enemy is not put back into its motion here; the stun gets it as its end
            // motion instead.
            if (stun && prevMotion && *prevMotion != DamageMotionName) stun->EndMotion = *prevMotion;
        } else if (auto* body = GetComponent<CharacterBodyBehaviour>(); body && prevMotion) {
            const auto motions = body->GetMotionNames();
            // A remembered motion that the body does not list is skipped, and the present one
            // stays.
            if (std::find(motions.begin(), motions.end(), *prevMotion) != motions.end()) body->SetMotion(*prevMotion, 0);
        }
    }
    action->SetIsPcCollHit(false);
    GetRuntime().Destroy(*this);
}
