#pragma once
// Registers the roster screens' views under their template names and their answers to the seams of
// the libraries below: the detail popups, the quest entry form's party editor, the
// sorted lists the sort popup rebuilds and the shop screen's storage expansion.

namespace engine {
class ComponentRegistry;
}

/// Once at start-up, from the client's assembly.
void RegisterRosterViews(engine::ComponentRegistry& registry);
/// Takes the seams back to their defaults.
void UnregisterRosterSeams();
