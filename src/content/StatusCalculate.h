#pragma once
// Growth formulas that turn stored unit data into numbers outside the battle: the experience curve, a
// stat at a level, the rates of the force rating and the same-attack-type bonus of equipment. The
// formulas over the saved records sit with those records (PossessionStatusCalculate).

#include "content/AttackType.h"
#include "content/Rarity.h"

#include <cstdint>
#include <vector>

class StatusCalculate {
public:
    /// The level that scales the experience curve.
    static constexpr int32_t LEVEL_CORRECTION_LEVEL = 70;
    /// Percent of an equipment's stats counted when its attack type is the character's.
    static constexpr int32_t SAME_ATTACK_TYPE_RATE = 110;

    /// (max * (level - 1) + (maxLevel - level) * min) / (maxLevel - 1), truncated toward zero, formed in
    /// 64 bits and saturated to the int range; levels outside 1 to maxLevel follow the same line. A max
    /// level below 2 has no line: it gives max.
    static int32_t GetIntValueAtLevel(int32_t min, int32_t max, int32_t level, int32_t maxLevel);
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

    /// Percent: R 110, SR 115, UR 120, LE 125, any other value 110.
    static int32_t RarityRate(Rarity rarity);
    /// Levels 0 and 1 give 0, level 10 gives 10, any other level gives level - 1.
    static int32_t SkillRate(int32_t skillLevel);
    /// Awakening counts 1, 2, 3 give 5, 10, 15; any other count 0.
    static int32_t AwakeRate(int32_t awakeningCount);
    /// 100 for an awakening count of 0; "AWAKE_CHARA_BASE_RATE_1" as an integer for 1 (std::out_of_range
    /// when the constant is missing); 0 for any other count.
    static int32_t CharaAwakeningRare(int32_t awakeningCount);

    /// An equipment's stat as worn: stat * SAME_ATTACK_TYPE_RATE / 100 (in 64 bits, saturated) when the
    /// two attack types are equal, else the stat unchanged.
    static int32_t StatAtAttackType(int32_t stat, AttackType charaAttackType, AttackType equipmentAttackType);
};
