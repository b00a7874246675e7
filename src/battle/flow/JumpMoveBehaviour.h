#pragma once
// A jump of its object along an arc to a world position; it removes itself when it lands, then calls
// back.

#include "battle/flow/JumpArcMover.h"
#include "script/BattleFieldPort.h"

class JumpMoveBehaviour final : public JumpArcMover {
public:
    /// Speeds in units a second.
    static constexpr float JumpDefaultSpeed = BattleFieldPort::JumpDefaultSpeed;
    static constexpr float PcPanelToEnemySpeed = BattleFieldPort::PcPanelToEnemySpeed;
    static constexpr float PcEnemyToPanelSpeed = 2000;
    static constexpr float PcPanelToPanelSpeed = 3000;

    JumpMoveBehaviour() : JumpArcMover(false) {}
};
