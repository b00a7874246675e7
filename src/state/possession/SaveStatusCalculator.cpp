/*
 * Passes level interpolation on to StatusCalculate and fills a piece's status fields from its own
 * getters.
 */
#include "state/possession/SaveStatusCalculator.h"

#include "content/StatusCalculate.h"
#include "state/SaveEquipment.h"

int32_t SaveStatusCalculator::GetLinerValue(int32_t Lv, int32_t maxLv, int32_t min, int32_t max) {
    // The argument order differs: the callee takes the bounds before the levels.
    return StatusCalculate::GetIntValueAtLevel(min, max, Lv, maxLv);
}

void SaveStatusCalculator::SetupEquipLvStatus(SaveEquipment& equipment) {
    equipment.hp = equipment.GetNotCombineHp();
    equipment.attack = equipment.GetNotCombineAttack();
    equipment.defense = equipment.GetNotCombineDefense();
}
