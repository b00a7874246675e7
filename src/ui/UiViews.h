#pragma once
// Registers the widgets' views and controls under their type names, so that view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// SortingOrder, SortingDrumroll and SortingDrumrollControl; called once at start-up.
void RegisterUiViews(engine::ComponentRegistry& registry);
