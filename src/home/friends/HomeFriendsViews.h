#pragma once
// Registers the friend screens' views by the names their templates use.

namespace engine {
class ComponentRegistry;
}

void RegisterHomeFriendsViews(engine::ComponentRegistry& registry);
