// The action-script player's damage lines and hit effects: damage is reckoned by the battle's rules and
// applied by the targets' own receivers; the player only picks the targets and spawns the effects.
#include "script/TvActionScript.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "script/BattleEnemyPort.h"
#include "script/BattleFieldPort.h"
#include "script/BattleHudPort.h"
#include "script/BattlePartyPort.h"
#include "script/BattleRulesPort.h"
#include "script/CharaDamage.h"
#include "script/CharaFollowObject.h"
#include "script/CharacterBodyImage.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "shell/TutorialSteps.h"
#include "state/session/TemporaryBattleStatusBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

using Targets = std::vector<engine::Ref<engine::Object>>;

// Runs from the last hit to the totals, so the pop-up flag raised by that hit stays up at least
// this long.
constexpr float TotalDelaySeconds = 0.2f;
// How long a total stays before its flag is lowered and, for ordinary enemies, its pop-up
// destroyed.
constexpr float TotalPopupSeconds = 0.6f;
/// How far in front of the actor an effect or miss without a target appears.
constexpr float NoTargetAheadX = 200;
constexpr int32_t FinisherHpSpread = 50;

/// What a skill's totals read, taken when the last hit schedules them.
struct DamageTotalRoll {
    // The shared pointers keep the skill and the attacker's status alive through the delay. The
    // targets and the actor are weak in effect: either may be gone by then, and each use checks.
    std::shared_ptr<const MasterCharaSkillActive> skill;
    std::shared_ptr<TemporaryBattleStatusBase> attacker;
    bool critical = false;
    Targets targets;
    engine::Ref<engine::Object> self;
};

/// Plays after the delay on the scheduler's clock; dropped unplayed when the owner (if any) is gone.
void DamageSchedule(engine::Object* owner, float delay, std::function<void()> play) {
    // Without a scheduler the callback is dropped, not played at once, so callers cannot count on
    // it having run.
    TimeEventController* scheduler = TimeEventController::getInstance();
    if (!scheduler) return;
    auto event = std::make_shared<TimeEvent>(owner);
    event->SetDelay(delay).SetEvent(std::move(play));
    scheduler->Request(std::move(event));
}

/// Where hits on the object land: its body's hit point, else its own position.
engine::Vector3 DamageHitPoint(const engine::Object& object) {
    const auto* body = object.GetComponent<CharacterBodyBehaviour>();
    return body ? body->GetHitLocalPosition() : object.LocalPosition();
}

/// A pop-up queue named name under "CanvasBeforeUI" (the scene root without it), or the existing
/// scene object of that name when reuse is asked.
engine::Object& DamagePopUp(engine::Runtime& runtime, const std::string& name, engine::Vector3 offset, bool reuse) {
    // A reused pop-up keeps its scale and its registration with the HUD; a new one gets both
    // below. The offset is set in either case, so a reused queue moves to the latest hit.
    engine::Object* popUp = reuse ? runtime.Find(name) : nullptr;
    if (!popUp) {
        popUp = &runtime.CreateObject(name, runtime.Find("CanvasBeforeUI"));
        popUp->SetLocalPosition({});
        popUp->SetLocalScale({0.8f, 0.8f, 1});
        GetBattleHudPort().AddDamagePopUp(*popUp);
    }
    GetBattleHudPort().SetDamageOffset(*popUp, offset);
    return *popUp;
}

/// Through the boss receiver without prism drop, else through the enemy receiver (added when missing).
void DamageApply(engine::Object& target, const DamageData& damage, bool enemyDropsPrism, bool lockDied) {
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    if (CharaDamage* boss = enemies.BossDamage(target)) {
        // The lock goes on before the damage, as it has to be in place when this damage is taken.
        if (lockDied) boss->SetLockDied(true);
        enemies.SetDamage(target, damage, false);
        return;
    }
    // The receiver is added whether or not a lock is wanted; lockDied governs just the lock.
    if (CharaDamage* receiver = enemies.AddEnemyDamage(target); receiver && lockDied) receiver->SetLockDied(true);
    // Differs from the boss call above by the case of its first letter alone. They are two
    // separate methods, and swapping them would send the damage through the wrong receiver.
    enemies.setDamage(target, damage, enemyDropsPrism);
}

