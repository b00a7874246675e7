#pragma once
// The component names of the event top's templates.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterEventsTopViews(engine::ComponentRegistry& registry);
