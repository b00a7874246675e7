/*
 * Computes growth values and rates in static functions that keep no state. The experience list is
 * built from GetRequireExp, which in turn scales GetRequireExpBase, so a change to the curve
 * reaches all three. CharaAwakeningRare is the one function here that reads a master constant.
 */
#include "content/StatusCalculate.h"

#include "content/MasterGameConstant.h"
#include "state/SaturatedInt.h"

#include <cmath>

namespace {

constexpr int32_t TripledFromLevel = 76;

}  // namespace

int32_t StatusCalculate::GetIntValueAtLevel(int32_t min, int32_t max, int32_t level, int32_t maxLevel) {
    if (maxLevel < 2) return max;
    // One operand of each product is widened first, so neither product is formed in 32 bits.
    // Example: min 100, max 500, level 10 of 50 gives (4500 + 4000) / 49 = 173.
    const int64_t sum = int64_t{max} * (int64_t{level} - 1) + (int64_t{maxLevel} - level) * min;
    return SaturatedInt::From(sum / (int64_t{maxLevel} - 1));
}

int32_t StatusCalculate::GetRequireExp(int32_t level, double baseExp) {
    // Rounding happens before the tripling: a base of 1501 at level 76 gives 4503.
    const int32_t exp = GetRequireExpBase(level, baseExp);
    // Downloaded constants can make the curve leave the int range; it saturates instead of overflowing.
    return level >= TripledFromLevel ? SaturatedInt::Truncated(exp * 3.0) : exp;
}

int32_t StatusCalculate::GetRequireExpBase(int32_t level, double baseExp) {
    // The cast avoids an integer division, which would give 0 below level 70. Level 35 gives x =
    // 0.5, and with baseExp 1000 the result is 461.
    const double x = level / static_cast<double>(LEVEL_CORRECTION_LEVEL);
    return SaturatedInt::Truncated(std::round((x * 0.37288 + x * x * 1.1) * baseExp));
}

std::vector<int32_t> StatusCalculate::GetRequireExpList(int32_t maxLevel, double baseExp) {
    std::vector<int32_t> list;
    const int32_t length = std::min(maxLevel, MaxRequireExpListLength);
    if (length <= 0) return list;
    list.reserve(static_cast<std::size_t>(length));
    // The index is the level, so the entry for maxLevel itself is not in the list.
    for (int32_t level = 0; level < length; ++level) list.push_back(GetRequireExp(level, baseExp));
    return list;
}

int32_t StatusCalculate::RarityRate(Rarity rarity) {
    switch (rarity) {
    case Rarity::SR: return 115;
    case Rarity::UR: return 120;
    case Rarity::LE: return 125;
    case Rarity::R: break;
    }
    return 110;
}

int32_t StatusCalculate::SkillRate(int32_t skillLevel) {
    // Without this case level 0 would give -1.
    if (skillLevel == 0 || skillLevel == 1) return 0;
    // The last step is 2 wide: level 9 gives 8, level 10 gives 10.
    if (skillLevel == 10) return 10;
    return skillLevel - 1;
}

int32_t StatusCalculate::AwakeRate(int32_t awakeningCount) {
    return awakeningCount >= 1 && awakeningCount <= 3 ? awakeningCount * 5 : 0;
}

int32_t StatusCalculate::CharaAwakeningRare(int32_t awakeningCount) {
    if (awakeningCount == 0) return 100;
    if (awakeningCount == 1) return MasterGameConstant::Get("AWAKE_CHARA_BASE_RATE_1").GetInt();
    return 0;
}

int32_t StatusCalculate::StatAtAttackType(int32_t stat, AttackType charaAttackType, AttackType equipmentAttackType) {
    if (charaAttackType != equipmentAttackType) return stat;
    // Multiplying before dividing loses only the final fraction: 95 gives 10450 / 100 = 104.
    return SaturatedInt::From(int64_t{stat} * SAME_ATTACK_TYPE_RATE / 100);
}
