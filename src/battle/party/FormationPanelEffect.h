#pragma once
// The sprite effects laid on formation panels: effect id N plays motion "eN" at two frames a picture.

#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace engine {
class Object;
}

namespace formation_panel {

/// Under parent; a looping effect stays at its motion end, another one goes. nullptr without a
/// character manager or template.
engine::Object* LoadPanelEffect(int32_t id, const std::string& materialName, engine::Object* parent, bool loop);
/// The panel of the number under the scene's "FormationPanelBoard"; nullptr when there is none.
engine::Object* FindBoardPanel(int32_t number);
/// An "EffectDefault" effect under the scene's "Effects" at the panel's world position, scaled.
engine::Object* LoadFieldEffect(int32_t id, const engine::Object& panel, engine::Vector3 scale, bool loop);

}  // namespace formation_panel
