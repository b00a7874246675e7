#pragma once
// Registers the roster screens' views under their template names and their answers to the seams of
// the libraries below: the detail popups.

namespace engine {
class ComponentRegistry;
}

/// Once at start-up, from the client's assembly.
void RegisterRosterViews(engine::ComponentRegistry& registry);
/// Takes the seams back to their defaults.
void UnregisterRosterSeams();
