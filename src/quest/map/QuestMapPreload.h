#pragma once
// What the quest map's first frames read from other bundles: the motion sheets of the party
// leader's map figure and of the network indicator's waiting animation, the indicator's and the
// badges' templates and what the header's event banner strip shows, for the scene manager to decode
// behind its overlay.

#include "engine/Routine.h"

/// Ends once the sheets and the template are decoded (worker threads, one step per frame); a bundle
/// that fails to load is logged and left out.
engine::Routine QuestMapPreload();
