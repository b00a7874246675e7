#pragma once
// Plays one animator state of an object to its end: the leave of the next icon and of the badges.

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace engine {
class Object;
}

/// Plays the state on the object's animator, waits until the animator is in it and then until its
/// normalised time reaches 1. Ends early once the object (or its animator) is gone.
engine::Routine PlayAnimatorStateToEnd(engine::Ref<engine::Object> target, std::string state);
