#pragma once
// The stored favourites setting of one enhancement flow: which rarities and which further conditions
// a material must have to be picked automatically. Despite their names both lists hold what is admitted.

#include "content/Rarity.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class EnhancementFavoritesOtherOrder : int32_t {
    LevelOne = 0,
    ExpEnahancement = 1,
    SkillUp = 2,
    Evolution = 3,
    TypeMatch = 4,
};

struct EnhancementFavoritesSortingOption {
    /// Empty or missing: every rarity.
    std::optional<std::vector<Rarity>> ExclusionRarity;
    /// Conditions a candidate meets all of; empty or missing: none.
    std::optional<std::vector<EnhancementFavoritesOtherOrder>> ExclusionOther;

    /// Level-1 pieces of rarity R only.
    static EnhancementFavoritesSortingOption Defaults();
    friend bool operator==(const EnhancementFavoritesSortingOption&, const EnhancementFavoritesSortingOption&) = default;
};
