/*
 * Polls in Update until the controller no longer locks deaths, then ends the boss's fight display
 * in a single pass, hands over to ApparentDeath and removes itself.
 */
#include "battle/enemies/BossApparentDeath.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossBattleButtons.h"
#include "battle/party/DamagePanel.h"
#include "battle/party/PanelDisable.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "script/TvActionScript.h"

void BossApparentDeath::Update() {
    auto* controller = GetComponent<BossActionNormal>();
    // Tried again next frame while the lock holds; with no controller there is no lock to wait
    // for.
    if (controller && controller->IsLockDied()) return;
    engine::Runtime& runtime = GetRuntime();
    SetBossBattleButtons(false);
    for (PanelDisable* freeze : GetObject().GetComponents<PanelDisable>()) freeze->PanelClear();
    for (DamagePanel* hazard : GetObject().GetComponents<DamagePanel>()) hazard->PanelClear();
    engine::Object* gauge = controller ? controller->BossUI() : nullptr;
    if (engine::Object* text = gauge ? gauge->Find("Text") : nullptr)
        if (auto* label = text->GetComponent<engine::Text>()) label->SetText("");
    if (engine::Object* player = runtime.Find(GaugePlayerName))
        if (auto* script = player->GetComponent<TvActionScript>()) script->LoadAction(GaugeOutSection);
    if (controller) controller->ApparentDeath();
    // Destroying only this component keeps the boss object and prevents a second pass.
    runtime.Destroy(*this);
}
