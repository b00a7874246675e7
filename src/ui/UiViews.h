#pragma once
// Registers the widgets' views and controls under their type names, so that view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// The sort popup, its drumroll picker and control, and the thumbnails and cards; called once at start-up.
void RegisterUiViews(engine::ComponentRegistry& registry);
