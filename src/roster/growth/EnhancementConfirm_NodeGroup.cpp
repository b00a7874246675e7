/*
 * Resolves the confirmation popup's nodes in one go, by fixed paths below the root, so that later
 * code uses stored references instead of searching the tree.
 */
#include "roster/growth/EnhancementConfirm_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

// The brace lists fill HeaderNodes and FooterNodes by position, so their order must follow the
// order of the members. The entries share one Ref type, so a swapped pair would still compile and,
// for example, put the character's experience where the stone's rate belongs. A node renamed in
// the template has to be renamed here too.
EnhancementConfirm_NodeGroup::EnhancementConfirm_NodeGroup(const engine::Object& root)
    : Header{root.Find("Ref_PopFrame/Header/Ref_Character_bg"),
             root.Find("Ref_PopFrame/Header/Ref_Character_bg/Ref_CharacterGetExp"),
             root.Find("Ref_PopFrame/Header/Ref_ElementStone_bg"),
             root.Find("Ref_PopFrame/Header/Ref_ElementStone_bg/Ref_ElementStoneFormationLvProbability"),
             root.Find("Ref_PopFrame/Header/Ref_Equipment_bg"),
             root.Find("Ref_PopFrame/Header/Ref_Equipment_bg/Ref_EquipmentGetExp"),
             root.Find("Ref_PopFrame/Header/Ref_Equipment_bg/Ref_EquipmentSkillLvProbability"),
             root.Find("Ref_PopFrame/Header/glint_bg/Ref_costGlintText"),
             root.Find("Ref_PopFrame/Header/glint_bg/Ref_possesGlintText")},
      Footer{root.Find("Ref_PopFrame/text_layout/Ref_text_to_confirm"),
             root.Find("Ref_PopFrame/text_layout/Ref_text_to_LV1alert"),
             root.Find("Ref_PopFrame/text_layout/Ref_text_to_rarity_alert"),
             root.Find("Ref_PopFrame/Ref_BottomAlertText/Ref_alertText_to_character"),
             root.Find("Ref_PopFrame/Ref_BottomAlertText/Ref_alertText_to_elementStone"),
             root.Find("Ref_PopFrame/Ref_BottomAlertText/Ref_alertText_to_equipment")},
      MaterialThumGroup(root.Find("Ref_PopFrame/Ref_MaterialThumGroup")),
      CancelButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_CancelButton")),
      EnhancementButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_EnhancementButton")) {}
