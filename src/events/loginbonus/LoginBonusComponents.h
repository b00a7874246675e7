#pragma once
// Registers the login bonus sequence's and boards' view components under their type names, and the
// boards' answer to the action-script player's question.

namespace engine {
class ComponentRegistry;
}

/// Once at start-up, from the client's assembly.
void RegisterLoginBonusComponents(engine::ComponentRegistry& registry);
/// Takes the seams back to their defaults.
void UnregisterLoginBonusSeams();
