/*
 * Resolves the favourites popup's nodes below the root of the shared template. The close button
 * and the sort popup's parts sit directly under the root, while the toggles, Set and Reset are
 * reached through the selection node. The two tables pair each toggle value with its button's name
 * and fill the ordered maps in table order.
 */
#include "roster/growth/EnhancementFavoritesNodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

using Other = EnhancementFavoritesOtherOrder;

// Parent of the toggles and of Set and Reset. The popup shows this node for every flow, whatever
// the ending of its name says.
constexpr std::string_view Selection = "Ref_Node_FavoritesSelection_equipment";

constexpr std::pair<Rarity, std::string_view> RarityButtons[] = {{Rarity::R, "Ref_button_rarity_R"},
                                                                 {Rarity::SR, "Ref_button_rarity_SR"},
                                                                 {Rarity::UR, "Ref_button_rarity_UR"},
                                                                 {Rarity::LE, "Ref_button_rarity_LE"}};
// A value without a row here gets no button, so its flag could be read from the stored option but
// not clicked.
constexpr std::pair<Other, std::string_view> OtherButtons[] = {{Other::LevelOne, "Ref_button_other_lv1"},
                                                               {Other::ExpEnahancement, "Ref_button_other_expup"},
                                                               {Other::SkillUp, "Ref_button_other_skillup"},
                                                               {Other::Evolution, "Ref_button_other_evolution"},
                                                               {Other::TypeMatch, "Ref_button_other_typematch"}};

// For example, Ref_Node_other/Ref_button_other_lv1 becomes
// Ref_Node_FavoritesSelection_equipment/Ref_Node_other/Ref_button_other_lv1.
std::string InSelection(std::string_view path) { return std::string(Selection) + "/" + std::string(path); }

}  // namespace

EnhancementFavoritesNodeGroup::EnhancementFavoritesNodeGroup(const engine::Object& root)
    : FavoritesSelection(root.Find(Selection)),
      Character(root.Find("Ref_Node_character")),
      ElementStone(root.Find("Ref_Node_elementStone")),
      Equipment(root.Find("Ref_Node_equipment")) {
    Common.Close = FindNodeComponent<engine::Button>(root, "Ref_Node_common/Ref_button_close");
    Common.Set = FindNodeComponent<engine::Button>(root, InSelection("Ref_Node_Button/Ref_button_set"));
    Common.Reset = FindNodeComponent<engine::Button>(root, InSelection("Ref_Node_Button/Ref_button_reset"));
    Common.On = root.Find("Ref_Node_common/Ref_button_all_on");
    Common.Off = root.Find("Ref_Node_common/Ref_button_all_off");
    Common.Decide = root.Find("Ref_Node_common/Ref_button_decide");
    // The index operator adds the key even when the button is not found. Finding a key therefore
    // does not prove that there is a button, and users of the maps have to test the Ref as well.
    for (const auto& [rarity, name] : RarityButtons)
        RarityType[rarity] = FindNodeComponent<engine::Button>(root, InSelection("Ref_Node_rarity/" + std::string(name)));
    for (const auto& [other, name] : OtherButtons)
        Other[other] = FindNodeComponent<engine::Button>(root, InSelection("Ref_Node_other/" + std::string(name)));
}
