/*
 * Switches the battle's tap inputs on or off together, looking up the buttons by name at each
 * call.
 */
#include "battle/enemies/BossBattleButtons.h"

#include "battle/enemies/BossApparentDeath.h"
#include "battle/flow/Battle.h"
#include "battle/party/FormationPanelTapHandler.h"
#include "engine/Button.h"
#include "engine/Object.h"

#include <array>

namespace {

void BossBattleButton(engine::Object* area, bool interactable) {
    // A missing area or an area without a Button is skipped, so the other buttons are still
    // switched.
    if (auto* button = area ? area->GetComponent<engine::Button>() : nullptr) button->SetInteractable(interactable);
}

}  // namespace

void SetBossBattleButtons(bool interactable) {
    if (Battle* battle = Battle::Instance()) {
        engine::Object& view = battle->GetObject();
        BossBattleButton(view.FindDescendant(BossApparentDeath::PrismTouchAreaName), interactable);
        if (engine::Object* areas = view.FindDescendant(BossApparentDeath::MemberTapAreasName))
            for (const char* name : std::array{"Member1", "Member2", "Member3"})
                BossBattleButton(areas->Find(name), interactable);
    }
    // Set outside the battle check, so panel taps change even when no Battle exists.
    FormationPanelTapHandler::SetIntaractable(interactable);
}
