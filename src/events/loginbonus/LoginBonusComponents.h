#pragma once
// Registers the login bonus sequence's and boards' view components under their type names.

namespace engine {
class ComponentRegistry;
}

void RegisterLoginBonusComponents(engine::ComponentRegistry& registry);