void DamageEndTotalPopup(const engine::Ref<engine::Object>& self) {
    if (engine::Object* member = self.Get()) GetBattlePartyPort().EndTotalPopup(*member);
}

// Shows one total per target that still exists and has a status, then adds their average to the
// party's burst damage, which OnFullBurstDamage later divides by three. It runs delayed after a
// last hit, or directly from TargetDamageTotal.
void DamagePlayTotals(const DamageTotalRoll& roll) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    BattlePartyPort& party = GetBattlePartyPort();
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    int64_t sum = 0;
    bool shown = false;
    for (const auto& entry : roll.targets) {
        engine::Object* target = entry.Get();
        if (!target) continue;
        const auto status = enemies.TargetStatus(*target);
        if (!status || !roll.attacker) continue;
        // The total is reckoned anew at the full rate of 1, not summed from the hits, so it may
        // differ from what the hits dealt.
        const DamageData total =
            GetBattleRulesPort().PcToEnemyDamage(roll.skill.get(), *roll.attacker, *status, roll.critical, false, 1);
        // Raises the flag that the scheduled DamageEndTotalPopup lowers again. The actor may be
        // gone, in which case the total is still shown.
        if (engine::Object* member = roll.self.Get()) party.StartTotalPopup(*member);
        shown = true;
        // Bosses show the total themselves and leave just the flag to lower. Other enemies need a
        // pop-up object, which has to be destroyed as well.
        if (enemies.BossDamage(*target)) {
            enemies.SetTotalDamage(*target, total);
            DamageSchedule(roll.self.Get(), TotalPopupSeconds, [self = roll.self] { DamageEndTotalPopup(self); });
        } else {
            engine::Object& popUp = DamagePopUp(*runtime, "total", DamageHitPoint(*target), false);
            GetBattleHudPort().Total(popUp, total);
            DamageSchedule(&popUp, TotalPopupSeconds, [self = roll.self, popUp = engine::Ref<engine::Object>(popUp)] {
                DamageEndTotalPopup(self);
                if (engine::Object* object = popUp.Get()) engine::Runtime::Current()->Destroy(*object);
            });
        }
        sum += total.Damage;
    }
    // With no total shown nothing would lower the flag the last hit raised, and a prism burst waiting on
    // it would never go on.
    if (!shown) DamageEndTotalPopup(roll.self);
    // Averages over the whole list, including targets that showed no total: 900 and 600 with a
    // third target gone give 1500 / 3 = 500. The cast keeps the division signed, and an empty list
    // skips it.
    if (!roll.targets.empty()) sum /= static_cast<int64_t>(roll.targets.size());
    const int64_t burst = party.LastBurstDamage() + sum;
    // The addition is done in 64 bits and clamped, so a long run of bursts stops at the 32-bit
    // limit instead of wrapping round.
    party.SetLastBurstDamage(static_cast<int32_t>(std::clamp<int64_t>(burst, INT32_MIN, INT32_MAX)));
}

/// Places a spawned effect and turns it by a random angle in degrees.
void DamagePlaceEffect(engine::Object& effect, engine::Vector3 position, float sx, float sy, float minAngle,
                       float maxAngle, engine::Random& random) {
    effect.SetLocalPosition(position);
    effect.SetLocalScale({sx, sy, 1});
    effect.SetLocalEulerZ(random.Range(minAngle, maxAngle));
}

/// time > 0: the effect repeats its motion and goes after time; otherwise it goes when its motion ends.
void DamageEffectLifetime(engine::Object& effect, float time) {
    if (time <= 0) return;
    if (auto* body = effect.GetComponent<CharacterBodyBehaviour>()) body->SetMotionRepeat(true);
    // The effect is its own event's owner and is held through a Ref, so one removed earlier is not
    // destroyed a second time.
    DamageSchedule(&effect, time, [effect = engine::Ref<engine::Object>(effect)] {
        if (engine::Object* object = effect.Get()) engine::Runtime::Current()->Destroy(*object);
    });
}

}  // namespace

// Counts up on each call, so two hit effects of this player do not share a name.
std::string TvActionScript::NextHitEffectName() { return "pm_sys_hit" + std::to_string(++m_createIndex_); }

