/*
 * Finds components by registered type name, below one object or across all roots. Both searches
 * run through one helper that appends to a shared result, so matches come root by root.
 */
#include "engine/ComponentQueries.h"

#include "engine/ComponentRegistry.h"

namespace engine {

namespace {

void CollectNamed(const Object& below, const ComponentRegistry& registry, std::string_view typeName,
                  bool includeInactive, std::vector<Component*>& found) {
    // Unregistered types have the empty name: they are never found by name.
    if (typeName.empty()) return;
    // The name is that of the component's exact type, so searching for a base type's name does not
    // return components of derived types. Every component is gathered first and then filtered,
    // whatever the number of matches.
    for (Component* component : below.GetComponentsInChildren<Component>(includeInactive))
        if (registry.NameOf(*component) == typeName) found.push_back(component);
}

}  // namespace

std::vector<Component*> FindComponentsNamed(const Object& below, std::string_view typeName, bool includeInactive) {
    std::vector<Component*> found;
    CollectNamed(below, below.GetRuntime().Registry(), typeName, includeInactive, found);
    return found;
}

std::vector<Component*> FindComponentsNamed(const Runtime& runtime, std::string_view typeName, bool includeInactive) {
    std::vector<Component*> found;
    const ComponentRegistry& registry = runtime.Registry();
    for (Object* root : runtime.Roots()) CollectNamed(*root, registry, typeName, includeInactive, found);
    return found;
}

}  // namespace engine
