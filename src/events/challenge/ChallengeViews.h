#pragma once
// The view types of the challenge templates, registered under their template names.

namespace engine {
class ComponentRegistry;
}

void RegisterChallengeViews(engine::ComponentRegistry& registry);