// Creates the effect with the player's current hit material and frame span. Null means nothing was
// created, and both callers then skip the placement.
engine::Object* TvActionScript::CreateHitEffect(const std::string& effectName) {
    engine::Object* effect = CreateEffect(NextHitEffectName(), effectName, false, false);
    if (!effect) return nullptr;
    if (auto* body = effect->GetComponent<CharacterBodyBehaviour>()) body->SetMaterial(m_HitMaterialName);
    if (auto* image = effect->GetComponent<CharacterBodyImage>()) image->SetMotionSpanFrame(m_HitSpan);
    return effect;
}

// Deals one hit of the running skill to the targets. The damage is split evenly over the counted
// attack lines, and the last one also schedules the totals.
void TvActionScript::TargetDamagePerformance(int32_t /*unused*/) {
    const int32_t hit = ++m_AttackPerformanceCount;
    // A section counting no attack line (one started after this hit's line was bound) deals the whole
    // skill in this hit.
    const bool counted = m_LastAttackPerformance_ > 0;
    const bool last = !counted || hit == m_LastAttackPerformance_;
    // With four counted lines, each hit is reckoned at a rate of 0.25 and the fourth is the last.
    // With none counted, the rate is 1 and this hit is the last.
    const float rate = counted ? 1.0f / static_cast<float>(m_LastAttackPerformance_) : 1.0f;
    engine::Object& own = GetObject();
    BattlePartyPort& party = GetBattlePartyPort();
    const auto skill = party.CurrentActiveSkill(own);
    const auto attacker = party.MemberStatus(own);
    bool anyTarget = false;
    for (const auto& entry : HitTargetList) {
        engine::Object* target = entry.Get();
        if (!target) continue;
        // Set before the status check, so a target that exists but has no status still prevents
        // the miss text.
        anyTarget = true;
        const auto status = GetBattleEnemyPort().TargetStatus(*target);
        if (!status || !attacker) continue;
        const DamageData damage =
            GetBattleRulesPort().PcToEnemyDamage(skill.get(), *attacker, *status, m_PerformanceCritical, last, rate);
        // Once one hit is critical, the flag is passed on for the targets and hits that follow,
        // and the totals read it too.
        if (damage.IsCritical) m_PerformanceCritical = true;
        DamageApply(*target, damage, true, true);
    }
    // Actions other than these two skills miss without a text. The pop-up is reused, so repeated
    // empty hits do not pile up queues.
    if (!anyTarget && (m_actionName_ == "SKILL" || m_actionName_ == "SKILL2")) {
        const engine::Vector3 ahead = DamageHitPoint(own) + engine::Vector3{NoTargetAheadX, 0, 0};
        GetBattleHudPort().Miss(DamagePopUp(GetRuntime(), "miss_skill", ahead, true));
    }
    if (!last) return;
    engine::Object* self = GetObjInDict("self");
    // The flag goes up now, not when the totals play, so that the delay between them counts as a
    // pop-up still pending.
    if (self) party.StartTotalPopup(*self);
    // Takes copies of the target list and the critical flag, so changes the script makes during
    // the delay do not reach the totals.
    DamageTotalRoll roll{skill, attacker, m_PerformanceCritical, HitTargetList, engine::Ref<engine::Object>(self)};
    DamageSchedule(self, TotalDelaySeconds, [roll = std::move(roll)] { DamagePlayTotals(roll); });
}

// Plays the totals at once for the given skill, with the targets and critical flag as they stand
// at the call.
void TvActionScript::TargetDamageTotal(std::shared_ptr<const MasterCharaSkillActive> skill) {
    DamagePlayTotals({std::move(skill), GetBattlePartyPort().MemberStatus(GetObject()), m_PerformanceCritical,
                      HitTargetList, engine::Ref<engine::Object>(GetObjInDict("self"))});
}

