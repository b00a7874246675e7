#pragma once
// Registers the widgets' views, controls and self-managing components under their type names, so that
// view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// The sort popup's views and controls, StateAnimationBehaviour, NextIcom and ParticleEndDestroy, the
/// letterbox and scale keepers, the post effects and the procedural meshes; called once at start-up.
void RegisterUiViews(engine::ComponentRegistry& registry);
