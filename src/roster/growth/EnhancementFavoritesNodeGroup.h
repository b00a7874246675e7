#pragma once
// The nodes of the favourites popup, found once by their paths below the root of the sort popup's
// template, whose sort parts it hides.

#include "content/Rarity.h"
#include "engine/Ref.h"
#include "roster/growth/EnhancementFavoritesSortingOption.h"

#include <tsl/ordered_map.h>

namespace engine {
class Button;
class Object;
}  // namespace engine

struct EnhancementFavoritesNodeGroup {
    struct CommonNodes {
        engine::Ref<engine::Button> Close;   ///< "Ref_Node_common/Ref_button_close"
        engine::Ref<engine::Button> Set;     ///< "Ref_Node_FavoritesSelection_equipment/Ref_Node_Button/Ref_button_set"
        engine::Ref<engine::Button> Reset;   ///< "Ref_Node_FavoritesSelection_equipment/Ref_Node_Button/Ref_button_reset"
        engine::Ref<engine::Object> On;      ///< "Ref_Node_common/Ref_button_all_on"
        engine::Ref<engine::Object> Off;     ///< "Ref_Node_common/Ref_button_all_off"
        engine::Ref<engine::Object> Decide;  ///< "Ref_Node_common/Ref_button_decide"
    };

    EnhancementFavoritesNodeGroup() = default;
    /// Missing nodes stay empty.
    explicit EnhancementFavoritesNodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> FavoritesSelection;  ///< "Ref_Node_FavoritesSelection_equipment"
    CommonNodes Common;
    /// Below "Ref_Node_FavoritesSelection_equipment/Ref_Node_rarity", R to LE.
    tsl::ordered_map<Rarity, engine::Ref<engine::Button>> RarityType;
    /// Below "Ref_Node_FavoritesSelection_equipment/Ref_Node_other", LevelOne to TypeMatch.
    tsl::ordered_map<EnhancementFavoritesOtherOrder, engine::Ref<engine::Button>> Other;
    /// The sort popup's own parts: "Ref_Node_character", "Ref_Node_elementStone", "Ref_Node_equipment".
    engine::Ref<engine::Object> Character;
    engine::Ref<engine::Object> ElementStone;
    engine::Ref<engine::Object> Equipment;
};
