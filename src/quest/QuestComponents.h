#pragma once
// Registers the quest screens' components under their template names.

namespace engine {
class ComponentRegistry;
}

void RegisterQuestComponents(engine::ComponentRegistry& registry);
