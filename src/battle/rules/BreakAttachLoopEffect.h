#pragma once
// A looping effect attached to a boss's skeleton when one of its parts breaks.

#include <string>

struct BreakAttachLoopEffect {
    /// A piece of the names of the slots the effect attaches to.
    std::string SlotNameInclude;
    std::string EffectName;
};
