#pragma once
// The children every battle character carries for its status: the buff and debuff marks around its
// "Body", which the buff display shows and hides, and the "damage" pop-up receiver.

#include "engine/Math.h"

namespace engine {
class Object;
}

/// "Buff" just before "Body" among the character's children and "Debuff" just after it, each holding
/// its repeating effect, both hidden; the buff effect's motion starts at that time.
void AddStatusMarks(engine::Object& character, float buffMotionSecTime);
/// "damage" with its pop-up receiver, numbers shown 10 right of and 30 above the hit offset.
void AddDamagePopUp(engine::Object& character, engine::Vector3 hitOffset);
