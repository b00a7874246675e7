/*
 * Finds the nodes of the confirmation popup below its root, once at construction: buttons as
 * Button components, the others as plain objects.
 */
#include "roster/growth/AwakeningConfirmNodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

// Each path is relative to the popup's root and must match the template's node names exactly;
// after a rename in the template the member stays empty and its users get null.
AwakeningConfirmNodeGroup::AwakeningConfirmNodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_CloseButton")),
      ThumPosition(root.Find("Ref_PopFrame/Ref_ThumPosition")),
      AwakeningButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_AwakeningButton")),
      CancelButton(FindNodeComponent<engine::Button>(root, "Ref_PopFrame/Ref_CancelButton")),
      CostGlintText(root.Find("Ref_PopFrame/glint_bg/Ref_costGlintText")),
      PossesGlintText(root.Find("Ref_PopFrame/glint_bg/Ref_possesGlintText")),
      AwakeningConfirmText(root.Find("Ref_PopFrame/Ref_AwakeningConfirmText")),
      Character(root.Find("Ref_PopFrame/Ref_Character")),
      AfterAwakeningCharacterPosition(root.Find("Ref_PopFrame/Ref_Character/Ref_AfterAwakeningCharacterPosition")),
      ElementStone(root.Find("Ref_PopFrame/Ref_ElementStone")),
      AfterAwakeningElementStonePosition(root.Find("Ref_PopFrame/Ref_ElementStone/Ref_AfterAwakeningElementStonePosition")) {}