// Strikes the listed enemies with a share of the burst damage gathered by DamagePlayTotals. The
// stored sum is read and left unchanged.
void TvActionScript::OnFullBurstDamage() {
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    engine::Random& random = GetRuntime().GetRandom();
    // Integer division into thirds: a burst of 3000 gives q = 1000, and the bounds below become
    // 1050 and 1150. The products are formed in 64 bits, so multiplying by 115 cannot overflow.
    const int64_t q = GetBattlePartyPort().LastBurstDamage() / 3;
    for (const auto& entry : enemies.getAllEnemyListInDeath()) {
        engine::Object* target = entry.Get();
        if (!target) continue;
        DamageData damage;
        damage.AttackerIsPc = true;
        damage.Damage = random.Range(static_cast<int32_t>(q * 105 / 100), static_cast<int32_t>(q * 115 / 100));
        // In this tutorial step the rolled amount is replaced by the first boss's remaining HP
        // plus a small extra, for whichever target is being handled, so that the burst is enough
        // to bring the boss down.
        if (GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone))
            if (const auto bossHp = enemies.FirstBossHp()) damage.Damage = *bossHp + random.Range(0, FinisherHpSpread);
        // Boss parts apart from the main one are passed over once their HP is gone or when they
        // have no status; the main part and ordinary enemies skip this test.
        if (enemies.BossDamage(*target) && enemies.LineNo(*target) != BossDamageLine::MAIN) {
            const auto part = enemies.BossPartsStatus(*target);
            if (!part || part->Hp() < 1) continue;
        }
        DamageApply(*target, damage, true, true);
    }
}

// An optional extra strike on the current targets with its own attribute and rate. It does nothing
// unless AdditionalAttack is set and the actor has a status.
void TvActionScript::AdditionalDamage() {
    if (!AdditionalAttack) return;
    engine::Object* self = GetObjInDict("self");
    const auto attacker = self ? GetBattlePartyPort().MemberStatus(*self) : nullptr;
    if (!attacker) return;
    engine::Random& random = GetRuntime().GetRandom();
    for (const auto& entry : HitTargetList) {
        engine::Object* target = entry.Get();
        if (!target) continue;
        const auto status = GetBattleEnemyPort().TargetStatus(*target);
        // Targets brought to zero HP, for example by the hit before, take no extra strike.
        if (!status || status->Hp() < 1) continue;
        CharaActionData action;
        action.ActionAttribute = AdditionalAttack->ActionAttribute;
        DamageData damage = GetBattleRulesPort().BattleDamage(*attacker, action, *status, true);
        // Scaled in double and cut towards zero: a rate of 0.5 on 301 gives 150.5, hence 150,
        // before the random points are added.
        const double scaled = std::trunc(static_cast<double>(AdditionalAttack->BaseAttackRate) * damage.Damage);
        // The lower clamp turns a negative result into 0, so the added points still leave at least
        // 1 damage. The upper one leaves room below the 32-bit limit for those points.
        damage.Damage = static_cast<int32_t>(std::clamp<double>(scaled, 0, INT32_MAX - 5)) + random.Range(1, 6);
        // Unlike the skill and burst hits, this strike drops no prism and does not set the death
        // lock.
        DamageApply(*target, damage, false, false);
    }
}

// Spawns an effect at each existing target's hit point. If no target exists and m_NoTargetEffect
// is set, a single one appears ahead of the actor.
void TvActionScript::SetHitEffect(const std::string& effectName, float x, float y, float sx, float sy, float minAngle,
                                  float maxAngle, float time) {
    engine::Random& random = GetRuntime().GetRandom();
    const engine::Object& own = GetObject();
    const bool attackReach = m_actionName_ == "ATK";
    bool anyTarget = false;
    for (const auto& entry : HitTargetList) {
        engine::Object* target = entry.Get();
        if (!target) continue;
        anyTarget = true;
        // A normal attack shows no effect on targets too far above or below the actor. They have
        // already counted as targets, so the fallback effect stays away too.
        if (attackReach && std::abs(target->LocalPosition().y - own.LocalPosition().y) > PcAttackR) continue;
        engine::Object* effect = CreateHitEffect(effectName);
        if (!effect) continue;
        const engine::Vector3 hit = DamageHitPoint(*target);
        if (m_HitFollow) {
            auto& follower = effect->AddComponent<CharaFollowObject>();
            follower.SetFollowing(target);
            // The offset is the hit point relative to the target's position: a target at (100, 50)
            // with its hit point at (120, 90) gives (20, 40).
            follower.SetOffset({hit.x - target->LocalPosition().x, hit.y - target->LocalPosition().y, 0});
        }
        DamagePlaceEffect(*effect, {hit.x + x, hit.y + y, hit.z}, sx, sy, minAngle, maxAngle, random);
        DamageEffectLifetime(*effect, time);
    }
    if (!m_NoTargetEffect || anyTarget) return;
    engine::Object* effect = CreateHitEffect(effectName);
    if (!effect) return;
    const engine::Vector3 hit = DamageHitPoint(own);
    DamageEffectLifetime(*effect, time);
    DamagePlaceEffect(*effect, {hit.x + x + NoTargetAheadX, hit.y + y, hit.z}, sx, sy, minAngle, maxAngle, random);
}

