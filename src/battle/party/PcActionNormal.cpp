/*
 * Drives a party member as a chain of routines. ActionMain poses the member frame by frame until
 * an attack request arrives, then passes on to StartCommand and ends; the moves and strikes
 * started there lead back to a new ActionMain. A jump is a JumpMoveBehaviour component on the
 * member's object, so routines wait for a landing by polling until that component is gone. Panel
 * moves live in PcActionStatus: a reserved move becomes the next move, the jump is aimed at it,
 * and NowPanelUpdate follows while the member is in the air.
 */
#include "battle/party/PcActionNormal.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/flow/JumpMoveBehaviour.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/DamagePanel.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "content/MasterChara.h"
#include "content/SoundManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/ActionScriptBodies.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterStatus.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* StepStartSe = "se_btl_step_start";
constexpr const char* SubMemberPosName = "SubMemberPos";
/// A forced return closer than this to its target needs no jump.
constexpr float ReturnJumpMinDistance = 0.005f;

void PlayStepStart() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(StepStartSe);
}

/// Whether a member of the attack range shows its highlight on the panel.
bool RangeFitsPanel(AttackRange range, int32_t panelNumber) {
    // Panels count from 1 in groups of three, so panel 5 gives (5 - 1) % 3 + 1 = 2 and fits Mid,
    // while panels 1 and 4 both give 1 and fit Long.
    const int32_t place = (panelNumber - 1) % 3 + 1;
    switch (range) {
    case AttackRange::Short: return place == 3;
    case AttackRange::Mid: return place == 2;
    case AttackRange::Long: return place == 1;
    case AttackRange::All: return true;
    }
    return false;
}

}  // namespace

void PcActionNormal::SetActionStatus(PcActionStatus* status) { actionStatus = status; }

void PcActionNormal::SetCharacterStatus(CharacterStatus* status) { characterStatus = status; }

void PcActionNormal::TvStart() {
    // This is the same size that Attack puts back after a strike has widened the collider.
    if (auto* collider = GetObject().GetComponent<engine::BoxCollider2D>()) collider->SetSize({50, 50});
    StartRootEnumerator(ActionMain(), "Main");
}

engine::Routine PcActionNormal::ActionMain() {
    for (;;) {
        // At zero HP or under the debug flinch the loop keeps running but neither poses the member
        // nor takes a request; a request made meanwhile stays set and is served once the condition
        // ends.
        if (!HpZero() && !m_DebugFlinch) {
            if (IsAttack()) {
                selectTarget();
                // The request is used up before the next routine starts. Left set, it would make
                // MovePanel skip its landing and begin another command.
                m_IsAttack = false;
                StartCommand();
                co_return;
            }
            const PcActionStatus* status = actionStatus.Get();
            // The pose is refreshed only while the next move's destination is negative; with any
            // other destination the current motion stays.
            if (status && status->NextPanelMoveData().GetDestinationPanelNumber() < 0) IdlePose(m_Move);
        }
        co_await engine::NextFrame{};
    }
}

void PcActionNormal::Move() { IdlePose(true); }

void PcActionNormal::MoveStop() { IdlePose(false); }

void PcActionNormal::IdlePose(bool walk) {
    // Stun comes before the shake test and the walk, so a stunned member shows "dmg" whatever else
    // is going on.
    if (Stunned()) {
        SetMotion("dmg");
        return;
    }
    // The hit reaction's pose stays while its shake runs.
    if (DamageTween != 0 && GetRuntime().Tweens().IsRunning(DamageTween)) return;
    // The walk needs both the member's move flag and a scrolling background; with either missing
    // the member stands in "wait".
    if (walk && ScrollBgManager::IsDoingScroll()) SetMotionUnlessPlaying("walk");
    else SetMotionUnlessPlaying("wait");
}

