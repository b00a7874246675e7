#include "battle/enemies/BossApparentDeath.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/flow/Battle.h"
#include "battle/party/DamagePanel.h"
#include "battle/party/FormationPanelTapHandler.h"
#include "battle/party/PanelDisable.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "script/TvActionScript.h"

#include <array>

namespace {

void BossApparentDeathLock(engine::Object* area) {
    if (auto* button = area ? area->GetComponent<engine::Button>() : nullptr) button->SetInteractable(false);
}

}  // namespace

void BossApparentDeath::Update() {
    auto* controller = GetComponent<BossActionNormal>();
    if (controller && controller->IsLockDied()) return;
    engine::Runtime& runtime = GetRuntime();
    Battle* battle = Battle::Instance();
    if (battle) {
        BossApparentDeathLock(battle->GetObject().FindDescendant(PrismTouchAreaName));
        if (engine::Object* areas = battle->GetObject().FindDescendant(MemberTapAreasName))
            for (const char* name : std::array{"Member1", "Member2", "Member3"}) BossApparentDeathLock(areas->Find(name));
    }
    FormationPanelTapHandler::SetIntaractable(false);
    for (PanelDisable* freeze : GetObject().GetComponents<PanelDisable>()) freeze->PanelClear();
    for (DamagePanel* hazard : GetObject().GetComponents<DamagePanel>()) hazard->PanelClear();
    engine::Object* gauge = controller ? controller->BossUI() : nullptr;
    if (engine::Object* text = gauge ? gauge->Find("Text") : nullptr)
        if (auto* label = text->GetComponent<engine::Text>()) label->SetText("");
    if (engine::Object* player = runtime.Find(GaugePlayerName))
        if (auto* script = player->GetComponent<TvActionScript>()) script->LoadAction(GaugeOutSection);
    if (controller) controller->ApparentDeath();
    runtime.Destroy(*this);
}
