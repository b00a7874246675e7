#pragma once
// The possession scene's nodes, found once by their paths below its root: the category tabs, the
// list views with their page positions, the item tabs, the form and sort buttons and the count texts.

#include "engine/Ref.h"
#include "state/session/PossessionCategory.h"
#include "roster/possession/PossessionItemTabType.h"

#include <tsl/ordered_map.h>

namespace engine {
class Button;
class Object;
}  // namespace engine

struct Possession_NodeGroup {
    template <typename Key, typename Node>
    using Map = tsl::ordered_map<Key, engine::Ref<Node>>;

    Possession_NodeGroup() = default;
    explicit Possession_NodeGroup(const engine::Object& root);

    Map<PossessionCategory, engine::Object> OnButtonCategory;      ///< "Ref_Tabs/Ref_<category>_On"
    Map<PossessionCategory, engine::Button> OffButtonCategory;     ///< "Ref_Tabs/Ref_<category>_Off"
    Map<PossessionCategory, engine::Object> CategoryView;          ///< "Ref_<category>View"
    Map<PossessionCategory, engine::Object> CategoryPagePosition;  ///< "Ref_<category>View/Ref_PagePosition"
    Map<PossessionItemTabType, engine::Button> ItemTabInactive;    ///< "Ref_ItemView/Ref_<tab>Tab_Off"
    Map<PossessionItemTabType, engine::Object> ItemTabActive;      ///< "Ref_ItemView/Ref_<tab>Tab_On"
    Map<PossessionCategory, engine::Button> SwitchFormButton;      ///< "Ref_<category>View/Ref_FormButton"
    Map<PossessionCategory, engine::Button> SortingButton;         ///< "Ref_<category>View/Ref_SortButton"
    Map<PossessionCategory, engine::Button> SortingButtonNow;      ///< "Ref_<category>View/Ref_SortButtonNow"
    Map<PossessionCategory, engine::Object> EquipmentPossessionCountText;  ///< "Ref_<category>View/Ref_CountText"
};
