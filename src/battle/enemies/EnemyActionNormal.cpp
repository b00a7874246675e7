/*
 * Drives an enemy from its entry to its attacks, as a chain of routines running beside a per-frame
 * TvUpdate. StartWaitEnumerator leads to the run-in or straight to the walk, and the walk hands
 * over to AttackEnumerator, which loops until death, or to AttackBom, which destroys the enemy.
 * The routines write the walk in x, TvUpdate the ground scroll and EnemyActionLineMoveByDot the
 * height, so each reads the position afresh before writing it. timeDuration counts the wait down
 * and GaugeStep turns it into the record's gauge. An attack runs through selectTarget, a lead time
 * and ReqestAttack, and lands through the script's Attack callback.
 */
#include "battle/enemies/EnemyActionNormal.h"

#include "battle/enemies/EnemyActionLineMoveByDot.h"
#include "battle/enemies/EnemyAttackFlash.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyDrop.h"
#include "battle/enemies/EnemySummon.h"
#include "battle/enemies/EnemyUI.h"
#include "battle/flow/Battle.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionDamageBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "battle/party/PcNoDamage.h"
#include "battle/rules/BattleCalc.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "script/CharaFollowObject.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/CharacterStatus.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr const char* EnemyActionPopupRootName = "DamagePopupRoot";
constexpr const char* EnemyActionEffectMaterial = "DefaultUIMaterial";
/// The attack pattern that hits the whole board: its effects sit on the members, not the panels.
constexpr int32_t EnemyActionWholeBoard = 6;
constexpr int32_t EnemyActionCriticalRate = 130;
constexpr float EnemyActionHitEffectScale = 2;
constexpr float EnemyActionHealEffectScale = 2.3f;
// Used for the danger effect in EnemyUiBom as well as for healing.
constexpr int32_t EnemyActionHealEffectSpan = 2;

bool EnemyActionHasMotion(const CharacterBodyBehaviour& body, const std::string& name) {
    const auto names = body.GetMotionNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool EnemyActionHasSection(const TvActionScript& script, const std::string& name) {
    const auto names = script.getActionNameList();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Pads to five digits: 12 gives "e00012", while 123456 keeps all six. The buffer holds the longest
// 32-bit value with its sign.
std::string EnemyActionEffectMotion(int32_t id) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "e%05d", static_cast<int>(id));
    return digits;
}

}  // namespace

// A speed of 0 also switches the loop motion to standing, and the flag makes isMoveEnd true, which
// ends the walk. AttackEnumerator never hands back to the walk, so clearing the flag after that
// restores the speed but not the walking.
void EnemyActionNormal::SetFrontLine(bool front) {
    m_FrontLine = front;
    m_SpeedX = front ? 0 : m_DefaultSpeed;
}

// Slows add up before they stretch the interval: 10 seconds with slows of 0.2 and 0.3 become 15.
// The value is worked out on each call, so a buff that comes or goes counts from the next call on.
float EnemyActionNormal::AttackInterval() const {
    const TemporaryBattleMonster* record = Record();
    if (!record) return m_AttackInterval;
    float slow = 0;
    for (const auto& buff : record->BuffList()) slow += buff.GetSlowProb();
    return m_AttackInterval * (1 + slow);
}

bool EnemyActionNormal::IsRange() const { return GetObject().LocalPosition().x < m_Range; }

// A lane change holds the answer at false even at the front line or under ForcingAttack, so the
// enemy finishes its change before it goes over to attacking.
bool EnemyActionNormal::isMoveEnd() const {
    if (IsLineMoving()) return false;
    return m_FrontLine || ForcingAttack;
}

// Borrowed from EnemyData, which keeps the ownership; null without it. The routines fetch the
// record again after a wait instead of holding the pointer across it.
TemporaryBattleMonster* EnemyActionNormal::Record() const {
    const auto* data = GetComponent<EnemyData>();
    return data ? data->Data.get() : nullptr;
}

