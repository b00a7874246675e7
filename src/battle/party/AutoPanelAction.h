#pragma once
// The automatic panel driver the battle view attaches to its own object.

#include "engine/Component.h"

class AutoPanelAction final : public engine::Component {};
