/*
 * Setup gives the panel the Ice condition and hides it, and Thaw takes both back, either from
 * Update when the time is over or early through PanelClear. The condition ends at once, while the
 * panel becomes visible only when the thaw effect's motion ends. The panel reference is checked at
 * each use, so a panel object that is gone is skipped.
 */
#include "battle/party/PanelDisable.h"

#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelEffect.h"
#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyImage.h"
#include "shell/TimeUtil.h"
#include "ui/AlphaUtility.h"

namespace {

constexpr int32_t PanelDisableBreakEffectId = 11011;
constexpr int32_t PanelDisableThawEffectId = 11012;
constexpr engine::Vector3 PanelDisableEffectScale{2, 2, 1};

void PanelDisableSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

}  // namespace

void PanelDisable::Setup(int32_t panelNo, float seconds) {
    panelNo_ = panelNo;
    maxTime_ = seconds;
    // Set by number before the object lookup, so the condition applies even when no panel object
    // is found.
    FormationPanelCondition::SetConditionByPanelNo(panelNo, FormationPanelCondition::ConditionType::Ice);
    target_ = formation_panel::FindBoardPanel(panelNo);
    if (engine::Object* panel = target_.Get()) {
        AlphaUtility::SetAlpha(*panel, 0);
        formation_panel::LoadFieldEffect(PanelDisableBreakEffectId, *panel, PanelDisableEffectScale, false);
    }
    PanelDisableSe(BreakSe);
}

void PanelDisable::Update() {
    // Tested before the step is added: with 1.0 s and steps of 0.4, the third update brings the
    // time to 1.2 and the fourth thaws.
    if (time_ > maxTime_) Thaw(true);
    time_ += TimeUtil::AnimationTimestep();
}

void PanelDisable::Thaw(bool withSound) {
    // PanelClear and Update can both arrive here; the flag keeps the effect and the removal of the
    // condition from running twice.
    if (thawed_) return;
    thawed_ = true;
    FormationPanelCondition::DeleteConditionByPanelNo(panelNo_, FormationPanelCondition::ConditionType::Ice);
    if (engine::Object* panel = target_.Get()) {
        engine::Object* effect =
            formation_panel::LoadFieldEffect(PanelDisableThawEffectId, *panel, PanelDisableEffectScale, false);
        auto* body = effect ? effect->GetComponent<CharacterBodyImage>() : nullptr;
        engine::Ref<engine::Object> shown(panel);
        if (body) {
            // Captures the panel reference and not this component, which is destroyed below while
            // the effect is still playing.
            body->setMotionEndEvent([shown] {
                if (engine::Object* again = shown.Get()) AlphaUtility::SetAlpha(*again, 1);
            });
        } else {
            // Without the effect nothing would ever show the panel again.
            AlphaUtility::SetAlpha(*panel, 1);
        }
    }
    if (withSound) PanelDisableSe(RepopSe);
    GetRuntime().Destroy(*this);
}
