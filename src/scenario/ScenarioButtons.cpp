/*
 * Reads and sets the interactable state of the button component on an object; a null object or one
 * without a button reads as false and is passed over on a set.
 */
#include "scenario/ScenarioButtons.h"

#include "engine/Button.h"
#include "engine/Object.h"

namespace scenario_buttons {

bool IsInteractable(const engine::Ref<engine::Object>& object) {
    const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->Interactable();
}

void SetInteractable(const engine::Ref<engine::Object>& object, bool interactable) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) button->SetInteractable(interactable);
}

}  // namespace scenario_buttons
