#pragma once
// The battle's view and component types, registered under their class names.

namespace engine {
class ComponentRegistry;
}

/// Called once from the client's start-up.
void RegisterBattleComponents(engine::ComponentRegistry& registry);
