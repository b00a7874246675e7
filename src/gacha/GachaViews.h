#pragma once
// Registers the gacha scene's views and controls by the names its templates use, and the gacha's
// character card as the reveal of a newly obtained character.

namespace engine {
class ComponentRegistry;
}

void RegisterGachaViews(engine::ComponentRegistry& registry);
