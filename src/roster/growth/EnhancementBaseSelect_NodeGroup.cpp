/*
 * Resolves the nodes of the base selection scene and of its list page into Refs when a node group
 * is constructed. Both constructors search below the root they are given, so the paths must match
 * the prefab's hierarchy. A node that is not found leaves its Ref empty, so users test a Ref
 * before using it.
 */
#include "roster/growth/EnhancementBaseSelect_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

#include <utility>

namespace {

// Pairs a flow with the path of its text below the page root; a flow without a row here gets no
// entry in EmptyTexts.
constexpr std::pair<EnhancementTopItem, const char*> BaseSelectEmptyTexts[] = {
    {EnhancementTopItem::EnhancementCharacter, "Ref_EmptyText/Ref_text_to_enhancement_character_nodata"},
    {EnhancementTopItem::EnhancementElementStone, "Ref_EmptyText/Ref_text_to_enhancement_elementstone_nodata"},
    {EnhancementTopItem::EnhancementEquipment, "Ref_EmptyText/Ref_text_to_enhancement_equipment_nodata"},
    {EnhancementTopItem::AwakeningCharacter, "Ref_EmptyText/Ref_text_to_awakening_character_nodata"},
    {EnhancementTopItem::AwakeningElementStone, "Ref_EmptyText/Ref_text_to_awakening_elementstone_nodata"},
};

}  // namespace

EnhancementBaseSelect_NodeGroup::EnhancementBaseSelect_NodeGroup(const engine::Object& root)
    : BackButton(FindNodeComponent<engine::Button>(root, "Ref_button_back")),
      SortButton(FindNodeComponent<engine::Button>(root, "Ref_button_header_sort")),
      SortButtonNow(FindNodeComponent<engine::Button>(root, "Ref_button_header_sort_now")),
      DispSwitchButton(FindNodeComponent<engine::Button>(root, "Ref_DisplaySwitchingButton")),
      PagePosition(root.Find("Ref_EnhancementTopBackBase/Ref_EnhancementTopBase/Ref_PagePosition")),
      EnhancementDescription(root.Find("Ref_TitleLabel_Enhancement")),
      AwakeningDescription(root.Find("Ref_TitleLabel_Awakening")) {}

EnhancementBaseSelectPage_NodeGroup::EnhancementBaseSelectPage_NodeGroup(const engine::Object& root)
    : ScrollViewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")),
      EmptyTextRoot(root.Find("Ref_EmptyText")) {
    // The key is stored even when the path finds nothing, so a present key does not prove that its
    // text exists.
    for (const auto& [flow, path] : BaseSelectEmptyTexts) EmptyTexts[flow] = root.Find(path);
}
