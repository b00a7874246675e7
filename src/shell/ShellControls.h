#pragma once
// Registers the shell's controls under their type names, so that view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// The extended button and scroll view, the pager, the circular button, the image viewer's zoom base and
/// the touch effects; called once at start-up.
void RegisterShellControls(engine::ComponentRegistry& registry);
