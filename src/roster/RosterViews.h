#pragma once
// Registers the roster screens' views under their template names and their answers to the seams of
// the libraries below: the detail popups, the quest entry form's party editor, the
// sorted lists the sort popup rebuilds, the shop screen's storage expansion, the character growth
// views of the quest results, the quest map and the script player's voice word, and the exchange's
// answer to an offer out of its period.

namespace engine {
class ComponentRegistry;
}

/// Once at start-up, from the client's assembly.
void RegisterRosterViews(engine::ComponentRegistry& registry);
/// Takes the seams back to their defaults.
void UnregisterRosterSeams();
