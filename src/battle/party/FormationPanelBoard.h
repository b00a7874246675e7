#pragma once
// The board of the three-by-three formation panels.

#include "engine/Component.h"

class FormationPanelBoard final : public engine::Component {};
