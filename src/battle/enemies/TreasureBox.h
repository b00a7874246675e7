#pragma once
// A treasure box on the field, a child of the scene object "gimmick_middle".

#include "engine/Component.h"

class TreasureBox final : public engine::Component {};
