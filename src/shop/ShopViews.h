#pragma once
// The view types of the shop's templates, registered under their template names.

namespace engine {
class ComponentRegistry;
}

void RegisterShopViews(engine::ComponentRegistry& registry);
