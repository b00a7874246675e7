#pragma once
// Tints through named shader properties, written only on an object's own material copies, and the
// grey-out and tutorial highlight built on them.

#include "engine/MaterialTint.h"
#include "engine/Math.h"

#include <string_view>

namespace engine {
class Object;
}  // namespace engine

/// Static, main thread only. Values are written as int, float, colour, 2-vector (as x, y, 0, 0),
/// 4-vector or texture (std::shared_ptr<engine::Texture>) properties.
class SceneObjectExtentions {
public:
    static constexpr engine::Color INACTIVE_COLOR{0.7f, 0.7f, 0.7f, 1};
    static constexpr engine::Color INACTIVE_COLOR_TUTORIAL{0.4f, 0.4f, 0.4f, 1};
    static constexpr engine::Color ADDTIVE_COLOR_TUTORIAL{0.25f, 0.25f, 0.25f, 1};
    // The properties the renderer draws (engine::MaterialTint).
    static constexpr std::string_view MultiplicativeColorProperty = engine::MaterialTint::ColorProperty;
    static constexpr std::string_view AdditiveColorProperty = engine::MaterialTint::AddiveColorProperty;
    static constexpr std::string_view InactiveColorProperty = engine::MaterialTint::InactiveColorProperty;

    /// Writes on the first graphic's own material copy when its material has the property; otherwise
    /// on each material of the object's mesh renderer that has it, per-object copies of them taken
    /// first, except on a skeletal object (one with a skeleton animator, whose renderer's materials
    /// are its own already): there they are written as they are. Else nothing.
    template <typename T> static void SetMaterialValue(engine::Object& object, std::string_view name, const T& value);
    /// Reads the first graphic's material, or without a graphic the mesh renderer's first one,
    /// without copying; T{} when it lacks the property.
    template <typename T> static T GetMaterialValue(const engine::Object& object, std::string_view name);

    static void SetMultiplicativeColor(engine::Object& object, engine::Color color);
    static void SetAdditiveColor(engine::Object& object, engine::Color color);
    static void SetInactiveColor(engine::Object& object, engine::Color color);
    static engine::Color GetMultiplicativeColor(const engine::Object& object);
    static engine::Color GetAddiveColor(const engine::Object& object);
    static engine::Color GetInactiveColor(const engine::Object& object);

    /// The grey-out look on or off, for the object or its whole tree; a skeletal object also gets (or
    /// loses) the component that writes the grey again every frame.
    static void SetInactiveVisible(engine::Object& object, bool visible, bool recursive, bool isTutorial);
    /// Whether the ordinary grey-out shows on a material of the object's graphics or mesh renderers
    /// (the tutorial grey does not count).
    static bool IsInactiveVisible(const engine::Object& object, bool recursive);
    /// The tutorial highlight on or off, always for the whole tree.
    static void SetAdditive(engine::Object& object, bool visible);
    static void DestroyNonSharedMaterial(engine::Object& object, bool recursive);
};