// CharacterStatus has the last word when present; the record's hit points are only the fallback.
// With neither, the enemy counts as alive.
bool EnemyActionNormal::IsDead() const {
    if (const auto* status = GetComponent<CharacterStatus>()) return status->IsDied();
    const TemporaryBattleMonster* record = Record();
    return record && record->Hp() == 0;
}

bool EnemyActionNormal::IsStun() const {
    const TemporaryBattleMonster* record = Record();
    return record && record->IsStun();
}

bool EnemyActionNormal::IsFailed() const {
    const Battle* battle = Battle::Instance();
    return battle && battle->State() == Battle::Status::Failed;
}

// True tells the walk loops to spend this frame without walking or filling the gauge. The motion
// still follows the speed, so an enemy stopped in mid-walk goes on stepping on the spot.
bool EnemyActionNormal::StandIfFailed() {
    if (!IsFailed()) return false;
    SetEnemyLoopMotion();
    return true;
}

bool EnemyActionNormal::IsLineMoving() const {
    const auto* mover = GetComponent<EnemyActionLineMoveByDot>();
    return mover && mover->IsMove();
}

void EnemyActionNormal::TvStart() {
    SpeedScaleX = 1;
    StartRootEnumerator(StartWaitEnumerator(), "NoName");
}

void EnemyActionNormal::TvUpdate() {
    engine::Object& enemy = GetObject();
    engine::Vector3 position = enemy.LocalPosition();
    auto* data = GetComponent<EnemyData>();
    // IsFirst makes this happen once only. Without it the next frame would undo AttackBom, which
    // turns targeting off while the enemy still stands left of the line.
    if (IsFirst && position.x < TargetLine) {
        if (data) data->SetIsEnableTarget(true);
        IsFirst = false;
    }
    // A held enemy neither scrolls nor reaches the delete check below.
    if (IsActionWait) return;
    const auto* body = GetComponent<CharacterBodyBehaviour>();
    const bool damageMotion = body && body->getMotionName() == "dmg";
    // A living enemy rides along with the ground. The "dmg" motion holds it in place, unless
    // IsDamageScroll is set or it is stunned; without EnemyData it rides in any motion.
    if (!IsDead() && (!data || data->IsDamageScroll || !damageMotion || IsStun())) {
        position.x -= ScrollBgManager::GroundScrollSpeedPerFrame();
        enemy.SetLocalPosition(position);
    }
    if (position.x < EnemyDeleteLine) GetRuntime().Destroy(enemy);
    UpdateUIScale();
}

void EnemyActionNormal::TvDestroy() { m_EnemyUI = nullptr; }

bool EnemyActionNormal::HasSummon() const { return GetObject().GetComponentInChildren<EnemySummon>(true) != nullptr; }

void EnemyActionNormal::SetEnemyUI(EnemyUI& ui) {
    m_EnemyUI = ui;
    engine::Object& gauge = ui.GetObject();
    // Has to be read before the gauge gets its new parent: this is the world scale UpdateUIScale
    // keeps from then on.
    m_EnemyUiDefaultScale = gauge.LossyScale();
    const auto* body = GetComponent<CharacterBodyBehaviour>();
    engine::Object* shadow = body ? body->ShadowObject() : nullptr;
    const auto* rect = shadow ? shadow->GetComponent<engine::RectTransform>() : nullptr;
    const float width = rect ? rect->LocalRect().width : 0;
    gauge.SetParent(shadow ? shadow : &GetObject(), false);
    // A shadow 100 wide puts the gauge at x 30. Without a shadow the width is 0 and the gauge
    // hangs centred on the enemy itself.
    gauge.SetLocalPosition({width * 0.5f * 0.6f, 20, 0});
    gauge.SetName(GetObject().Name() + "_EnemyUI");
    if (auto* data = GetComponent<EnemyData>()) ui.SetHitPoint(*data);
    UpdateUIScale();
}

