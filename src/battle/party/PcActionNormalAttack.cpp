/*
 * Chooses the targets of an attack request and carries out the strike on them. selectTarget fills
 * m_TargetEnemies, the list the other steps share; StartCommand then starts a plain move if it is
 * empty and Attack if not. Attack jumps to the pending panel where needed and plays the "ATK"
 * section, whose callback runs AttackHit for the damage, the pursuits and the shock wave.
 * StartReturn closes the strike, and its MovePanel leads back to the main loop.
 */
#include "battle/party/PcActionNormal.h"

#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/AdditionalAttack.h"
#include "battle/flow/ShockAttack.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "battle/rules/BattleCalc.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "engine/BoxCollider2D.h"
#include "engine/Object.h"
#include "shell/TimeUtil.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <array>
#include <cmath>

namespace {

// The collider is this wide only during the "ATK" section; Attack sets it before and restores the
// standing size after.
constexpr engine::Vector2 StrikeColliderSize{150, 50};
constexpr engine::Vector2 StandColliderSize{50, 50};
/// The enemy's walk in the meeting point: the ground's scroll plus its own speed per frame step.
constexpr float GroundScrollSpeed = 150;
constexpr float EnemyStepToSpeed = -30;

}  // namespace

void PcActionNormal::selectTarget() {
    EndDamageTween();
    m_EndBefoerMove = false;
    m_TargetEnemies.clear();
    PcActionStatus* status = actionStatus.Get();
    if (!status) return;
    if (status->NextPanelMoveData().GetDestinationPanelNumber() == PcMoveData::INVALID_PANEL_NUMBER)
        status->SetNextToNow();
    const int32_t panel = status->NextPanelMoveData().GetDestinationPanelNumber();
    EnemiesBehaviour* enemies = EnemiesBehaviour::Instance();
    // A destination below 1 is no panel, so it has no lane. The list stays empty and StartCommand
    // turns the request into a move.
    if (panel < 1 || !enemies) return;
    const int32_t lane = PanelGroup::GetLineNoFromPanelNo(panel);
    const PcData* pc = GetComponent<PcData>();
    // A member whose record reports a shock wave takes all enemies returned for the lane as
    // targets; otherwise a single one is chosen.
    if (pc && pc->Data && pc->Data->IsShockWave()) {
        for (engine::Object* enemy : enemies->getEnemyListInLineInDeath(lane))
            m_TargetEnemies.emplace_back(*AttackTarget(enemy));
        return;
    }
    engine::Object* nearest = enemies->GetNearestEnemyInSameLine(lane, true);
    // The second search runs only if the first finds nobody in the lane.
    if (!nearest) nearest = enemies->GetNearestEnemyInMoveEnemy(lane, true);
    if (nearest) m_TargetEnemies.emplace_back(*AttackTarget(nearest));
}

// For a valid enemy the result is never null: if any condition fails, or the area has no main
// part, the enemy itself comes back. The callers dereference the result without a test.
engine::Object* PcActionNormal::AttackTarget(engine::Object* enemy) {
    const auto* boss = enemy->GetComponent<BossData>();
    const auto* area = enemy->GetComponent<BossDamage>();
    if (!boss || !area || !boss->partsData || !boss->partsData->IsDamageSwitch) return enemy;
    engine::Object* main = area->MainDamage();
    return main ? main : enemy;
}

void PcActionNormal::StartCommand() {
    if (m_TargetEnemies.empty()) {
        // The end function raises the arrival flag at the landing, just as Attack raises it after
        // its own jump.
        StartRootEnumerator(MovePanel([this] { m_EndBefoerMove = true; }, PanelMoveSpeed), "move");
        return;
    }
    const PcActionStatus* status = actionStatus.Get();
    // With the next move at panel 5 and the last at panel 2 the strike begins with a jump; with
    // both at 5 it starts from where the member stands.
    const bool before = status && status->NextPanelMoveData().GetDestinationPanelNumber() !=
                                      status->LastPanelMoveData().GetDestinationPanelNumber();
    StartRootEnumerator(Attack(before), "atk");
}

