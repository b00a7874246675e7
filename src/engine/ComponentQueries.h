#pragma once
// Components found by type or by registered type name, in the whole scene or below an object, of
// active objects only or of inactive ones too. Each call walks the tree: not for per-frame use.

#include "engine/Object.h"
#include "engine/Runtime.h"

#include <string_view>
#include <vector>

namespace engine {

/// Components of T on the object and its descendants, depth first in child order.
template <typename T>
std::vector<T*> FindComponents(const Object& below, bool includeInactive = false) {
    return below.GetComponentsInChildren<T>(includeInactive);
}

/// Components of T in the whole scene, the roots taken in order.
template <typename T>
std::vector<T*> FindComponents(const Runtime& runtime, bool includeInactive = false) {
    std::vector<T*> found;
    for (Object* root : runtime.Roots())
        for (T* component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
    return found;
}

/// Components whose type is registered under typeName, on the object and its descendants.
std::vector<Component*> FindComponentsNamed(const Object& below, std::string_view typeName,
                                            bool includeInactive = false);
/// Components whose type is registered under typeName, in the whole scene.
std::vector<Component*> FindComponentsNamed(const Runtime& runtime, std::string_view typeName,
                                            bool includeInactive = false);

}  // namespace engine
