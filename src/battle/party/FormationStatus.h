#pragma once
// Counts the formation buffs of the battle record down, starts a member's formation cool time when the
// last of its buffs has run out, and counts the cool times down. Stands still while buffs may not run
// and while the pause manager has it disabled; the cool times also stand still once the battle failed.

#include "engine/Component.h"

class FormationStatus final : public engine::Component {
public:
    /// One frame's count-down.
    void UpdateTime();

protected:
    void Update() override;
};
