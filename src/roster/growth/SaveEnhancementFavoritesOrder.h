#pragma once
// The favourites setting of each enhancement flow, kept in PlayerCaches, and the candidates it makes of
// the owned equipment for the material grid's automatic selection.

#include "engine/Result.h"
#include "roster/growth/EnhancementFavoritesSortingOption.h"
#include "state/SaveData.h"
#include "state/session/EnhancementTopItem.h"

#include <string>
#include <string_view>

/// SaveData's EnhancementFavoriteOrder: the mirror lies below the sorts, so the one instance lives here
/// and is reached through Instance(). It holds nothing; main thread only.
class SaveEnhancementFavoritesOrder {
public:
    static SaveEnhancementFavoritesOrder& Instance();

    /// The owned equipment in the order of the flow's material grid, narrowed by the flow's setting.
    SaveData::List<SaveEquipment> GetEquipmentList(EnhancementTopItem item) const;
    /// The stored setting. Nothing stored, or a text that is not such a record (logged), reads as the
    /// defaults, which are then stored in its place. Values outside their enumeration are dropped.
    EnhancementFavoritesSortingOption ReadOption(EnhancementTopItem item) const;
    /// Stores the setting under the flow's key and saves the store file at once.
    void WriteOption(const EnhancementFavoritesSortingOption& option, EnhancementTopItem item) const;
    /// The pieces of list that pass every filter of option, in their order. TypeMatch compares with the
    /// base of the character or equipment flow (no base: nothing matches) and admits all in other flows.
    /// A piece whose master row is missing passes no filter.
    SaveData::List<SaveEquipment> Sort(const SaveData::List<SaveEquipment>& list,
                                       const EnhancementFavoritesSortingOption& option, EnhancementTopItem item) const;

    /// "EnhancementFavoritesCharacter", "EnhancementFavoritesElementStone", "EnhancementFavoritesEquipment"
    /// for the three enhancement flows; the empty text otherwise.
    static std::string GetSaveKey(EnhancementTopItem item);

    /// One compact JSON object: both lists as arrays of their numbers, a missing list as null.
    static std::string WriteJson(const EnhancementFavoritesSortingOption& option);
    /// Fails on text that is not such an object or a list element that is not a whole 32-bit number;
    /// numbers outside the enumerations are dropped, keys the record lacks ignored.
    static engine::Result<EnhancementFavoritesSortingOption> ReadJson(std::string_view text);
};
