/*
 * Builds the default option, with both optional lists present and the order left at its RarityDesc
 * initialiser.
 */
#include "ui/ElementStoneSortingOption.h"

ElementStoneSortingOption ElementStoneSortingOption::Defaults() {
    ElementStoneSortingOption option;
    option.ExclusionRarity = {{Rarity::R, Rarity::SR, Rarity::UR, Rarity::LE}};
    option.ExclusionAttributes = {{Attribute::Fire, Attribute::Water, Attribute::Wind, Attribute::Earth}};
    return option;
}
