#pragma once
// The right-hand part of the battle's header HUD.

#include "engine/Component.h"

class BattleHeaderRightUI final : public engine::Component {};
