#pragma once
// The tutorial's component types by their class names.

namespace engine {
class ComponentRegistry;
}

void RegisterTutorialComponents(engine::ComponentRegistry& registry);
