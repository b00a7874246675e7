#pragma once
// Registers the developer tools' components and the developer scenes' views by the names their
// templates use. Nothing in a normal run makes them.

namespace engine {
class ComponentRegistry;
}

void RegisterDebugComponents(engine::ComponentRegistry& registry);
