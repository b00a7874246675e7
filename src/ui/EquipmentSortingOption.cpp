/*
 * Builds the default option, with all three optional lists present and the order left at its
 * initialiser.
 */
#include "ui/EquipmentSortingOption.h"

EquipmentSortingOption EquipmentSortingOption::Defaults() {
    EquipmentSortingOption option;
    option.ExclusionRarity = {{Rarity::R, Rarity::SR, Rarity::UR, Rarity::LE}};
    option.ExclusionAttackTypes = {{AttackType::Attack, AttackType::Defense, AttackType::Magic, AttackType::Balance}};
    // Creates the empty list first, as the loop appends through the optional.
    option.ExclusionEquipmentCategories.emplace();
    for (int32_t code = 1; code <= 10; ++code)
        option.ExclusionEquipmentCategories->push_back(static_cast<EquipmentCategory>(code));
    return option;
}
