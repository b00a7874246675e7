/*
 * Resolves every node of the picker from its root by path and keeps the handles. A table maps each
 * column kind to a name part, from which the header and panel paths are composed; the parts that
 * differ between panels are then looked up one by one. The paths must match the prefab's node
 * names exactly, as a renamed node only shows up as an empty handle.
 */
#include "roster/party/PartyEdit_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

#include <string>
#include <utility>

namespace {

// The three equipment kinds carry the same name, so their map entries refer to the same nodes.
// Code that walks these maps meets the shared buttons three times.
constexpr std::pair<CharacterColumnType, const char*> PartyEditKinds[] = {
    {CharacterColumnType::Character, "Character"},     {CharacterColumnType::ElementStone, "ElementStone"},
    {CharacterColumnType::Equipment_1, "Equipment"},   {CharacterColumnType::Equipment_2, "Equipment"},
    {CharacterColumnType::Equipment_3, "Equipment"}};

// Side is the path of a column below the root: "Ref_Result_Character/Ref_Right" gives
// "Ref_Result_Character/Ref_Right/Ref_HP_Up" for the up arrow of HP. A left column has no arrows,
// so those handles stay empty.
PartyEditStatColumn StatColumnAt(const engine::Object& root, const std::string& side) {
    const auto stat = [&](const char* name) {
        const std::string base = side + "/Ref_" + name;
        return PartyEditStatNodes{root.Find(base + "_Text"), root.Find(base + "_Up"), root.Find(base + "_Down")};
    };
    return {stat("HP"), stat("ATK"), stat("DEF")};
}

PartyEdit_NodeGroup::ElementStoneSide StoneSideAt(const engine::Object& root, const std::string& side) {
    return {root.Find(side + "/Ref_Effect_Text"), root.Find(side + "/Ref_Lv_Text"), root.Find(side + "/Ref_Bless_Text")};
}

}  // namespace

PartyEdit_NodeGroup::PartyEdit_NodeGroup(const engine::Object& root)
    : FormSwitchButton(FindNodeComponent<engine::Button>(root, "Ref_Header/Ref_FormSwitchButton")),
      SortButton(FindNodeComponent<engine::Button>(root, "Ref_Header/Ref_SortButton")),
      SortButtonFilter(FindNodeComponent<engine::Button>(root, "Ref_Header/Ref_SortButton_Filter")),
      CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Header/Ref_CloseButton")),
      ScrollViewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {
    for (const auto& [type, kind] : PartyEditKinds) {
        // For Equipment_2 this is "Ref_Result_Equipment", and its Reset button is found at
        // "Ref_Result_Equipment/Ref_ResetButton".
        const std::string panel = std::string("Ref_Result_") + kind;
        TitleText[type] = root.Find(std::string("Ref_Header/Ref_Title_") + kind);
        ExplanationText[type] = root.Find(std::string("Ref_Header/Ref_Explanation_") + kind);
        ResultTop[type] = root.Find(panel);
        ResetButton[type] = FindNodeComponent<engine::Button>(root, panel + "/Ref_ResetButton");
        DecideButton[type] = FindNodeComponent<engine::Button>(root, panel + "/Ref_DecideButton");
    }
    const std::string character = "Ref_Result_Character/";
    CharacterNode = {root.Find(character + "Ref_Current"), root.Find(character + "Ref_Change"),
                     StatColumnAt(root, character + "Ref_Left"), StatColumnAt(root, character + "Ref_Right")};
    const std::string stone = "Ref_Result_ElementStone/";
    ElmentStoneNode = {root.Find(stone + "Ref_Current"), root.Find(stone + "Ref_Change"),
                       StoneSideAt(root, stone + "Ref_Before"), StoneSideAt(root, stone + "Ref_After")};
    const std::string equipment = "Ref_Result_Equipment/";
    EquipmentNode.OriginalPosition = root.Find(equipment + "Ref_Current");
    EquipmentNode.ChangePosition = root.Find(equipment + "Ref_Change");
    EquipmentNode.CharacterPosition = root.Find(equipment + "Ref_Character");
    EquipmentNode.Left = StatColumnAt(root, equipment + "Ref_Left");
    EquipmentNode.Right = StatColumnAt(root, equipment + "Ref_Right");
    // Unlike the panel, each slot has a button of its own: Equipment_2 maps to B and thus to
    // "Ref_Result_Equipment/Ref_Slot_B/Ref_Button_OFF".
    constexpr std::pair<CharacterColumnType, const char*> slots[] = {{CharacterColumnType::Equipment_1, "A"},
                                                                     {CharacterColumnType::Equipment_2, "B"},
                                                                     {CharacterColumnType::Equipment_3, "C"}};
    for (const auto& [type, letter] : slots)
        EquipmentNode.SelectButton[type] =
            FindNodeComponent<engine::Button>(root, equipment + "Ref_Slot_" + letter + "/Ref_Button_OFF");
}
