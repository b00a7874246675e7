#pragma once
// The view and component types of the main menu's and the home screen's templates, registered under
// their template names.

namespace engine {
class ComponentRegistry;
}

void RegisterHomeViews(engine::ComponentRegistry& registry);