// Cancels the parents' scaling so that the gauge keeps its first world size. Under a parent scaled
// by 2, a gauge of fixed scale 1 and local scale 1 is seen at 2 and gets local 0.5; on the next
// call 0.5 is seen at 1 and stays 0.5, so repeating it every frame does not drift.
void EnemyActionNormal::UpdateUIScale() {
    EnemyUI* ui = m_EnemyUI.Get();
    if (!ui) return;
    engine::Object& gauge = ui->GetObject();
    const engine::Vector3 local = gauge.LocalScale();
    const engine::Vector3 world = gauge.LossyScale();
    // A zero world scale (a body squashed flat) has no ratio to keep: that axis stays as it is.
    const auto axis = [](float fixed, float own, float seen) { return seen != 0 ? fixed * (own / seen) : own; };
    gauge.SetLocalScale({axis(m_EnemyUiDefaultScale.x, local.x, world.x), axis(m_EnemyUiDefaultScale.y, local.y, world.y),
                         axis(m_EnemyUiDefaultScale.z, local.z, world.z)});
}

void EnemyActionNormal::EnemyUiBom() {
    EnemyUI* ui = m_EnemyUI.Get();
    if (!ui) return;
    ui->SetDanger(3);
    const int32_t id = ui->DangerBomId();
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* root = GetRuntime().Find(EnemyActionPopupRootName);
    engine::Object* effect = manager ? manager->LoadCharacterEx("e", id, EnemyActionEffectMaterial,
                                                                "e" + std::to_string(id), root)
                                     : nullptr;
    if (effect) {
        if (const engine::Object* danger = ui->DangerNode()) effect->SetPosition(danger->Position());
        if (auto* image = effect->GetComponent<CharacterBodyImage>()) image->SetMotionSpanFrame(EnemyActionHealEffectSpan);
    }
    // The gauge is hidden even when no effect could be loaded.
    ui->GetObject().SetActive(false);
}

void EnemyActionNormal::EnemyUiDeath() {
    if (EnemyUI* ui = m_EnemyUI.Get()) ui->Death();
}

// Picks the idle or walking motion and is meant to be called every frame: it sets a motion only
// when the name differs, so a running one is not restarted. Stun, "dmg" and the later summon
// motions are left alone. "atk" is not among them, so the attack routines wait for the script to
// end before they call this again.
void EnemyActionNormal::SetEnemyLoopMotion() {
    if (IsStun()) return;
    auto* body = GetComponent<CharacterBodyBehaviour>();
    if (!body) return;
    const std::string current = body->getMotionName();
    if ((current == "summon2" || current == "summon3") && HasSummon()) return;
    if (current == "dmg") return;
    // A lane change counts as walking even when the speed in x is 0.
    const bool standing = std::fabs(m_SpeedX) < 0.00001f && !IsLineMoving();
    // An enemy lacking the wanted motion falls back to the other one; with neither, the current
    // motion stays.
    const char* first = standing ? "wait" : "step";
    const char* second = standing ? "step" : "wait";
    const char* wanted = EnemyActionHasMotion(*body, first) ? first : EnemyActionHasMotion(*body, second) ? second
                                                                                                         : nullptr;
    if (wanted && current != wanted) body->SetMotion(wanted, 0);
}

// Writes the elapsed share of the wait, then takes one time step off: with an interval of 4 and 1
// second left the gauge shows 0.75. If a slow then doubles the interval to 8, the second left is
// unchanged and the gauge moves to 0.875. Time left beyond a shortened interval would give a
// negative share, which is clamped to 0. A cap below 1 lets the time run on without the gauge ever
// reading full.
void EnemyActionNormal::GaugeStep(float cap) {
    const float interval = AttackInterval();
    if (TemporaryBattleMonster* record = Record())
        // A zero interval would divide by zero: such an enemy's gauge is always full.
        record->NormalizedAttackWaitTime =
            interval > 0 ? std::clamp((interval - timeDuration) / interval, 0.0f, cap) : cap;
    timeDuration -= TimeUtil::AnimationTimestep();
}

