#pragma once
// Marks a party member that enemy hits pass over for a while (a member just swapped in). The timer that
// removes it is not built yet.

#include "engine/Component.h"

class PcNoDamage final : public engine::Component {};
