#pragma once
// Registers the banner carousels' component types under the names their templates use.

namespace engine {
class ComponentRegistry;
}

/// Once at start-up, from the client's assembly.
void RegisterBannerViews(engine::ComponentRegistry& registry);
