/*
 * Keeps two maps in step, one from name to factory and one from type to name, so components can be
 * created by name and named in turn.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Component.h"

namespace engine {

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    // The name is copied here because the next line moves it away. Adding a name again replaces
    // its factory.
    names_[type] = name;
    factories_[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto found = factories_.find(name);
    return found == factories_.end() ? nullptr : found->second();
}

bool ComponentRegistry::Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::string_view ComponentRegistry::NameOf(const Component& component) const {
    auto found = names_.find(typeid(component));
    return found == names_.end() ? std::string_view{} : std::string_view{found->second};
}

}  // namespace engine