engine::Routine PcActionNormal::Attack(bool before) {
    PcActionStatus* status = actionStatus.Get();
    if (!status) co_return;
    if (before) {
        const engine::Vector3 target = MoveTarget(status->NextPanelMoveData().GetDestinationPanelNumber());
        SetJumpMotion(target);
        StartJump(target, AttackJumpSpeed);
        while (Jumping()) co_await engine::NextFrame{};
        SetMotion("wait");
    }
    status->NowPanelUpdate();
    // MovePanel aims at the next move, so the next move has to be set again here for StartReturn
    // to bring the member back to this panel.
    status->SetNextToNow();
    m_EndBefoerMove = true;
    // While this flag is set IsAttack() stays true, and the landing of the return would start
    // another strike.
    DebugAttack = false;

    // The target may have vanished during the jump, in which case the Ref yields null and the
    // member just returns.
    engine::Object* first = m_TargetEnemies.empty() ? nullptr : m_TargetEnemies.front().Get();
    if (!first) {
        StartReturn();
        co_return;
    }
    SetColliderSize(StrikeColliderSize);
    const auto* walker = first->GetComponent<EnemyActionNormal>();
    // A negative SpeedX adds to the approach: -2 gives 150 + (-2) * -30 = 210. A target without
    // EnemyActionNormal counts as standing still.
    const float enemySpeed = walker ? GroundScrollSpeed + walker->SpeedX() * EnemyStepToSpeed : 0;
    const engine::Object& own = GetObject();
    // Subtracting the transformed origin leaves a pure direction: up to 40 units either way along
    // the member's own x, turned and scaled like the member but without its position.
    const engine::Vector3 offset =
        own.TransformPoint({BattleRandom::Range(-1.0f, 1.0f) * StrikeSpread, 0, 0}) - own.TransformPoint({});
    const engine::Vector3 strike = StrikePoint(own.Position(), first->Position(), enemySpeed, offset);

    if (auto* script = GetComponent<TvActionScript>()) {
        script->HitTargetList.clear();
        // The script gets just the first target, while AttackHit goes through the whole
        // m_TargetEnemies list.
        script->HitTargetList.emplace_back(*first);
        script->TargetPosition = strike;
        script->LoadAction("ATK");
        // The section calls this on a later frame, so it holds a Ref and does nothing once the
        // member is gone.
        script->Attack = [self = engine::Ref<PcActionNormal>(*this)] {
            if (self) self->AttackHit();
        };
        co_await engine::NextFrame{};
        while (!script->IsEnd()) co_await engine::NextFrame{};
        // At normal or slower animation speed two more frames pass before the return; when the
        // animation is sped up they are left out.
        if (TimeUtil::AnimationTimeScale() <= 1) {
            co_await engine::NextFrame{};
            co_await engine::NextFrame{};
        }
    }
    SetColliderSize(StandColliderSize);
    StartReturn();
}

engine::Vector3 PcActionNormal::StrikePoint(engine::Vector3 member, engine::Vector3 target, float enemySpeed,
                                            engine::Vector3 offset) {
    // For a standing target this comes to target.x - 100: a target at x 500 gives -50 + 450 = 400.
    // If it approaches at 210 and the member is at x 100, the result is -50 + 2731500 / 6210,
    // about 389.9. The two speeds must not add up to 0.
    const float meeting = MoveOffset + (PartyApproachSpeed * (target.x - 50) + enemySpeed * (member.x + 50)) /
                                           (PartyApproachSpeed + enemySpeed);
    engine::Vector3 strike{meeting, target.y, 0};
    // With the strike at x 400 and an offset of -40, a member at x 100 strikes at 360. A member at
    // x 370 would be passed, so the whole offset is dropped and the strike stays at 400.
    if (strike.x + offset.x <= member.x) offset = {};
    return strike + offset;
}

// No end function is passed, so the landing itself leaves the arrival flag as Attack set it.
void PcActionNormal::StartReturn() { StartRootEnumerator(MovePanel(nullptr, PcEnemyToPanelSpeed), "atk to move"); }

void PcActionNormal::SetColliderSize(engine::Vector2 size) {
    if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetSize(size);
}

void PcActionNormal::AttackHit() {
    const auto* script = GetComponent<TvActionScript>();
    // Without a script the count is 0, which HitTarget takes as undivided damage.
    const int32_t count = script ? script->AttackCount() : 0;
    // A hit can end the target's life and with it the entry: go by a copy.
    const std::vector<engine::Ref<engine::Object>> targets = m_TargetEnemies;
    for (const auto& entry : targets)
        if (engine::Object* target = entry.Get()) HitTarget(*target, count);
    // Pursuits and the shock wave come after the hits and read the member list itself, not the
    // copy, so they see the targets as the hits left them.
    StartPursuits();
    StartShockWave();
}

