/*
 * Plays one effect script on the targets; TargetList must be filled before TvStart starts the
 * routine.
 */
#include "battle/flow/ShockAttack.h"

#include "battle/flow/FollowUpScript.h"

void ShockAttack::TvStart() { StartRootEnumerator(AddAttack(), "add attack"); }

engine::Routine ShockAttack::AddAttack() {
    co_await StartChildEnumerator(PlayFollowUpScript(*this, ScriptName, SectionTag, TargetList, std::nullopt),
                                  "add attack");
}
