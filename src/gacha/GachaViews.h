#pragma once
// Registers the gacha scene's views and controls by the names its templates use.

namespace engine {
class ComponentRegistry;
}

void RegisterGachaViews(engine::ComponentRegistry& registry);
