#pragma once
// Registers the widgets' views, controls and self-managing components under their type names, so that
// view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// The sort popup, its drumroll picker and control, the thumbnails and cards, and the small view
/// components templates carry (StateAnimationBehaviour, NextIcom, ParticleEndDestroy); called once at
/// start-up.
void RegisterUiViews(engine::ComponentRegistry& registry);
