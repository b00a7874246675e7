/*
 * Finds the popup's nodes by path once, so that later code can reach buttons by value and labels
 * by index. Small tables pair each enumeration value with a node name; helpers join the names to
 * their parent's path and look them up below the root. The constructor applies them to the common
 * part and to all three kinds, whichever kind is shown later.
 */
#include "ui/SortingOrderNodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace {

template <typename Value>
using Named = std::pair<Value, std::string_view>;

// Only values listed in these tables get a button. The ordered map keeps the table's sequence,
// which is also the order in which click handlers are added.
constexpr std::array RarityButtons{Named<Rarity>{Rarity::R, "Ref_button_rarity_R"},
                                   Named<Rarity>{Rarity::SR, "Ref_button_rarity_SR"},
                                   Named<Rarity>{Rarity::UR, "Ref_button_rarity_UR"},
                                   Named<Rarity>{Rarity::LE, "Ref_button_rarity_LE"}};
constexpr std::array TypeButtons{Named<AttackType>{AttackType::Attack, "Ref_button_attack"},
                                 Named<AttackType>{AttackType::Defense, "Ref_button_defense"},
                                 Named<AttackType>{AttackType::Magic, "Ref_button_magic"},
                                 Named<AttackType>{AttackType::Balance, "Ref_button_balance"}};
constexpr std::array RangeButtons{Named<AttackRange>{AttackRange::Short, "Ref_button_near"},
                                  Named<AttackRange>{AttackRange::Mid, "Ref_button_middle"},
                                  Named<AttackRange>{AttackRange::Long, "Ref_button_far"},
                                  Named<AttackRange>{AttackRange::All, "Ref_button_all"}};
constexpr std::array ElementButtons{Named<Attribute>{Attribute::Fire, "Ref_button_fire"},
                                    Named<Attribute>{Attribute::Water, "Ref_button_water"},
                                    Named<Attribute>{Attribute::Wind, "Ref_button_wind"},
                                    Named<Attribute>{Attribute::Earth, "Ref_button_earth"}};

// The position in this list is the sort order's number: SetSortingIndex uses the index directly,
// so 3 shows "Ref_Lv_asc". Descending comes before ascending in each pair. Moving an entry would
// make the label disagree with the order that is saved.
constexpr std::array<std::string_view, 12> CharacterLabels{
    "Ref_Rarity_desc", "Ref_Rarity_asc",  "Ref_Lv_desc",      "Ref_Lv_asc",      "Ref_Hp_desc",      "Ref_Hp_asc",
    "Ref_Attack_desc", "Ref_Attack_asc", "Ref_Defence_desc", "Ref_Defence_asc", "Ref_GetDate_desc", "Ref_GetDate_asc"};
// Numbers are counted per kind: 2 is "Ref_FormationLv_desc" here but "Ref_Lv_desc" for characters.
constexpr std::array<std::string_view, 6> ElementStoneLabels{"Ref_Rarity_desc",      "Ref_Rarity_asc",
                                                              "Ref_FormationLv_desc", "Ref_FormationLv_asc",
                                                              "Ref_GetDate_desc",     "Ref_GetDate_asc"};
// The skill level pair sits before the date pair, so 10 is "Ref_SkillLv_desc" here and
// "Ref_GetDate_desc" for characters.
constexpr std::array<std::string_view, 14> EquipmentLabels{
    "Ref_Rarity_desc",  "Ref_Rarity_asc",  "Ref_Lv_desc",      "Ref_Lv_asc",     "Ref_Hp_desc",
    "Ref_Hp_asc",       "Ref_Attack_desc", "Ref_Attack_asc",   "Ref_Defence_desc", "Ref_Defence_asc",
    "Ref_SkillLv_desc", "Ref_SkillLv_asc", "Ref_GetDate_desc", "Ref_GetDate_asc"};

// Joins two path parts with a slash: "Ref_Node_character" and "Ref_Node_type" give
// "Ref_Node_character/Ref_Node_type". Neither part should bring its own slash.
std::string Below(std::string_view parent, std::string_view name) {
    return std::string(parent) + "/" + std::string(name);
}

// A button that isn't found still gets its key, with an empty reference. Users of the map must
// therefore test the reference as well as the key, as Tint does.
template <typename Value, std::size_t N>
SortToggleButtons<Value> ButtonsBelow(const engine::Object& root, std::string_view parent,
                                      const std::array<Named<Value>, N>& names) {
    SortToggleButtons<Value> buttons;
    for (const auto& [value, name] : names)
        buttons[value] = FindNodeComponent<engine::Button>(root, Below(parent, name));
    return buttons;
}

