#pragma once
// The sequence after a successful enhancement: the scene's input taken away behind its cover while
// the enhancement script plays its effect, then, for a character, the skill growth views its new
// level opened, one at a time; input back at the end.

#include "engine/Ref.h"
#include "engine/Routine.h"

class EnhancementMaterialSelect;

/// Run as a step routine of the scene (StartEnumerator). Ends at once when the scene is gone.
engine::Routine EnhancementAnimationEnumerator(engine::Ref<EnhancementMaterialSelect> scene);
