/*
 * Decides one condition with a switch that ends in true, so a condition without a case of its own
 * never blocks an effect.
 */
#include "state/session/BattleSpecialCondition.h"

#include "state/SaturatedInt.h"
#include "state/session/TemporaryBattleCharacter.h"

bool BattleSpecialCondition::CheckSpetialCondition(SpecialCondition condition, float value,
                                                   const TemporaryBattleStatusBase& target) {
    switch (condition) {
    case SpecialCondition::ElementStone: {
        const auto* member = dynamic_cast<const TemporaryBattleCharacter*>(&target);
        if (!member || !member->IsEquippingElementStone()) return true;
        return member->m_MasterElementStoneId == SaturatedInt::Truncated(value);
    }
    case SpecialCondition::TargetAttribute:
        // Adding 0.5 before the cut rounds a non-negative value to the nearest number: 2.9999
        // gives 3, not 2.
        return static_cast<int32_t>(target.BaseAttribute()) == SaturatedInt::Truncated(value + 0.5f);
    case SpecialCondition::None: break;
    }
    return true;
}