// After the landing it either goes straight into the next command or returns to the main loop.
// StartCommand passes an end function that raises the arrival flag; the return after a strike
// passes none.
engine::Routine PcActionNormal::MovePanel(EndFunc end, float speed) {
    PlayStepStart();
    PcActionStatus* status = actionStatus.Get();
    if (!status) co_return;
    // A reserved move overrides the next one and is then invalidated, so that it is used once.
    if (status->ReservationPanelMoveData().GetDestinationPanelNumber() >= 1) {
        status->SetNextPanelMoveData(status->ReservationPanelMoveData());
        status->SetReservationPanelMoveData(PcMoveData::InvalidData());
    }
    // The destination is read before NowPanelUpdate is called, so the jump does not depend on what
    // the update does to the pending move.
    const engine::Vector3 target = MoveTarget(status->NextPanelMoveData().GetDestinationPanelNumber());
    SetJumpMotion(target);
    StartJump(target, speed);
    status->NowPanelUpdate();
    while (Jumping()) co_await engine::NextFrame{};
    if (end) end();
    CheckLandingHazards();
    // A waiting request skips the landing motion, and one that arrives during it cuts it short.
    // That is why IsAttack is asked again afterwards.
    if (!IsAttack()) co_await Landing();
    if (IsAttack()) {
        selectTarget();
        m_IsAttack = false;
        StartCommand();
    } else {
        StartRootEnumerator(ActionMain(), "move to main");
    }
}

engine::Routine PcActionNormal::Landing() {
    SetMotion("land");
    while (!MotionEnded("land") && !IsAttack()) co_await engine::NextFrame{};
}

void PcActionNormal::StartReturnToPanelForce(const std::string& tag) {
    RemoveAllEnumerator();
    if (auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>()) party->CancelLatestTrace();
    StartRootEnumerator(ReturnToPanelForce(), tag);
}

engine::Routine PcActionNormal::ReturnToPanelForce() {
    EndDamageTween();
    // Dropping the flags keeps a request made before the forced return from being served by the
    // main loop that follows it.
    m_EndBefoerMove = false;
    m_Move = false;
    m_IsAttack = false;
    PlayStepStart();
    if (auto* script = GetObject().GetComponent<TvActionScript>()) script->StopAction();
    if (PcActionStatus* status = actionStatus.Get()) {
        // The last move is saved here and written back below. The jump target is taken in between,
        // after the update, so the update can affect the target but not the last move that
        // remains.
        const PcMoveData last = status->LastPanelMoveData();
        if (status->NextPanelMoveData().GetDestinationPanelNumber() != PcMoveData::INVALID_PANEL_NUMBER)
            status->NowPanelUpdate();
        const engine::Vector3 target = MoveTarget(status->LastPanelMoveData().GetDestinationPanelNumber());
        status->SetLastPanelMoveData(last);
        // A jump still under way is removed even if no new one starts; otherwise the wait below
        // would follow the old jump to its old target.
        RemoveJump();
        // Only x counts here: from x 100.003 to a target at x 100 the distance is below 0.005, so
        // the member stays put and goes on to the main loop.
        if (std::fabs(target.x - GetObject().Position().x) > ReturnJumpMinDistance) {
            SetJumpMotion(target);
            StartJump(target, PanelMoveSpeed);
        }
    }
    while (Jumping()) co_await engine::NextFrame{};
    StartRootEnumerator(ActionMain(), "move to main");
    co_await engine::NextFrame{};
}

// Unlike MovePanel this leaves the panel data alone, and MoveAndStop ends in "wait" without
// starting ActionMain.
void PcActionNormal::MoveJumpPos(engine::Vector3 position, float speed) {
    PlayStepStart();
    SetJumpMotion(position);
    StartJump(position, speed);
    StartRootEnumerator(MoveAndStop(), "NoName");
}

engine::Routine PcActionNormal::MoveAndStop() {
    while (Jumping()) co_await engine::NextFrame{};
    co_await Landing();
    SetMotion("wait");
}

// With 900 HP, a base maximum of 1000 and an amount of 300 the sum 1200 is cut to 1000. A negative
// amount lowers the HP, but not below 0.
void PcActionNormal::Recover(int32_t amount) {
    const auto* pc = GetComponent<PcData>();
    if (!pc || !pc->Data) return;
    // In 64 bits a large heal cannot wrap before the record clamps it.
    const int64_t hp = static_cast<int64_t>(pc->Data->Hp()) + amount;
    pc->Data->SetHp(static_cast<int32_t>(std::clamp<int64_t>(hp, 0, pc->Data->BaseMaxHp())));
}

void PcActionNormal::Restart() {
    RemoveAllEnumerator();
    StartRootEnumerator(ActionMain(), "Main");
}

void PcActionNormal::StartOutOfBattle() {
    SetMotion("wait");
    RemoveAllEnumerator();
    StartRootEnumerator(Hold(), "NoName");
}

