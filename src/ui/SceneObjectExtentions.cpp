/*
 * Reads and writes shader properties on whatever draws an object, a graphic or a mesh renderer,
 * and builds the grey-out and highlight effects on top. The colour setters and getters all pass
 * through SetMaterialValue and GetMaterialValue, which skip materials that lack the property.
 * Skeletal objects also get an updater component while an effect is on, and it has to be stopped
 * before the neutral colour is written. Effects reach child objects by recursion.
 */
#include "ui/SceneObjectExtentions.h"

#include "content/OwnMaterial.h"
#include "engine/Asset.h"
#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Vector4.h"
#include "platform/SkeletonAnimation.h"
#include "ui/AdditiveUpdateSet.h"
#include "ui/InactiveUpdateSet.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace {

bool IsSkeletal(const engine::Object& object) { return object.GetComponent<platform::SkeletonAnimation>() != nullptr; }

/// The material of the object's first graphic, or without a graphic the first of its mesh renderer.
engine::Material* FirstMaterial(const engine::Object& object) {
    // A graphic settles the answer alone: if it has no material the result is null, and the mesh
    // renderer is not asked.
    if (const auto* graphic = object.GetComponent<engine::Graphic>()) return graphic->GetMaterial().get();
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->SharedMaterial().get() : nullptr;
}

// An empty material slot counts as lacking the property, so callers may dereference the material
// after a true result.
bool HasProperty(const std::shared_ptr<engine::Material>& material, std::string_view name) {
    return material && material->HasProperty(name);
}

// The type picks the setter at compile time. A Vector2 is widened, so (3, 4) is stored as (3, 4,
// 0, 0). Any type not named falls to SetTexture and compiles only if that accepts it.
template <typename T>
void Write(engine::Material& material, std::string_view name, const T& value) {
    if constexpr (std::is_same_v<T, std::int32_t>) material.SetInt(name, value);
    else if constexpr (std::is_same_v<T, float>) material.SetFloat(name, value);
    else if constexpr (std::is_same_v<T, engine::Color>) material.SetColor(name, value);
    else if constexpr (std::is_same_v<T, engine::Vector2>) material.SetVector(name, {value.x, value.y, 0, 0});
    else if constexpr (std::is_same_v<T, engine::Vector4>) material.SetVector(name, value);
    else material.SetTexture(name, value);
}

// There is no Vector2 branch: such a property is read back as a Vector4, with the value in x and
// y.
template <typename T>
T Read(const engine::Material& material, std::string_view name) {
    if constexpr (std::is_same_v<T, std::int32_t>) return material.GetInt(name);
    else if constexpr (std::is_same_v<T, float>) return material.GetFloat(name);
    else if constexpr (std::is_same_v<T, engine::Color>) return material.GetColor(name);
    else if constexpr (std::is_same_v<T, engine::Vector4>) return material.GetVector(name);
    else return material.GetTexture(name);
}

template <typename Updater>
void SetUpdater(engine::Object& object, bool add, engine::Color color) {
    // Looking for an existing updater first keeps repeated calls from stacking a second one, and
    // makes switching off harmless when none is there.
    Updater* updater = object.GetComponent<Updater>();
    if (add && !updater) {
        object.AddComponent<Updater>().SetColor(color);
    } else if (!add && updater) {
        // Disabled at once: it must not write its colour again over the one set now before it goes.
        updater->SetEnabled(false);
        object.GetRuntime().Destroy(*updater);
    }
}

}  // namespace

template <typename T>
void SceneObjectExtentions::SetMaterialValue(engine::Object& object, std::string_view name, const T& value) {
    // The graphic has first claim. Only when ForWrite yields no material for this property does
    // the write go on to the mesh renderer.
    if (auto* graphic = object.GetComponent<engine::Graphic>()) {
        if (engine::Material* own = OwnMaterial::ForWrite(*graphic, name)) {
            Write(*own, name, value);
            return;
        }
    }
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    const auto& shared = renderer->SharedMaterials();
    // Tested on the shared materials first, so that Materials() is not called on an object that
    // has nothing to write.
    if (std::none_of(shared.begin(), shared.end(), [&](const auto& material) { return HasProperty(material, name); }))
        return;
    // Skeletal objects are written through their shared materials, others through Materials().
    // Each slot is tested again, since one material with the property is enough to get here and
    // its neighbours may lack it.
    for (const auto& material : IsSkeletal(object) ? shared : renderer->Materials())
        if (HasProperty(material, name)) Write(*material, name, value);
}

template <typename T>
T SceneObjectExtentions::GetMaterialValue(const engine::Object& object, std::string_view name) {
    // Looks at one material only, whereas the setter writes to each material of a renderer that
    // has the property. Without a material or the property the result is a value-initialised T,
    // such as 0 or a null texture, which a caller cannot tell from a stored one.
    const engine::Material* material = FirstMaterial(object);
    if (!material || !material->HasProperty(name)) return T{};
    return Read<T>(*material, name);
}

