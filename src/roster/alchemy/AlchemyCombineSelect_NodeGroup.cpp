/*
 * Resolves the scene's and the page's nodes by name when a group is constructed, so that later
 * code works with references instead of repeated searches. A name that is not found leaves its
 * reference empty and stops nothing, which is why users test a reference before using it. Most
 * names are searched at any depth, the glint texts are gathered in every place they occur, and the
 * page's two scroll nodes are reached by fixed paths.
 */
#include "roster/alchemy/AlchemyCombineSelect_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"

namespace {

// Gives nullptr both when no node has the name and when the node carries no Button, so callers
// cannot tell the two apart.
engine::Button* ButtonNamed(const engine::Object& root, const char* name) {
    engine::Object* node = root.FindDescendant(name);
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

// Walks the tree depth first, adding a match before going below it, so matches nested inside a
// match are found too. The starting node itself is not compared.
void CollectNamed(const engine::Object& node, const char* name, std::vector<engine::Ref<engine::Object>>& found) {
    for (engine::Object* child : node.Children()) {
        if (child->Name() == name) found.emplace_back(child);
        CollectNamed(*child, name, found);
    }
}

std::vector<engine::Ref<engine::Object>> EveryNamed(const engine::Object& root, const char* name) {
    std::vector<engine::Ref<engine::Object>> found;
    CollectNamed(root, name, found);
    return found;
}

}  // namespace

// The auxiliary count texts are listed in the order R, SR, UR, LE, the same as
// AlchemyCombineSelect::AuxiliaryItemIds, so one index serves both: index 0 is R with item 15,
// index 3 is LE with item 18. Changing one order alone would pair a count with the wrong text.
AlchemyCombineSelect_NodeGroup::AlchemyCombineSelect_NodeGroup(const engine::Object& root)
    : PagePosition(root.FindDescendant("Ref_PagePosition")),
      SelectCountText(root.FindDescendant("selectCountText")),
      CostGlintTexts(EveryNamed(root, "costGlintText")),
      PossesGlintTexts(EveryNamed(root, "possesGlintText")),
      AuxiliaryCountTexts{root.FindDescendant("R_CountText"), root.FindDescendant("SR_CountText"),
                          root.FindDescendant("UR_CountText"), root.FindDescendant("LE_CountText")},
      GlintShortage(root.FindDescendant("text_to_glintShortage")),
      AuxiliaryMaterialShortage(root.FindDescendant("text_to_auxiliaryMaterialShortage")),
      NoData(root.FindDescendant("text_to_nodata")),
      CombineNormalButton(ButtonNamed(root, "button_combine_normal")),
      CombineAuxiliaryButton(ButtonNamed(root, "button_combine_auxiliary")),
      DescriptionNormal(root.FindDescendant("text_to_description_normal")),
      DescriptionAuxiliary(root.FindDescendant("text_to_description_auxiliary")),
      FooterNormal(root.FindDescendant("footer_normal")),
      FooterAuxiliary(root.FindDescendant("footer_auxiliary")),
      ClearButton(ButtonNamed(root, "button_clear")),
      ConfirmButton(ButtonNamed(root, "Ref_AlchemyCombineTopConfirmButton")),
      SortButton(ButtonNamed(root, "button_header_sort")),
      SortButtonNow(ButtonNamed(root, "button_header_sort_now")),
      InfoSwitchButton(ButtonNamed(root, "button_header_info_switch")),
      BackButton(ButtonNamed(root, "Ref_button_back")) {}

// The content's path runs through the viewport's, so renaming or moving either upper level in the
// template empties both references.
AlchemyCombineSelectPage_NodeGroup::AlchemyCombineSelectPage_NodeGroup(const engine::Object& root)
    : ScrollViewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {}
