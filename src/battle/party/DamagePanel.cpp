/*
 * Keeps a damage field on one panel with two clocks: time_ for its whole life and subTime_ for the
 * current cycle. Setup must come first, as it sets the panel and both lengths and deals the first
 * hit; Update deals the later ones and clears the field when its time is up. With a cycle of 2 and
 * a life of 5 the hits fall at about 0, 2 and 4.
 */
#include "battle/party/DamagePanel.h"

#include "battle/enemies/BossData.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelEffect.h"
#include "battle/party/PcActionDamageBehaviour.h"
#include "battle/party/PcActionStatus.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleCharacter.h"

namespace {

constexpr int32_t DamagePanelFieldEffectId = 40241;
constexpr int32_t DamagePanelBurstEffectId = 40240;

}  // namespace

void DamagePanel::Setup(int32_t panelNo, std::shared_ptr<TemporaryBattleStatusBase> attacker, float maxTime,
                        float effectValue, float cycle) {
    const auto* boss = GetObject().GetComponent<BossData>();
    const auto* prevention = GetObject().GetComponent<DeathPrevention>();
    if ((boss && boss->mainData && boss->mainData->Hp() <= 0) || (prevention && prevention->ModeChange())) {
        End();
        return;
    }
    time_ = 0;
    subTime_ = 0;
    panelNo_ = panelNo;
    maxTime_ = maxTime;
    attacker_ = std::move(attacker);
    cycleTime_ = cycle;
    damageProb_ = effectValue;
    target_ = formation_panel::FindBoardPanel(panelNo);
    // A panel that is not found costs only the effects; timing and hits work from the number
    // alone.
    if (engine::Object* panel = target_.Get()) {
        effect1_ = formation_panel::LoadFieldEffect(DamagePanelFieldEffectId, *panel, {1.2f, 1.2f, 1}, true);
        if (engine::Object* field = effect1_.Get()) {
            if (engine::Object* back = GetRuntime().Find("CanvasBackEffect")) field->SetParent(back, false);
        }
        formation_panel::LoadFieldEffect(DamagePanelBurstEffectId, *panel, {2, 3, 1}, false);
    }
    Damage();
}

bool DamagePanel::StandsHere(const engine::Object& member) const {
    const auto* status = member.GetComponent<PcActionStatus>();
    return status && status->LastPanelMoveData().GetDestinationPanelNumber() == panelNo_;
}

void DamagePanel::Hit(engine::Object& member) const {
    auto* status = member.GetComponent<PcActionStatus>();
    auto record = status ? status->Record() : nullptr;
    if (!record) return;
    DamageData hit;
    // The fraction is cut off: 1001 base HP at 0.25 give 250.
    hit.Damage = static_cast<int32_t>(static_cast<float>(record->BaseMaxHp()) * damageProb_);
    PcActionDamageBehaviour::Of(member).setDamage(hit);
}

void DamagePanel::Damage() {
    auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    if (!party) return;
    for (engine::Object* member : party->GetAliveMainList()) {
        if (StandsHere(*member)) {
            Hit(*member);
            // One tick hits one member at most, the first match in the alive list.
            return;
        }
    }
}

void DamagePanel::DamagePC(engine::Object& member) {
    // Without the restart, a member landing shortly before a tick would be hit twice: at 1.9 of a
    // cycle of 2, again 0.1 later.
    subTime_ = 0;
    if (StandsHere(member)) Hit(member);
}

void DamagePanel::Update() {
    // Tested before the life time, so a hit due in the last frame is still dealt.
    if (subTime_ >= cycleTime_) {
        Damage();
        // Subtracting keeps the overshoot: 2.1 in a cycle of 2 leaves 0.1, so the rhythm does not
        // drift with the frame rate.
        subTime_ -= cycleTime_;
    }
    if (time_ > maxTime_) {
        PanelClear();
        return;
    }
    const float step = TimeUtil::AnimationTimestep();
    time_ += step;
    subTime_ += step;
}

void DamagePanel::PanelClear() {
    if (engine::Object* field = effect1_.Get()) GetRuntime().Destroy(*field);
    End();
}

void DamagePanel::End() {
    // Makes a repeated call harmless, so the component is handed to Destroy once.
    if (ended_) return;
    ended_ = true;
    GetRuntime().Destroy(*this);
}