void PcActionNormal::HitTarget(engine::Object& target, int32_t attackCount) const {
    const PcData* pc = GetComponent<PcData>();
    if (!pc || !pc->Data) return;
    const auto* boss = target.GetComponent<BossData>();
    // Only targets without BossData must be near in height: a y difference of 70 still hits, 71
    // misses. A boss is hit at any height.
    if (!boss && std::fabs(target.LocalPosition().y - GetObject().LocalPosition().y) > AttackR) return;
    const TemporaryBattleCharacter& attacker = *pc->Data;
    BattleCalc::CharaActionData action;
    action.ActionAttribute = attacker.BaseAttribute();
    action.IsAttackLast = true;
    action.CriticalRate = NormalAttackCriticalRate;
    action.PrismDropProb = attacker.PrismDrop();
    DamageData hit;
    const auto* enemy = target.GetComponent<EnemyData>();
    if (boss && (boss->partsData || boss->mainData)) {
        // A part's own record takes precedence over the boss's main record. The cast gives both
        // branches a common base type, without which the conditional would not compile.
        const TemporaryBattleStatusBase& defender =
            boss->partsData ? static_cast<const TemporaryBattleStatusBase&>(*boss->partsData) : *boss->mainData;
        hit = BattleCalc::BattleDamage(attacker, action, defender, true);
    } else if (enemy && enemy->Data) {
        hit = BattleCalc::BattleDamage(attacker, action, *enemy->Data, true);
    } else {
        // A target without a status record has no defender to calculate against, so the attack
        // value itself is the damage.
        hit.Damage = attacker.Attack();
    }
    // The section's attack lines share the damage: 900 over 3 lines makes 300 per hit. The test
    // also keeps a count of 0 from dividing.
    if (attackCount >= 1) hit.Damage /= attackCount;
    if (auto* area = target.GetComponent<BossDamage>()) area->SetDamage(hit, true);
    else EnemyDamageBehavior::Hit(target, hit, true);
}

// The order of collection matters to PickAttrPursuits, which keeps the first of equal values:
// formation buffs come before the member's own. They are gathered even when the member has no
// data.
std::vector<TemporaryBattleBuff> PcActionNormal::GatherBuffs(bool (TemporaryBattleBuff::*test)() const) const {
    std::vector<TemporaryBattleBuff> gathered;
    const auto keep = [&](const std::vector<TemporaryBattleBuff>& buffs) {
        for (const TemporaryBattleBuff& buff : buffs)
            if ((buff.*test)()) gathered.push_back(buff);
    };
    for (const auto& formation : TemporaryData::BattleData().FormationBuffInfoList())
        if ((formation.buff.*test)()) gathered.push_back(formation.buff);
    const PcData* pc = GetComponent<PcData>();
    if (!pc || !pc->Data) return gathered;
    keep(pc->Data->BuffList());
    keep(pc->Data->StaticEquipmentBuffList());
    keep(pc->Data->StaticStoneBuffList());
    return gathered;
}

std::vector<TemporaryBattleBuff> PcActionNormal::PickAttrPursuits(const std::vector<TemporaryBattleBuff>& buffs,
                                                                  Attribute attribute) {
    std::vector<TemporaryBattleBuff> picked;
    for (const Attribute pursuit : {Attribute::Fire, Attribute::Water, Attribute::Wind, Attribute::Earth}) {
        // Attributes other than the member's are passed over, so the result holds one buff at
        // most, and none if the member's attribute is not among these four.
        if (pursuit != attribute) continue;
        const TemporaryBattleBuff* best = nullptr;
        // The strict comparison settles ties: for values 10, 25 and 25 the second buff stays
        // chosen.
        for (const TemporaryBattleBuff& buff : buffs)
            if (buff.IsAttrPursuit() && buff.GetAttrPursuitAttr(attribute) == pursuit &&
                (!best || buff.GetAttrPursuitValue() > best->GetAttrPursuitValue()))
                best = &buff;
        if (best) picked.push_back(*best);
    }
    return picked;
}

void PcActionNormal::StartPursuits() {
    const PcData* pc = GetComponent<PcData>();
    if (!pc || !pc->Data) return;
    const Attribute attribute = pc->Data->BaseAttribute();
    const std::vector<TemporaryBattleBuff> picked =
        PickAttrPursuits(GatherBuffs(&TemporaryBattleBuff::IsAttrPursuit), attribute);
    for (std::size_t index = 0; index < picked.size(); ++index) {
        auto& pursuit = GetObject().AddComponent<AdditionalAttack>();
        pursuit.ActionAttribute = picked[index].GetAttrPursuitAttr(attribute);
        pursuit.AttackRate = picked[index].GetAttrPursuitValue();
        // The first pursuit has no delay; one at index 1 would start 0.2 seconds after it.
        pursuit.DelayTime = static_cast<float>(index) * PursuitSpacing;
        for (const auto& entry : m_TargetEnemies)
            if (const engine::Object* target = entry.Get(); target && AdditionalAttack::IsAliveTarget(*target))
                pursuit.TargetList.push_back(entry);
    }
}

// One call adds at most one ShockAttack, on the first target that still exists, however many
// shock-wave buffs there are.
void PcActionNormal::StartShockWave() {
    if (GatherBuffs(&TemporaryBattleBuff::IsShockWave).empty()) return;
    for (const auto& entry : m_TargetEnemies) {
        if (!entry) continue;
        GetObject().AddComponent<ShockAttack>().TargetList.push_back(entry);
        return;
    }
}
