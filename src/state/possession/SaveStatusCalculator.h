#pragma once
// Level interpolation of the possession records' status.

#include <cstdint>

class SaveEquipment;

class SaveStatusCalculator {
public:
    /// StatusCalculate::GetIntValueAtLevel: the straight line from min at level 1 to max at maxLv; a cap
    /// below 2 gives max.
    static int32_t GetLinerValue(int32_t Lv, int32_t maxLv, int32_t min, int32_t max);
    /// The piece's hp, attack and defense at its level, without the combine bonus.
    static void SetupEquipLvStatus(SaveEquipment& equipment);
};