// The template bodies are in this source file, so other files can link only against the types
// instantiated here. A new property type needs a line here and a branch in Write.
template void SceneObjectExtentions::SetMaterialValue<std::int32_t>(engine::Object&, std::string_view, const std::int32_t&);
template void SceneObjectExtentions::SetMaterialValue<float>(engine::Object&, std::string_view, const float&);
template void SceneObjectExtentions::SetMaterialValue<engine::Color>(engine::Object&, std::string_view, const engine::Color&);
template void SceneObjectExtentions::SetMaterialValue<engine::Vector2>(engine::Object&, std::string_view, const engine::Vector2&);
template void SceneObjectExtentions::SetMaterialValue<engine::Vector4>(engine::Object&, std::string_view, const engine::Vector4&);
template void SceneObjectExtentions::SetMaterialValue<std::shared_ptr<engine::Texture>>(
    engine::Object&, std::string_view, const std::shared_ptr<engine::Texture>&);
// The list for reading matches the branches of Read, hence no Vector2.
template std::int32_t SceneObjectExtentions::GetMaterialValue<std::int32_t>(const engine::Object&, std::string_view);
template float SceneObjectExtentions::GetMaterialValue<float>(const engine::Object&, std::string_view);
template engine::Color SceneObjectExtentions::GetMaterialValue<engine::Color>(const engine::Object&, std::string_view);
template engine::Vector4 SceneObjectExtentions::GetMaterialValue<engine::Vector4>(const engine::Object&, std::string_view);
template std::shared_ptr<engine::Texture> SceneObjectExtentions::GetMaterialValue<std::shared_ptr<engine::Texture>>(
    const engine::Object&, std::string_view);

void SceneObjectExtentions::SetMultiplicativeColor(engine::Object& object, engine::Color color) {
    SetMaterialValue(object, MultiplicativeColorProperty, color);
}

void SceneObjectExtentions::SetAdditiveColor(engine::Object& object, engine::Color color) {
    SetMaterialValue(object, AdditiveColorProperty, color);
}

void SceneObjectExtentions::SetInactiveColor(engine::Object& object, engine::Color color) {
    SetMaterialValue(object, InactiveColorProperty, color);
}

engine::Color SceneObjectExtentions::GetMultiplicativeColor(const engine::Object& object) {
    return GetMaterialValue<engine::Color>(object, MultiplicativeColorProperty);
}

engine::Color SceneObjectExtentions::GetAddiveColor(const engine::Object& object) {
    return GetMaterialValue<engine::Color>(object, AdditiveColorProperty);
}

engine::Color SceneObjectExtentions::GetInactiveColor(const engine::Object& object) {
    return GetMaterialValue<engine::Color>(object, InactiveColorProperty);
}

void SceneObjectExtentions::SetInactiveVisible(engine::Object& object, bool visible, bool recursive, bool isTutorial) {
    const engine::Color grey = isTutorial ? INACTIVE_COLOR_TUTORIAL : INACTIVE_COLOR;
    // The updater is dealt with before the colour is written: when switching off, it is already
    // disabled by the time white goes in, so white stays.
    if (IsSkeletal(object)) SetUpdater<InactiveUpdateSet>(object, visible, grey);
    // White is the off value for this property, where SetAdditive uses black.
    SetInactiveColor(object, visible ? grey : engine::Color::White());
    if (recursive)
        for (engine::Object* child : object.Children()) SetInactiveVisible(*child, visible, true, isTutorial);
}

bool SceneObjectExtentions::IsInactiveVisible(const engine::Object& object, bool recursive) {
    // Counts a material as grey only if it has the property and the colour equals INACTIVE_COLOR.
    const auto greyed = [](const std::shared_ptr<engine::Material>& material) {
        return HasProperty(material, InactiveColorProperty) && material->GetColor(InactiveColorProperty) == INACTIVE_COLOR;
    };
    // Goes through all graphics and all renderers, unlike GetInactiveColor, which reads a single
    // material. The first grey one ends the search.
    for (const engine::Graphic* graphic : object.GetComponents<engine::Graphic>())
        if (greyed(graphic->GetMaterial())) return true;
    for (const engine::MeshRenderer* renderer : object.GetComponents<engine::MeshRenderer>())
        for (const auto& material : renderer->SharedMaterials())
            if (greyed(material)) return true;
    // Children are searched only after the object itself showed nothing, depth first, stopping at
    // the first hit.
    if (recursive)
        for (const engine::Object* child : object.Children())
            if (IsInactiveVisible(*child, true)) return true;
    return false;
}

void SceneObjectExtentions::SetAdditive(engine::Object& object, bool visible) {
    if (IsSkeletal(object)) SetUpdater<AdditiveUpdateSet>(object, visible, ADDTIVE_COLOR_TUTORIAL);
    SetAdditiveColor(object, visible ? ADDTIVE_COLOR_TUTORIAL : engine::Color::Black());
    // There is no switch for the children: the whole subtree is set, and each skeletal object in
    // it gets or loses its own updater.
    for (engine::Object* child : object.Children()) SetAdditive(*child, visible);
}

void SceneObjectExtentions::DestroyNonSharedMaterial(engine::Object& object, bool recursive) {
    // Goes to OwnMaterial, the class that also supplies the material SetMaterialValue writes to
    // for a graphic.
    OwnMaterial::DestroyCopies(object, recursive);
}
