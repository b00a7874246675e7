#pragma once
// The sprite effects laid on formation panels: effect id N plays motion "eN" at two frames a picture.

#include <cstdint>
#include <string>

namespace engine {
class Object;
}

namespace formation_panel {

/// Under parent; a looping effect stays at its motion end, another one goes. nullptr without a
/// character manager or template.
engine::Object* LoadPanelEffect(int32_t id, const std::string& materialName, engine::Object* parent, bool loop);

}  // namespace formation_panel