// Category buttons are named by number, so the names are built instead of listed. Codes 1 to 10
// are cast to the enumeration, and a category beyond 10 would need this bound raised.
SortToggleButtons<EquipmentCategory> CategoryButtons(const engine::Object& root, std::string_view parent) {
    SortToggleButtons<EquipmentCategory> buttons;
    for (int32_t code = 1; code <= 10; ++code) {
        char name[16];
        // Two digits with a leading zero: 1 gives "Ref_button_01", 10 gives "Ref_button_10". That
        // is 13 characters and the terminator, which fits the 16 bytes.
        std::snprintf(name, sizeof name, "Ref_button_%02d", static_cast<int>(code));
        buttons[static_cast<EquipmentCategory>(code)] = FindNodeComponent<engine::Button>(root, Below(parent, name));
    }
    return buttons;
}

// A label that isn't found is still added as an empty reference. Skipping it would shift all later
// labels by one and break the match between index and sort order.
template <std::size_t N>
std::vector<engine::Ref<engine::Object>> Labels(const engine::Object& root, std::string_view pulldown,
                                                const std::array<std::string_view, N>& names) {
    std::vector<engine::Ref<engine::Object>> labels;
    for (std::string_view name : names) labels.emplace_back(root.Find(Below(pulldown, name)));
    return labels;
}

/// What every kind has: its top node, the pulldown with its labels, and the rarity toggles.
template <typename Nodes, std::size_t N>
void FindKindNodes(Nodes& nodes, const engine::Object& root, std::string_view top,
                   const std::array<std::string_view, N>& labels) {
    // The labels hang below the pulldown, so this path serves twice; for characters a full label
    // path is "Ref_Node_character/Ref_Node_sort_alignment/Ref_pulldown/Ref_Lv_desc".
    const std::string pulldown = Below(top, "Ref_Node_sort_alignment/Ref_pulldown");
    nodes.TopNode = root.Find(top);
    nodes.Pulldown = FindNodeComponent<engine::Button>(root, pulldown);
    // The three node structs share no base; the template works because they use the same member
    // names for these four parts. Renaming one in a single struct stops this from compiling.
    nodes.RarityType = ButtonsBelow(root, Below(top, "Ref_Node_rarity"), RarityButtons);
    nodes.SortingOrderText = Labels(root, pulldown, labels);
}

}  // namespace

// All kinds are searched here, though the popup shows one, because ShowKind needs the top nodes of
// the others to hide them.
SortingOrderNodeGroup::SortingOrderNodeGroup(const engine::Object& root)
    : FavoritesSelectionEquipment(root.Find("Ref_Node_FavoritesSelection_equipment")) {
    Common.TopNode = root.Find("Ref_Node_common");
    Common.CloseButton = FindNodeComponent<engine::Button>(root, "Ref_Node_common/Ref_button_close");
    Common.AllOffButton = FindNodeComponent<engine::Button>(root, "Ref_Node_common/Ref_button_all_off");
    Common.AllOnButton = FindNodeComponent<engine::Button>(root, "Ref_Node_common/Ref_button_all_on");
    Common.DecideButton = FindNodeComponent<engine::Button>(root, "Ref_Node_common/Ref_button_decide");

    constexpr std::string_view character = "Ref_Node_character";
    FindKindNodes(Character, root, character, CharacterLabels);
    Character.Type = ButtonsBelow(root, Below(character, "Ref_Node_type"), TypeButtons);
    Character.Range = ButtonsBelow(root, Below(character, "Ref_Node_range"), RangeButtons);
    Character.FourElements = ButtonsBelow(root, Below(character, "Ref_Node_attribute"), ElementButtons);

    // Element stones have only rarity, set by the shared helper, and attribute, so no type or
    // range is looked up.
    constexpr std::string_view stone = "Ref_Node_elementStone";
    FindKindNodes(ElementStone, root, stone, ElementStoneLabels);
    ElementStone.FourElements = ButtonsBelow(root, Below(stone, "Ref_Node_attribute"), ElementButtons);

    constexpr std::string_view equipment = "Ref_Node_equipment";
    FindKindNodes(Equipment, root, equipment, EquipmentLabels);
    Equipment.Type = ButtonsBelow(root, Below(equipment, "Ref_Node_type"), TypeButtons);
    // Categories use the numbered lookup, while the type toggles above share their table with
    // characters.
    Equipment.Category = CategoryButtons(root, Below(equipment, "Ref_Node_category"));
}
