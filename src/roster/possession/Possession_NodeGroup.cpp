/*
 * Builds the node paths of each category from its name and stores what is found there in maps that
 * the input listener later walks. One pass over the name table fills the category maps, then the
 * item tabs are added by fixed paths. The maps keep insertion order, so the table's order is also
 * the order of iteration.
 */
#include "roster/possession/Possession_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

#include <string>
#include <utility>

namespace {

using Category = PossessionCategory;

constexpr std::pair<Category, const char*> CategoryNames[] = {
    {Category::Item, "Item"},
    {Category::Character, "Character"},
    {Category::ElementStone, "ElementStone"},
    {Category::Equipment, "Equipment"},
    {Category::SellEquipment, "SellEquipment"},
};

}  // namespace

Possession_NodeGroup::Possession_NodeGroup(const engine::Object& root) {
    for (const auto& [category, name] : CategoryNames) {
        // For Character the two prefixes are Ref_Tabs/Ref_Character and Ref_CharacterView; the
        // suffixes below are appended to them.
        const std::string tab = std::string("Ref_Tabs/Ref_") + name;
        const std::string view = std::string("Ref_") + name + "View";
        OnButtonCategory[category] = root.Find(tab + "_On");
        OffButtonCategory[category] = FindNodeComponent<engine::Button>(root, tab + "_Off");
        CategoryView[category] = root.Find(view);
        CategoryPagePosition[category] = root.Find(view + "/Ref_PagePosition");
        // Item and ElementStone get no key here, so a loop over the map does not meet them,
        // whereas a key with a null node would still be visited.
        if (category == Category::Character || category == Category::Equipment || category == Category::SellEquipment)
            SwitchFormButton[category] = FindNodeComponent<engine::Button>(root, view + "/Ref_FormButton");
        if (category != Category::Item) {
            SortingButton[category] = FindNodeComponent<engine::Button>(root, view + "/Ref_SortButton");
            SortingButtonNow[category] = FindNodeComponent<engine::Button>(root, view + "/Ref_SortButtonNow");
        }
        if (category == Category::Equipment || category == Category::SellEquipment)
            EquipmentPossessionCountText[category] = root.Find(view + "/Ref_CountText");
    }
    // These nodes lie inside the Item view and are keyed by tab type instead of category, so they
    // are filled once, outside the loop.
    ItemTabInactive[PossessionItemTabType::Item] = FindNodeComponent<engine::Button>(root, "Ref_ItemView/Ref_ItemTab_Off");
    ItemTabInactive[PossessionItemTabType::Material] = FindNodeComponent<engine::Button>(root, "Ref_ItemView/Ref_MaterialTab_Off");
    ItemTabActive[PossessionItemTabType::Item] = root.Find("Ref_ItemView/Ref_ItemTab_On");
    ItemTabActive[PossessionItemTabType::Material] = root.Find("Ref_ItemView/Ref_MaterialTab_On");
}
