#pragma once
// Registers the shell's controls under their type names, so that view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// ButtonExtra, ScrollRectExtra and ScrollPositionFitter; called once at start-up.
void RegisterShellControls(engine::ComponentRegistry& registry);
