#pragma once
// The sequence after a successful enhancement: the scene's input taken away behind its cover while
// the enhancement script plays its effect, then, for a character, the skill growth views its new
// level opened, one at a time; input back at the end.

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Object;
}
class EnhancementMaterialSelect;
class ViewBase;

/// The script and section that play the presentation on the scene's node.
inline constexpr const char* EnhancementAnimationScript = "EnhancementMenu";
inline constexpr const char* EnhancementAnimationSection = "OK";

/// Run as a step routine of the scene (StartEnumerator). For a character base it compares the copy
/// taken before the request (SaveData::BeforeEnhancemntCharacter) with the one held record of its
/// id; without the copy, or with the base not held exactly once, no skill view opens (logged). The
/// views open under the popup root through the registered SkillGrowthView. Input comes back also when
/// the routine is dropped before its end, and a script player that goes without ending counts as ended.
engine::Routine EnhancementAnimationEnumerator(engine::Ref<EnhancementMaterialSelect> scene);
/// The same over any view and its cover (either may be gone); the scene's routine is this one with
/// the scene's BlackBoard.
engine::Routine EnhancementSequence(engine::Ref<ViewBase> scene, engine::Ref<engine::Object> cover);
