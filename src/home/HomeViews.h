#pragma once
// The view and component types of the main menu's templates, registered under their template names.

namespace engine {
class ComponentRegistry;
}

void RegisterHomeViews(engine::ComponentRegistry& registry);