void TvActionScript::setHitEffectDelay(const std::string& effectName, float x, float y, float sx, float sy, float delay,
                                       engine::Object* root, float minAngle, float maxAngle, float /*ox*/,
                                       float /*oy*/, float time) {
    Targets live;
    // Passes on the targets that exist now; the list handed over is separate, so later changes to
    // HitTargetList do not alter it.
    for (const auto& entry : HitTargetList)
        if (entry) live.push_back(entry);
    GetBattleFieldPort().CreateEffectDelay(live, m_NoTargetEffect, CreateEffectData(effectName),
                                           HitTransromData{x, y, sx, sy, minAngle, maxAngle}, GetObject(), delay, root,
                                           time);
}

// Gathers the player's present hit settings with the effect name, for the field's delayed
// creation.
HitEffectData TvActionScript::CreateEffectData(const std::string& effectName) const {
    return {effectName, m_HitMaterialName, m_HitSpan, m_HitFollow};
}

// Schedules one event to spawn the effect and, for a positive lifetime, a second to remove it.
// Position, name and material are fixed at the call; the angle and frame span are taken when the
// effect appears.
void TvActionScript::DelayEffect(engine::Vector3 position, const std::string& effectName, float x, float y, float sx,
                                 float sy, float delay, const std::string& materialName, bool loop, float lifeTime,
                                 engine::Object* root, float minAngle, float maxAngle, float ox, float oy) {
    engine::Random& random = GetRuntime().GetRandom();
    // The scatter is drawn once here, up to ox either way around x: with a position of 100, x 10
    // and ox 5 the effect lands between 105 and 115.
    position.x += random.Range(-ox, ox) + x;
    position.y += random.Range(-oy, oy) + y;
    engine::Object* self = GetObjInDict("self");
    // The effect is the player's own creation, so a player gone by then spawns nothing; the second
    // event reaches the effect through the first rather than through the player's registry.
    auto spawned = std::make_shared<engine::Ref<engine::Object>>();
    // The name is used up now even if the event is later dropped, which leaves a harmless gap in
    // the numbering.
    DamageSchedule(self, delay, [player = engine::Ref<TvActionScript>(*this), name = NextHitEffectName(), effectName,
                                 materialName, root = engine::Ref<engine::Object>(root), position, sx, sy, loop,
                                 minAngle, maxAngle, spawned] {
        TvActionScript* owner = player.Get();
        if (!owner) return;
        engine::Object* effect = owner->CreateEffect(name, effectName, false, false);
        if (!effect) return;
        *spawned = effect;
        auto* body = effect->GetComponent<CharacterBodyBehaviour>();
        // "EffectDefault" means keeping the material the effect was created with.
        if (body && materialName != "EffectDefault") body->SetMaterial(materialName);
        // The parent is set before the placement, so the position counts in the parent's space. If
        // the parent has gone meanwhile, the effect keeps the one it was created under.
        if (engine::Object* parent = root.Get()) effect->SetParent(parent, false);
        DamagePlaceEffect(*effect, position, sx, sy, minAngle, maxAngle, owner->GetRuntime().GetRandom());
        if (body) body->SetMotionRepeat(loop);
        if (auto* image = effect->GetComponent<CharacterBodyImage>()) image->SetMotionSpanFrame(owner->m_HitSpan);
    });
    // Without a positive lifetime no removal is scheduled here, even for a looping effect.
    if (lifeTime <= 0) return;
    // Both delays count from this call, so the two are added: a delay of 0.5 and a lifetime of 2
    // remove the effect at 2.5 seconds. If nothing was spawned, the shared reference is empty and
    // the event does nothing.
    DamageSchedule(self, delay + lifeTime, [spawned] {
        if (engine::Object* effect = spawned->Get()) engine::Runtime::Current()->Destroy(*effect);
    });
}