// The height is read afresh because a lane change may have moved it; z goes back to 0.
void EnemyActionNormal::WritePosition(float x) {
    const engine::Vector3 position = GetObject().LocalPosition();
    GetObject().SetLocalPosition({x, position.y, 0});
}

// Ends the walk for good. Tweens on the enemy are stopped first, so that none still moves it while
// it attacks.
void EnemyActionNormal::StartAfterWalk() {
    GetRuntime().Tweens().Stop(GetObject());
    if (IsBom()) {
        if (auto* data = GetComponent<EnemyData>()) data->IsDisablePiyori = true;
        StartRootEnumerator(AttackBom(), "NoName");
    } else {
        StartRootEnumerator(AttackEnumerator(), "NoName");
    }
}

engine::Routine EnemyActionNormal::StartWaitEnumerator() {
    while (FirstWait) co_await engine::NextFrame{};
    while (IsActionWait) co_await engine::NextFrame{};
    auto* script = GetComponent<TvActionScript>();
    if (script && EnemyActionHasSection(*script, "ENCOUNT")) {
        script->LoadAction("ENCOUNT");
        while (!script->IsEnd()) co_await engine::NextFrame{};
    }
    // The last wave enters with the fast run-in, other waves at walking speed.
    StartRootEnumerator(IsLastWave ? StartMoveEnumerator() : MoveEnumerator(), "NoName");
}

// Runs in at three times the walking speed and slows by 1 each frame. At a speed of -2, v starts
// at -6 and is raised before use, so the steps are -5, -4 and -3; then -3 is no longer below the
// limit of -3 and the normal walk takes over. Speeds of -0.5 and above fail the first test and go
// straight to the walk.
engine::Routine EnemyActionNormal::StartMoveEnumerator() {
    float v = m_SpeedX * SpeedScaleX * 3;
    timeDuration = AttackInterval();
    while (v < m_SpeedX * SpeedScaleX - 1) {
        if (StandIfFailed()) {
            co_await engine::NextFrame{};
            continue;
        }
        if (IsDead()) co_return;
        SetEnemyLoopMotion();
        v += 1;
        float x = GetObject().LocalPosition().x;
        if (!m_PcHit) x += v * TimeUtil::AnimationTimeScale();
        // The slowing was already counted above, so a stunned frame uses up one step of the run-in
        // without moving.
        if (IsStun()) {
            co_await engine::NextFrame{};
            continue;
        }
        WritePosition(x);
        if (isMoveEnd()) {
            GetRuntime().Tweens().Stop(GetObject());
            StartRootEnumerator(MoveEnumerator(), "NoName");
            co_return;
        }
        co_await engine::NextFrame{};
    }
    StartRootEnumerator(MoveEnumerator(), "NoName");
}

// Walks until isMoveEnd and attacks on the way. The order of the checks matters: a lost battle or
// a death comes before any movement, and the end of the walk before the gauge, so an enemy that
// has arrived leaves its next attack to the routine that follows.
engine::Routine EnemyActionNormal::MoveEnumerator() {
    timeDuration = AttackInterval();
    for (;;) {
        if (StandIfFailed()) {
            co_await engine::NextFrame{};
            continue;
        }
        if (IsDead()) co_return;
        SetEnemyLoopMotion();
        float x = GetObject().LocalPosition().x;
        if (!m_PcHit) x += m_SpeedX * SpeedScaleX * TimeUtil::AnimationTimeScale();
        if (IsStun()) {
            co_await engine::NextFrame{};
            continue;
        }
        WritePosition(x);
        if (isMoveEnd()) {
            StartAfterWalk();
            co_return;
        }
        // Such an enemy never attacks in mid-walk and fills no gauge; its one attack comes through
        // StartAfterWalk.
        if (IsBom()) {
            co_await engine::NextFrame{};
            continue;
        }
        if (IsLineMoving()) {
            // Capped just below full, so no attack falls due during the lane change. The time
            // still runs down, and an attack that came due meanwhile starts soon after arrival.
            GaugeStep(0.999f);
            co_await engine::NextFrame{};
            continue;
        }
        const auto* data = GetComponent<EnemyData>();
        if (x < WalkAttackLine && data && data->IsEnableTarget() && data->IsAttack) {
            GaugeStep(1);
            const TemporaryBattleMonster* record = Record();
            if (record && record->NormalizedAttackWaitTime >= 1) {
                // The next wait is set before the attack but does not run during it, since this
                // loop is suspended until the child routine ends.
                timeDuration = AttackInterval();
                co_await StartChildEnumerator(AttackOnce(), "NoName");
            }
        }
        co_await engine::NextFrame{};
    }
}

