/*
 * Resolves the popup's nodes in one constructor pass, from paths relative to its root. Plain nodes
 * keep whatever Find returns, while buttons and status panels go through helpers that test the
 * node before using it, so a missing section leaves empty references behind.
 */
#include "roster/growth/AwakeningMaterialSelectNodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"

namespace {

// Empty both when the path finds no node and when the node carries no Button, so a caller needs
// one test for either case.
engine::Ref<engine::Button> ButtonAt(const engine::Object& root, std::string_view path) {
    engine::Object* node = root.Find(path);
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

// The panel is built from its own node, so its inner paths start there and not at the popup's
// root.
AwakeningCharacterPanelNodeGroup CharacterPanelAt(const engine::Object& root, std::string_view path) {
    const engine::Object* panel = root.Find(path);
    return panel ? AwakeningCharacterPanelNodeGroup(*panel) : AwakeningCharacterPanelNodeGroup();
}

AwakeningElementStonePanelNodeGroup ElementStonePanelAt(const engine::Object& root, std::string_view path) {
    const engine::Object* panel = root.Find(path);
    return panel ? AwakeningElementStonePanelNodeGroup(*panel) : AwakeningElementStonePanelNodeGroup();
}

}  // namespace

// The root is used only during construction; nodes added or renamed below it later are not picked
// up.
AwakeningMaterialSelectNodeGroup::AwakeningMaterialSelectNodeGroup(const engine::Object& root)
    : CloseButton(ButtonAt(root, "Ref_PopFrame/Ref_CloseButton")),
      BaseNameText(root.Find("Ref_PopFrame/Ref_BaseNameText")),
      BaseThumPosition(root.Find("Ref_PopFrame/Ref_BaseThumPosition")),
      MaterialThumGroup(root.Find("Ref_PopFrame/Ref_MaterialThumGroup")),
      ConfirmButton(ButtonAt(root, "Ref_PopFrame/Ref_ConfirmButton")),
      GlintShortage(root.Find("Ref_PopFrame/Ref_text_to_glintShortage")),
      CostGlintText(root.Find("Ref_PopFrame/glint_bg/Ref_costGlintText")),
      PossesGlintText(root.Find("Ref_PopFrame/glint_bg/Ref_possesGlintText")),
      Character(root.Find("Ref_PopFrame/Ref_Character")),
      BeforeCharacter(CharacterPanelAt(root, "Ref_PopFrame/Ref_Character/Ref_BeforeStatus")),
      AfterCharacterPosition(root.Find("Ref_PopFrame/Ref_Character/Ref_AfterStatusPosition")),
      ElementStone(root.Find("Ref_PopFrame/Ref_ElementStone")),
      BeforeElementStone(ElementStonePanelAt(root, "Ref_PopFrame/Ref_ElementStone/Ref_BeforeStatus")),
      AfterElementStonePosition(root.Find("Ref_PopFrame/Ref_ElementStone/Ref_AfterStatusPosition")) {}
