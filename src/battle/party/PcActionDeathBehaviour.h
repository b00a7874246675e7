#pragma once
// A party member's death routine: the member carries it while it is dying.

#include "engine/Component.h"

class PcActionDeathBehaviour final : public engine::Component {};