// One attack from choosing the panels to the end of its script. The lead time lies between the
// danger marks and the blow, which gives the party time to leave the marked panels.
engine::Routine EnemyActionNormal::AttackOnce() {
    selectTarget();
    co_await Wait(AttackLead);
    ReqestAttack();
    if (auto* script = GetComponent<TvActionScript>())
        while (!script->IsEnd()) co_await engine::NextFrame{};
    // Polls a copy, so the condition stays valid even if the member is replaced during the wait.
    // Clearing it afterwards makes it hold for one attack only.
    if (const auto wait = AttackEndWait)
        while (!wait()) co_await engine::NextFrame{};
    AttackEndWait = nullptr;
}

engine::Routine EnemyActionNormal::AttackEnumerator() {
    // This routine does not walk; coming into range is left to the ground scroll in TvUpdate.
    while (!IsRange()) {
        SetEnemyLoopMotion();
        co_await engine::NextFrame{};
    }
    // The wait begun during the walk carries over: with 3 of 4 seconds already gone, the first
    // attack here comes after 1 more.
    while (timeDuration > 0) {
        if (!IsStun()) GaugeStep(1);
        SetEnemyLoopMotion();
        co_await engine::NextFrame{};
    }
    if (TemporaryBattleMonster* record = Record()) record->NormalizedAttackWaitTime = 1;
    for (;;) {
        if (IsDead()) co_return;
        while (IsStun()) {
            SetEnemyLoopMotion();
            co_await engine::NextFrame{};
        }
        if (IsLineMoving()) {
            GaugeStep(0.999f);
            SetEnemyLoopMotion();
            co_await engine::NextFrame{};
            continue;
        }
        co_await StartChildEnumerator(AttackOnce(), "NoName");
        if (!IsDead()) SetEnemyLoopMotion();
        const auto* data = GetComponent<EnemyData>();
        if (!data || !data->IsEnableTarget()) continue;
        timeDuration = AttackInterval();
        while (timeDuration > 0) {
            // Stun and a lost battle freeze the timer. After a defeat it never reaches 0, so the
            // enemy stays in this loop and starts no further attack.
            if (!IsFailed() && !IsStun()) GaugeStep(1);
            SetEnemyLoopMotion();
            co_await engine::NextFrame{};
        }
        if (TemporaryBattleMonster* record = Record()) record->NormalizedAttackWaitTime = 1;
    }
}

// The attack that uses up the enemy: it plays the script, turns invisible and drops its items,
// then hits and is destroyed. The object has to outlive BomHitDelay, because the callback holds
// the enemy weakly and would do nothing once it is gone.
engine::Routine EnemyActionNormal::AttackBom() {
    if (auto* data = GetComponent<EnemyData>()) data->IsDisablePiyori = true;
    if (EnemyUI* ui = m_EnemyUI.Get()) ui->SetDanger(2);
    selectTarget();
    co_await Wait(AttackLead);
    ReqestAttack();
    auto* script = GetComponent<TvActionScript>();
    if (script)
        while (!script->IsEnd()) co_await engine::NextFrame{};
    auto* data = GetComponent<EnemyData>();
    if (data) data->SetIsEnableTarget(false);
    if (auto* body = GetComponent<CharacterBodyBehaviour>()) body->SetMaterialColor(engine::Color::Clear());
    auto& drop = GetObject().AddComponent<EnemyDrop>();
    if (data && data->Data) drop.DropList = data->Data->DropList;
    co_await Wait(BomHitDelay);
    if (script && script->Attack) {
        // Called through a copy, so the function stays alive while it runs even if the script's
        // member is replaced or destroyed by the hit.
        const TvActionScript::Action hit = script->Attack;
        hit();
    }
    GetRuntime().Destroy(GetObject());
}

