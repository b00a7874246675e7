#pragma once
// The engine's serialisable components, registered under the names templates use.

namespace engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
