#include "state/possession/SaveStatusCalculator.h"

#include "state/SaveEquipment.h"

int32_t SaveStatusCalculator::GetLinerValue(int32_t Lv, int32_t maxLv, int32_t min, int32_t max) {
    if (maxLv < 2) return max;
    const int64_t sum = static_cast<int64_t>(maxLv - Lv) * min + static_cast<int64_t>(max) * (Lv - 1);
    return static_cast<int32_t>(sum / (maxLv - 1));
}

void SaveStatusCalculator::SetupEquipLvStatus(SaveEquipment& equipment) {
    equipment.hp = equipment.GetNotCombineHp();
    equipment.attack = equipment.GetNotCombineAttack();
    equipment.defense = equipment.GetNotCombineDefense();
}
