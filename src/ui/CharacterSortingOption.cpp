#include "ui/CharacterSortingOption.h"

CharacterSortingOption CharacterSortingOption::Defaults() {
    CharacterSortingOption option;
    option.ExclusionRarity = {{Rarity::R, Rarity::SR, Rarity::UR, Rarity::LE}};
    option.ExclusionAttackTypes = {{AttackType::Attack, AttackType::Defense, AttackType::Magic, AttackType::Balance}};
    option.ExclusionAttackRanges = {{AttackRange::Short, AttackRange::Mid, AttackRange::Long, AttackRange::All}};
    // The popup lists the attributes in this order, so that a record saved with all on equals this one.
    option.ExclusionAttributes = {{Attribute::Fire, Attribute::Water, Attribute::Wind, Attribute::Earth}};
    return option;
}