void PcActionNormal::StartQuestResultAction() { StartOutOfBattle(); }

// Yields on each frame without end, so the member takes no commands until RemoveAllEnumerator, as
// in Restart, drops this routine.
engine::Routine PcActionNormal::Hold() {
    for (;;) co_await engine::NextFrame{};
}

// Goes by the last move's panel, not the pending one, and only switches the highlight on. Nothing
// is shown at zero HP or while the character menu object exists.
void PcActionNormal::LateUpdate() {
    const PcActionStatus* status = actionStatus.Get();
    PanelGroup* group = PanelGroup::Instance();
    if (!status || !group || HpZero() || GetRuntime().Find(CharacterMenu::ObjectName)) return;
    const int32_t panel = status->LastPanelMoveData().GetDestinationPanelNumber();
    if (panel < 1) return;
    const auto record = status->Record();
    const auto chara = record ? record->MasterChara() : nullptr;
    if (chara && RangeFitsPanel(chara->attack_range(), panel)) group->SetPanelRangeEffect(panel, true);
}

// ActionMain asks for its pose on every idle frame; the name test keeps a motion that is already
// playing from being set again.
void PcActionNormal::SetMotionUnlessPlaying(const char* motion) {
    auto* body = GetObject().GetComponent<CharacterBodyBehaviour>();
    if (body && body->getMotionName() != motion) body->SetMotion(motion, 0);
}

void PcActionNormal::SetMotion(const char* motion) {
    if (auto* body = GetObject().GetComponent<CharacterBodyBehaviour>()) body->SetMotion(motion, 0);
}

bool PcActionNormal::MotionEnded(const char* motion) const {
    const auto* body = GetObject().GetComponent<CharacterBodyBehaviour>();
    // A member without a body counts as finished, so that Landing cannot wait forever.
    return !body || body->IsMotionEnd(motion);
}

void PcActionNormal::SetJumpMotion(engine::Vector3 target) {
    SetMotion(target.x - GetObject().Position().x >= 0 ? "step" : "back");
}

void PcActionNormal::RemoveJump() {
    // The removal has to be immediate: Jumping() looks for the component, and StartJump adds a new
    // one right after this.
    if (auto* jump = GetObject().GetComponent<JumpMoveBehaviour>()) GetRuntime().DestroyImmediate(*jump);
}

void PcActionNormal::StartJump(engine::Vector3 target, float speed) {
    RemoveJump();
    auto& jump = GetObject().AddComponent<JumpMoveBehaviour>();
    jump.SetTarget(target, speed, false);
    // The callback runs later, so it holds a Ref and does nothing if the object is gone by then.
    jump.Func = [member = engine::Ref<engine::Object>(GetObject())] {
        if (engine::Object* lander = member.Get()) ActionScriptBodies::PlayLanding(*lander);
    };
}

bool PcActionNormal::Jumping() const { return GetObject().GetComponent<JumpMoveBehaviour>() != nullptr; }

engine::Vector3 PcActionNormal::MoveTarget(int32_t panelNumber) const {
    // A panel number without a PanelGroup falls through to the sub-member position too.
    if (panelNumber >= 1)
        if (PanelGroup* group = PanelGroup::Instance()) return group->getPanelPosition(panelNumber);
    if (const engine::Object* sub = GetRuntime().Find(SubMemberPosName)) {
        const engine::Vector3 position = sub->Position();
        return {position.x, 0, position.y};
    }
    // With nothing to aim at, the member's own position is the target and the jump leads nowhere.
    return GetObject().Position();
}

void PcActionNormal::CheckLandingHazards() {
    const auto* enemies = GetRuntime().FindObjectOfType<EnemiesBehaviour>();
    engine::Object* boss = enemies ? enemies->GetBossMain() : nullptr;
    if (!boss) return;
    for (DamagePanel* field : boss->GetComponents<DamagePanel>()) field->DamagePC(GetObject());
}

bool PcActionNormal::Stunned() const {
    const PcActionStatus* status = actionStatus.Get();
    const auto record = status ? status->Record() : nullptr;
    return record && record->IsStun();
}

// A missing status counts as zero HP, which keeps ActionMain from acting, whereas Stunned treats
// the same case as not stunned.
bool PcActionNormal::HpZero() const {
    const PcActionStatus* status = actionStatus.Get();
    return !status || status->IsHpZero();
}
