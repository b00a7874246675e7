#pragma once
// The status fields every combatant of a battle carries: hit points, stun, timed recovery, buffs.

#include "state/session/TemporaryBattleBuff.h"

#include <array>
#include <cstdint>
#include <vector>

struct TemporaryBattleStatusBase {
    int32_t hp = 0;
    int32_t Level = 0;
    bool isStun = false;
    float stunTime = 0;         // seconds still to run
    float disableStunTime = 0;  // seconds spent in the stun-protection window
    bool IsAutoRecover = false;
    float AutoRecoverActiveTime = 0;
    float AutoRecoverIntervalTime = 0;
    int32_t AutoRecoverRate = 0;  // percent of the maximum hit points per tick
    std::vector<TemporaryBattleBuff> buffList;
    std::vector<TemporaryBattleBuff> staticStoneBuffList;
    std::vector<TemporaryBattleBuff> staticEquipmentBuffList;
    /// Not kept in the backup.
    std::array<float, 3> canvasPosition{};
    /// Not kept in the backup.
    std::vector<int32_t> m_SingleSelectPanels;
};
