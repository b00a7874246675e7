#pragma once
// Growth formulas that turn stored unit data into numbers outside the battle: the experience curve.

#include <cstdint>
#include <vector>

class StatusCalculate {
public:
    /// The level that scales the experience curve.
    static constexpr int32_t LEVEL_CORRECTION_LEVEL = 70;

    /// GetRequireExpBase, tripled from level 76 on.
    static int32_t GetRequireExp(int32_t level, double baseExp);
    /// (x * 0.37288 + x * x * 1.1) * baseExp with x = level / 70, rounded half away from zero.
    static int32_t GetRequireExpBase(int32_t level, double baseExp);
    /// The most entries a required-experience list holds. The level cap comes from a downloaded table;
    /// this is far above any cap the curve is made for (it is scaled at level 70), and keeps a corrupt
    /// cap from allocating gigabytes.
    static constexpr int32_t MaxRequireExpListLength = 10000;

    /// GetRequireExp of the levels 0 to maxLevel - 1, at most MaxRequireExpListLength of them; empty
    /// for a cap of 0 or below.
    static std::vector<int32_t> GetRequireExpList(int32_t maxLevel, double baseExp);
};
