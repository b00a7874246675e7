#pragma once
// The nodes of the sort popup, found once by their paths below its root. Each toggle map has the keys
// of the matching SortFlags map.

#include "content/AttackRange.h"
#include "content/AttackType.h"
#include "content/EquipmentCategory.h"
#include "content/Rarity.h"
#include "engine/Ref.h"
#include "ui/extensions/Attribute.h"

#include <tsl/ordered_map.h>

#include <vector>

namespace engine {
class Button;
class Object;
}  // namespace engine

template <typename Value>
using SortToggleButtons = tsl::ordered_map<Value, engine::Ref<engine::Button>>;

struct SortingOrderNodeGroup {
    struct CommonNodes {
        engine::Ref<engine::Object> TopNode;       ///< "Ref_Node_common"
        engine::Ref<engine::Button> CloseButton;   ///< "Ref_button_close" below it
        engine::Ref<engine::Button> AllOffButton;  ///< "Ref_button_all_off"
        engine::Ref<engine::Button> AllOnButton;   ///< "Ref_button_all_on"
        engine::Ref<engine::Button> DecideButton;  ///< "Ref_button_decide"
    };
    /// Below "Ref_Node_character": the pulldown "Ref_Node_sort_alignment/Ref_pulldown" with one label
    /// per sort order below it, and the toggles below "Ref_Node_rarity", "Ref_Node_type",
    /// "Ref_Node_range" and "Ref_Node_attribute".
    struct CharacterNodes {
        engine::Ref<engine::Object> TopNode;
        engine::Ref<engine::Button> Pulldown;
        SortToggleButtons<Rarity> RarityType;
        SortToggleButtons<AttackType> Type;
        SortToggleButtons<AttackRange> Range;
        SortToggleButtons<Attribute> FourElements;
        std::vector<engine::Ref<engine::Object>> SortingOrderText;
    };
    /// Below "Ref_Node_elementStone", as for characters without type and range.
    struct ElementStoneNodes {
        engine::Ref<engine::Object> TopNode;
        engine::Ref<engine::Button> Pulldown;
        SortToggleButtons<Rarity> RarityType;
        SortToggleButtons<Attribute> FourElements;
        std::vector<engine::Ref<engine::Object>> SortingOrderText;
    };
    /// Below "Ref_Node_equipment", as for characters with categories ("Ref_Node_category") instead of
    /// range and attribute.
    struct EquipmentNodes {
        engine::Ref<engine::Object> TopNode;
        engine::Ref<engine::Button> Pulldown;
        SortToggleButtons<Rarity> RarityType;
        SortToggleButtons<AttackType> Type;
        SortToggleButtons<EquipmentCategory> Category;
        std::vector<engine::Ref<engine::Object>> SortingOrderText;
    };

    SortingOrderNodeGroup() = default;
    /// Missing nodes stay empty.
    explicit SortingOrderNodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> FavoritesSelectionEquipment;  ///< "Ref_Node_FavoritesSelection_equipment"
    CommonNodes Common;
    CharacterNodes Character;
    ElementStoneNodes ElementStone;
    EquipmentNodes Equipment;
};
