#pragma once
// What the developer scenes' views read at their start from other bundles (the debug menu's font), for
// the scene manager to load behind its overlay.

#include "engine/Routine.h"
#include "shell/scenes/SceneList.h"

#include <optional>

/// Ends once the font is decoded; none for a scene whose view needs nothing more.
std::optional<engine::Routine> DebugViewPreload(SceneList::Scene scene);
