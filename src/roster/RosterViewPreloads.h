#pragma once
// What the roster's scene views show at their start from other bundles (the standing characters of the
// growth and alchemy tops, the thumbnail cards of the party with its members' pictures and of the base
// and material selections, the material selection's card of its base with its picture), for the scene
// manager to load behind its overlay.

#include "engine/Routine.h"
#include "shell/scenes/SceneList.h"

#include <optional>

/// Ends once the pictures and templates are decoded; none for a scene whose view needs nothing more.
std::optional<engine::Routine> RosterViewPreload(SceneList::Scene scene);
