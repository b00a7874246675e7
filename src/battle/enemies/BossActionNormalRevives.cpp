// The boss's revives: its broken parts back by an action, its comeback after an apparent death, and
// the interruptions of a part's death action and of the apparent death.

#include "battle/enemies/BossActionNormal.h"

#include "battle/enemies/BossBattleButtons.h"
#include "battle/enemies/BossDamage.h"
#include "battle/flow/Battle.h"
#include "battle/hud/GaugeBehaviour.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/EffectType.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharaColorAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/TvActionScript.h"
#include "state/SaturatedInt.h"

#include <algorithm>
#include <string_view>

namespace {

using engine::Log;
using engine::LogLevel;

constexpr std::string_view ReviveAttackTag = "attack";
constexpr std::string_view ReviveNoNameTag = "NoName";
constexpr const char* ReviveDeathPreventionLabel = "DeathPrevention";

/// Cancels the boss's running section and removes its alpha and colour animations.
void BossReviveInterrupt(engine::Object& boss) {
    if (auto* script = boss.GetComponent<TvActionScript>()) script->CancelSequence();
    engine::Runtime& runtime = boss.GetRuntime();
    for (auto* alpha : boss.GetComponents<CharaAlphaAnimationBehaviour>()) runtime.Destroy(*alpha);
    for (auto* color : boss.GetComponents<CharaColorAnimationBehaviour>()) runtime.Destroy(*color);
}

}  // namespace

void BossActionNormal::Revives() {
    if (!CurrentAction) return;
    const auto rows = CurrentAction->BuffParamList();
    const auto revival = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
        return row && row->effect_type() == static_cast<int32_t>(EffectType::REVIVAL);
    });
    BossDamage* damage = nullptr;
    for (const auto& lane : partsDamages)
        if (lane && lane->BossPartsLabel() == CurrentAction->act_parts_00()) damage = lane.Get();
    // All three are needed: the row for the share of HP, the lane object to bring back, and its
    // part status for the maximum.
    if (revival == rows.end() || !damage || !damage->BossPartsStatus()) {
        Log(LogLevel::Warning, "boss: action " + CurrentAction->label() + " revives no part (row or lane missing)");
        return;
    }
    // The effect value is a share of the part's base maximum: 5000 HP with 0.5 comes back with
    // 2500. The conversion saturates, so an oversized product stays within the integer range.
    RevivePart(*damage, SaturatedInt::Truncated(static_cast<float>(damage->BossPartsStatus()->BaseMaxHp()) *
                                                (*revival)->effect_value()));
}

void BossActionNormal::RevivesParts(const std::string& parts) {
    if (!CurrentAction) return;
    for (const auto& lane : partsDamages) {
        if (!lane || lane->BossPartsLabel() != parts || !lane->BossPartsStatus()) continue;
        // Full base maximum here, without a REVIVAL row. The first lane with the label is revived
        // and the search ends.
        RevivePart(*lane, lane->BossPartsStatus()->BaseMaxHp());
        return;
    }
    Log(LogLevel::Warning, "boss: no lane object of the part " + parts + " to revive");
}

void BossActionNormal::RevivePart(BossDamage& damage, int32_t value) {
    damage.Revives(value, 0);
    const auto line = static_cast<int32_t>(damage.LineNo());
    if (!m_Status || !m_Status->GetPartsInLine(line)) return;
    // Only the side lanes have a gauge slot; for lane 2 the pointer is null and the method ends
    // after the revive.
    engine::Ref<engine::Object>* gauge = line == 1 ? &m_BossPartsUI1 : line == 3 ? &m_BossPartsUI2 : nullptr;
    // A gauge that still exists is kept, as it reads the part's HP by itself.
    if (!gauge || *gauge) return;
    *gauge = SetupBossPartsUI(line);
    engine::Object* root = gauge->Get() ? gauge->Get()->Find("ShakeRoot") : nullptr;
    // A rebuilt gauge enters with its fade and start animation; if it could not be built, the part
    // is back all the same.
    if (auto* shake = root ? root->GetComponent<GaugeBehaviour>() : nullptr) {
        shake->SetInStartWait();
        shake->FadeIn();
        shake->SetInAnimation();
    }
}

void BossActionNormal::DeathRevives() {
    StartRootEnumerator(RevivesEncount(), std::string(ReviveNoNameTag));
}

engine::Routine BossActionNormal::RevivesEncount() {
    engine::Runtime& runtime = GetRuntime();
    // GaugeIn builds a new HP gauge, so the old view has to go first.
    if (engine::Object* old = m_BossUI.Get()) runtime.Destroy(*old);
    co_await GaugeIn();
    // The damage is negated to give HP back, the boss's base maximum for each lane object still
    // present. It comes after GaugeIn has finished, so the gauge is already in place when the HP
    // returns.
    if (CurrentAction && m_Status)
        for (const auto& lane : partsDamages)
            if (lane) m_Status->Damage(-m_Status->BaseMaxHp(), static_cast<int32_t>(lane->LineNo()), false);
    // Held weakly, because the script may be destroyed while this routine is suspended; then the
    // wait simply ends.
    const engine::Ref<TvActionScript> own(GetComponent<TvActionScript>());
    while (own && !own->IsEnd()) co_await engine::NextFrame{};
    // The battle is asked for again at each step, as it may be gone after a suspended frame.
    if (Battle* battle = Battle::Instance()) battle->SlideInUI(true);
    while (Battle::Instance() && Battle::Instance()->IsSlidingUI()) co_await engine::NextFrame{};
    // Buttons, panel tracing and buff timers come back only once the UI has stopped sliding, so
    // the player can't act during the comeback.
    SetBossBattleButtons(true);
    if (auto* trace = runtime.FindObjectOfType<FormationPanelTraceController>()) trace->SetInteractable(true);
    CharacterBuffStatus::SetBuffUpdatable(true);
}

void BossActionNormal::PartsDeathAction(const std::string& action) {
    engine::Object& boss = GetObject();
    // Has to come before the new routine is started, which it would otherwise remove as well.
    RemoveAllEnumerator();
    GetRuntime().Tweens().Stop(boss);
    // The interrupted attack no longer reaches its last hit, where OnAttackDamage would clear the
    // danger marks, so they are cleared here.
    PanelGroup::RemoveDangerAtAllPanel(boss);
    BossReviveInterrupt(boss);
    StartRootEnumerator(AttackCoroutine(action), std::string(ReviveAttackTag));
}

void BossActionNormal::ApparentDeath() {
    engine::Object& boss = GetObject();
    // Comes first, so that no further hit lands on the lanes while the mode changes.
    SetCollision(false);
    auto* prevention = GetComponent<DeathPrevention>();
    if (prevention) prevention->BeginModeChange();
    // Freezes the body's motion at the pose it has reached.
    if (auto* body = GetComponent<CharacterBodyBehaviour>()) body->SetMotionSpeed(0);
    RemoveAllEnumerator();
    BossReviveInterrupt(boss);
    if (prevention) {
        // The next mode has to be read before Clear resets the prevention. Without a
        // DeathPrevention component the mode stays and only the action below follows.
        if (m_Status) m_Status->NextModeChange(prevention->NextMode());
        prevention->Clear();
    }
    // Started last, after the old routines are removed, under the same tag as a part's death
    // action.
    StartRootEnumerator(AttackCoroutine(ReviveDeathPreventionLabel), std::string(ReviveAttackTag));
}
