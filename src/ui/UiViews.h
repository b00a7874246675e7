#pragma once
// Registers the widgets' views, controls and self-managing components under their type names, so that
// view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// The sort popup, its drumroll picker and control, the thumbnails and cards, the small view components
/// templates carry (StateAnimationBehaviour, NextIcom, ParticleEndDestroy), the letterbox and scale
/// keepers, the post effects and the procedural meshes; called once at start-up.
void RegisterUiViews(engine::ComponentRegistry& registry);