// Fixes the panels for the coming attack. AttackLine is set from the current lane before
// SelectPanel runs, and the resulting list serves both the danger marks here and the hit test in
// AttackCallback, so what is marked is what gets hit.
void EnemyActionNormal::selectTarget() {
    TemporaryBattleMonster* record = Record();
    if (!record) return;
    record->AttackLine = PanelGroup::GetLineNo(GetObject());
    record->SelectPanel();
    PanelGroup::AddDangerPanel(GetObject(), record->TargetPanelIdList());
    if (EnemyUI* ui = m_EnemyUI.Get()) ui->WaitIconAnim();
}

// Starts the attack's script and leaves the damage to its callback; without a script the gauge is
// still emptied, but nothing is hit. A summoner plays "SUMMON1" instead of "ATK", with the same
// callback.
void EnemyActionNormal::ReqestAttack() {
    if (TemporaryBattleMonster* record = Record()) record->NormalizedAttackWaitTime = 0;
    engine::Object* root = GetRuntime().Find(EnemyActionPopupRootName);
    if (EnemyUI* ui = m_EnemyUI.Get(); ui && !IsBom()) ui->AttackIconAnim();
    if (!GetComponent<EnemyAttackFlash>()) GetObject().AddComponent<EnemyAttackFlash>();
    auto* script = GetComponent<TvActionScript>();
    if (!script) return;
    if (HasSummon()) {
        script->LoadAction("SUMMON1");
    } else {
        script->LoadAction("ATK");
        if (auto* body = GetComponent<CharacterBodyBehaviour>()) body->SetMotion("atk", 0);
    }
    // The script lives on the enemy, but the root may go first: both are held weakly.
    script->Attack = [self = engine::Ref<EnemyActionNormal>(*this),
                      rootRef = root ? engine::Ref<engine::Object>(*root) : engine::Ref<engine::Object>()] {
        if (self) self->AttackCallback(rootRef.Get());
    };
}

