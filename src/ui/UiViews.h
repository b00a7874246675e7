#pragma once
// Registers the widgets' views, controls and self-managing components under their type names, so that
// view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// SortingOrder, SortingDrumroll, SortingDrumrollControl, StateAnimationBehaviour, NextIcom and
/// ParticleEndDestroy; called once at start-up.
void RegisterUiViews(engine::ComponentRegistry& registry);
