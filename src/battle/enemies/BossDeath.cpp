/*
 * Runs a boss's death from the moment the component is added to the body. TvStart stops the fight
 * at once: buttons, panels, scripts and enemy attacks; it also records the kill and starts the
 * Death routine. Death then plays the last hit, removes the gauges, plays the DEATH section and
 * clears the boss group, while TvUpdate holds the body's motion still and finishes off the other
 * enemies. Whether waves are left decides between closing the quest's input and opening the front
 * line again.
 */
#include "battle/enemies/BossDeath.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossBattleButtons.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/flow/Battle.h"
#include "battle/flow/FrontLineCollider.h"
#include "battle/party/DamagePanel.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/PanelDisable.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/TvActionScript.h"
#include "shell/DescriptionOfFunctionPopups.h"
#include "shell/TutorialSteps.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <array>
#include <string>

namespace {

using engine::Log;
using engine::LogLevel;

constexpr const char* BossDeathSlideScript = "RightInOut";
constexpr const char* BossDeathAllFrontScript = "BattleAutoButtonUI";
constexpr const char* BossDeathAllFrontName = "AllFrontButton";
constexpr const char* BossDeathAllFrontPlayer = "OutAnimAllFront";
constexpr const char* BossDeathOutSection = "OUT";
constexpr const char* BossDeathGaugePlayer = "BossUIAction";
constexpr const char* BossDeathSection = "DEATH";
constexpr const char* BossDeathLastHitScript = "Battle_hit";
constexpr const char* BossDeathLastHitSection = "LAST_HIT";
constexpr const char* BossDeathHolderName = "Default";

// Without a wave creator the answer is no, so the battle is treated as being at its last wave.
bool BossDeathWavesLeft() {
    const EnemyWaveCreator* waves = EnemyWaveCreator::GetInstance();
    return waves && !waves->IsEnd();
}

}  // namespace

bool BossDeath::IsBattleTutorial() {
    return GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone);
}

void BossDeath::TvStart() {
    engine::Object& boss = GetObject();
    engine::Runtime& runtime = GetRuntime();
    SetBossBattleButtons(false);
    for (PanelDisable* freeze : boss.GetComponents<PanelDisable>()) freeze->PanelClear();
    for (DamagePanel* hazard : boss.GetComponents<DamagePanel>()) hazard->PanelClear();
    if (auto* script = GetComponent<TvActionScript>()) script->CancelSequence();
    auto* controller = GetComponent<BossActionNormal>();
    if (controller) {
        // The controller's actions are stopped only after the body's own sequence is cancelled
        // above, so neither goes on during the death.
        controller->AllEnemiesIgnoreAttack();
        controller->StopAllAction();
    }
    engine::Object* gauge = controller ? controller->BossUI() : nullptr;
    if (engine::Object* text = gauge ? gauge->Find("Text") : nullptr)
        if (auto* label = text->GetComponent<engine::Text>()) label->SetText("");
    // Only the last boss closes the input; with waves left the player still needs these buttons.
    if (!BossDeathWavesLeft()) CloseQuestInput();
    if (engine::Object* player = runtime.Find(BossDeathGaugePlayer))
        if (auto* script = player->GetComponent<TvActionScript>()) script->LoadAction(BossDeathOutSection);
    StartRootEnumerator(Death(), "death");

    TemporaryBattleData& record = TemporaryData::BattleData();
    // Added before the save below so that the backup already contains this kill. The tutorial
    // records it too but writes no backup, and a failed save is only logged.
    if (controller && controller->Status()) record.KilledBossMasterIds.push_back(controller->Status()->Data().id);
    if (IsBattleTutorial()) return;
    if (const auto saved = BattleBackupFile::Save(record); !saved)
        Log(LogLevel::Error, "boss death: the battle backup was not saved: " + saved.Error());
}

void BossDeath::CloseQuestInput() const {
    Battle* battle = Battle::Instance();
    if (!battle) return;
    engine::Object& view = battle->GetObject();
    for (const char* name : std::array{"PauseButton", "AutoButton"}) {
        engine::Object* button = view.FindDescendant(name);
        if (!button) continue;
        // Switched off before the slide starts, since the button stays on screen during it and
        // could still be tapped.
        if (auto* tap = button->GetComponent<engine::Button>()) tap->SetInteractable(false);
        TvActionScript::PlayAndEndDelete(BossDeathSlideScript, BossDeathOutSection, {}, button);
    }
    if (engine::Object* front = view.FindDescendant(BossDeathAllFrontName))
        if (engine::Object* player = TvActionScript::PlayAndEndDelete(BossDeathAllFrontScript, BossDeathOutSection, {}, front))
            player->SetName(BossDeathAllFrontPlayer);
    if (auto* trace = GetRuntime().FindObjectOfType<FormationPanelTraceController>()) {
        trace->Clear();
        trace->SetInteractable(false);
    }
}

void BossDeath::TvUpdate() {
    // The count climbs past the limit and matches it on one frame only, so the other enemies are
    // killed once. If the controller is missing on that frame, the step is skipped.
    if (++count == FieldEnemiesDeathCount)
        if (auto* controller = GetComponent<BossActionNormal>()) controller->AllEnemiesDeath();
    // Set again on every update, so a motion started by another script during the death does not
    // run on.
    if (auto* body = GetComponent<CharacterBodyBehaviour>()) body->SetMotionSpeed(0);
}

// The steps wait for one another: frames for the last hit, a fixed time for the gauges, then the
// script's end. The group may be removed only after that, because the body playing the section is
// in it.
engine::Routine BossDeath::Death() {
    engine::Object& boss = GetObject();
    engine::Runtime& runtime = GetRuntime();
    TvActionScript::PlayAndEndDelete(BossDeathLastHitScript, BossDeathLastHitSection, {}, &boss);
    for (int32_t frame = 0; frame < LastHitFrames; ++frame) co_await engine::NextFrame{};
    if (auto* controller = GetComponent<BossActionNormal>()) controller->StartEndDestroyGauges();
    co_await Wait(GaugeFadeWait);
    // Held across the waits: the player may go while its section plays.
    const engine::Ref<TvActionScript> script(GetComponent<TvActionScript>());
    // With no script, or one that goes during the section, the wait below ends and the clearing
    // still takes place.
    if (script) script->LoadAction(BossDeathSection);
    co_await engine::NextFrame{};
    while (script && !script->IsEnd()) co_await engine::NextFrame{};
    // Enabled only when another wave follows; after the last boss the collider is left as it is.
    if (BossDeathWavesLeft())
        if (auto* front = runtime.FindObjectOfType<FrontLineCollider>()) front->SetEnabled(true);
    // The group goes at the end of the frame, and this body with it.
    if (engine::Object* group = runtime.Find("BossGroup")) {
        // The "Default" holder itself survives and only its children go; every other child of the
        // group is destroyed whole.
        for (engine::Object* child : group->Children()) {
            if (child->Name() != BossDeathHolderName) {
                runtime.Destroy(*child);
                continue;
            }
            for (engine::Object* held : child->Children()) runtime.Destroy(*held);
        }
    }
    if (IsBattleTutorial()) GetDescriptionOfFunctionPopups().Open(DescriptionOfFunctionType::BattleEnd, {});
}
