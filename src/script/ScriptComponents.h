#pragma once
// Registers the action-script engine's components under their type names, so that view templates
// can name them.

namespace engine {
class ComponentRegistry;
}

void RegisterScriptComponents(engine::ComponentRegistry& registry);
