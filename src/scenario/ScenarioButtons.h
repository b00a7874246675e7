#pragma once
// The buttons of a story scene, held by the hub as objects.

#include "engine/Ref.h"

namespace engine {
class Object;
}

namespace scenario_buttons {

/// The button on the object; nothing (false) for an object without one or none.
bool IsInteractable(const engine::Ref<engine::Object>& object);
void SetInteractable(const engine::Ref<engine::Object>& object, bool interactable);

}  // namespace scenario_buttons