// Lands one hit of the attack on the members standing on the chosen panels, then clears this
// enemy's danger marks and shows the effects. It can run several times per attack, once for each
// hit of the script.
void EnemyActionNormal::AttackCallback(engine::Object* root) {
    if (IsIgnoreAttackDamage) return;
    TemporaryBattleMonster* record = Record();
    if (!record) return;
    const std::vector<int32_t> panels = record->TargetPanelIdList();
    const auto* script = GetComponent<TvActionScript>();
    const int32_t count = script ? script->AttackCount() : 0;
    // The living main members in no swap list: a member going out to the sub position is not among them.
    const auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    for (engine::Object* member : party ? party->GetAliveMainList() : BattlePartyBehaviour::MemberList{}) {
        const auto* status = member->GetComponent<PcActionStatus>();
        const auto* pc = member->GetComponent<PcData>();
        if (!status || !pc || !pc->Data || member->GetComponent<PcNoDamage>()) continue;
        // A member in mid-move counts as standing where it is heading, so leaving a marked panel
        // in time avoids the hit even before the move is over.
        const int32_t panel = status->LastPanelMoveData().GetDestinationPanelNumber();
        if (std::find(panels.begin(), panels.end(), panel) == panels.end()) continue;
        BattleCalc::EnemyActionData action;
        action.ActionAttribute = record->BaseAttribute();
        action.IsAttackLast = true;
        action.CriticalRate = EnemyActionCriticalRate;
        BattleCalc::DamageData hit = BattleCalc::BattleDamage(*record, action, *pc->Data, true);
        // Splits the damage over the script's hits: 90 with a count of 3 gives 30 each. A count of
        // 0 is left out, which also avoids dividing by zero.
        if (count >= 1) hit.Damage /= count;
        // This action heals the members it reaches, by the enemy's attack value and not by the
        // damage worked out above.
        if (ActionId == HealBomActionId) {
            HealMember(*member, root, record->Attack());
        } else {
            PcActionDamageBehaviour::Of(*member).setDamage(hit);
        }
        if (record->AttackType() == EnemyActionWholeBoard) {
            const auto* body = member->GetComponent<CharacterBodyBehaviour>();
            if (engine::Object* effect = HitEffect(root)) {
                effect->SetLocalPosition(body ? body->GetHitLocalPosition() : engine::Vector3{});
                // A random tilt of up to 20 degrees either way keeps the effects on several
                // members from looking alike.
                effect->SetLocalEulerZ(static_cast<float>(BattleRandom::Range(-20, 20)));
            }
        }
    }
    PanelGroup::RemoveDangerAtAllPanel(GetObject());
    if (record->AttackType() == EnemyActionWholeBoard) return;
    const PanelGroup* group = PanelGroup::Instance();
    // Each chosen panel gets its effect, whether or not a member stood on it.
    for (const int32_t panel : panels)
        if (engine::Object* effect = HitEffect(root))
            effect->SetPosition(group ? group->getPanelCenter(panel) : engine::Vector3{});
}

// Restores the member's hit points, shows the number and attaches an effect that moves with the
// member. A missing part is skipped, and healing does not depend on the effect being loaded.
void EnemyActionNormal::HealMember(engine::Object& member, engine::Object* root, int32_t amount) const {
    if (auto* normal = member.GetComponent<PcActionNormal>()) normal->Recover(amount);
    if (engine::Object* damage = member.Find("damage"))
        if (auto* popUp = damage->GetComponent<BattleDamagePopUp>()) popUp->Recovery(amount);
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* effect = manager ? manager->LoadCharacterEx("e", HealEffectId, EnemyActionEffectMaterial,
                                                                EnemyActionEffectMotion(HealEffectId), root)
                                     : nullptr;
    if (!effect) return;
    const engine::Vector3 at = member.LocalPosition();
    effect->SetLocalPosition(at);
    effect->SetLocalScale({EnemyActionHealEffectScale, EnemyActionHealEffectScale, 1});
    if (auto* image = effect->GetComponent<CharacterBodyImage>()) image->SetMotionSpanFrame(EnemyActionHealEffectSpan);
    const auto* body = member.GetComponent<CharacterBodyBehaviour>();
    const engine::Vector3 hitAt = body ? body->GetHitLocalPosition() : at;
    auto& follow = effect->AddComponent<CharaFollowObject>();
    follow.SetFollowing(&member);
    // The offset is the hit point relative to the member: a member at (100, 50) with its hit point
    // at (100, 90) gives (0, 40). Without a body it is 0 and the effect sits on the member's own
    // position.
    follow.SetOffset({hitAt.x - at.x, hitAt.y - at.y, 0});
}

// Loads the effect but leaves placing it to the caller, which uses the member for a whole-board
// attack and the panel otherwise. Null without a manager or when loading gives nothing.
engine::Object* EnemyActionNormal::HitEffect(engine::Object* root) const {
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* effect = manager ? manager->LoadCharacterEx("e", DamageEffectId, EnemyActionEffectMaterial,
                                                                EnemyActionEffectMotion(DamageEffectId), root)
                                     : nullptr;
    if (effect) effect->SetLocalScale({EnemyActionHitEffectScale, EnemyActionHitEffectScale, 1});
    return effect;
}
