#pragma once
// Registers the scenario engine's components under their type names, so that view templates can
// name them.

namespace engine {
class ComponentRegistry;
}

void RegisterScenarioComponents(engine::ComponentRegistry& registry);
