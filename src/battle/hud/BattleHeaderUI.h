#pragma once
// The battle's header HUD piece.

#include "engine/Component.h"

class BattleHeaderUI final : public engine::Component {
public:
    /// The header stands at its normal place.
    bool IsDefaultPos() const { return true; }
    /// Redraws the members' face icons; none are drawn yet.
    void UpdateFaceIcons() {}
};
