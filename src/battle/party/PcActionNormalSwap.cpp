/*
 * Swaps a party member between main and sub by replacing whatever it was doing with one jump
 * routine. Both entry points store the pending panel move, stop the damage tween and the running
 * routines, and start MemberChangeMove last, because it reads that move and would itself be
 * removed by a later RemoveAllEnumerator. The routine jumps, lands and then hands over to
 * ActionMain.
 */
#include "battle/party/MemberChangeBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionStatus.h"
#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/ActionScriptBodies.h"

void PcActionNormal::MainToSub() {
    if (PcActionStatus* status = actionStatus.Get()) status->SetNextPanelMoveData(PcMoveData::InvalidData());
    EndDamageTween();
    RemoveAllEnumerator();
    m_TargetEnemies.clear();
    StartRootEnumerator(MemberChangeMove(true, PanelMoveSpeed), MainToSubTag);
}

void PcActionNormal::SubToMain(const PcMoveData& move) {
    if (PcActionStatus* status = actionStatus.Get()) status->SetNextPanelMoveData(move);
    EndDamageTween();
    RemoveAllEnumerator();
    m_TargetEnemies.clear();
    StartRootEnumerator(MemberChangeMove(false, PanelMoveSpeed), SubToMainTag);
}

engine::Routine PcActionNormal::MemberChangeMove(bool sub, float speed) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_btl_step_start");
    PcActionStatus* status = actionStatus.Get();
    if (!status) co_return;
    // A queued move with a destination above 0 replaces the pending one and is used up here, so it
    // wins over the move SubToMain has just stored.
    if (status->ReservationPanelMoveData().GetDestinationPanelNumber() > 0) {
        status->SetNextPanelMoveData(status->ReservationPanelMoveData());
        status->SetReservationPanelMoveData(PcMoveData::InvalidData());
    }
    // Has to be read before NowPanelUpdate, which invalidates the pending move.
    const engine::Vector3 target =
        MoveTarget(sub ? PcMoveData::INVALID_PANEL_NUMBER : status->NextPanelMoveData().GetDestinationPanelNumber());
    SetJumpMotion(target);
    RemoveJump();
    engine::Object& member = GetObject();
    // A jump still under way goes at once, so the wait below ends with the new jump.
    if (auto* running = member.GetComponent<MemberChangeBehaviour>()) GetRuntime().DestroyImmediate(*running);
    auto& jump = member.AddComponent<MemberChangeBehaviour>();
    jump.SetTarget(target, speed, false);
    jump.Func = [lander = engine::Ref<engine::Object>(member)] {
        if (lander) ActionScriptBodies::PlayLanding(*lander);
    };
    status->NowPanelUpdate();
    while (member.GetComponent<MemberChangeBehaviour>()) co_await engine::NextFrame{};
    CheckLandingHazards();
    if (!IsAttack()) co_await Landing();
    StartRootEnumerator(ActionMain(), "move to main");
}
