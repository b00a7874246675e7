#pragma once
// The effect characters the battle HUD puts up over its own pictures.

#include <cstdint>

namespace engine {
class Object;
}

/// Main thread only.
struct HudEffect {
    static constexpr const char* Material = "DefaultUIAddMaterial";

    /// Builds the effect "e" + id under the parent, named so, with the HUD's additive material; a
    /// repeating one stays until destroyed, the others go when their motion ends. nullptr when it
    /// cannot be built.
    static engine::Object* Load(int32_t id, engine::Object& parent, bool repeat);
};
