/*
 * Fills in the before and after labels and picks the one visible entry per recovery way for the
 * popups that share this layout. The constructor looks the labels up once; the Show methods then
 * write through those references and skip a label that is empty.
 */
#include "quest/results/ItemUseNodes.h"

#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/ViewNodeLookup.h"
#include "ui/ThumNodes.h"

namespace {

void SetNumber(engine::Text* text, int32_t number) {
    if (text) text->SetText(std::to_string(number));
}

// The label's current text is the template, so the first call uses the placeholder up: "{num}
// left" with 4 becomes "4 left", and a later call finds nothing to replace.
void SetFromTemplate(engine::Text* text, int32_t number) {
    if (text) text->SetText(thumbnail::Replace(text->GetText(), "{num}", std::to_string(number)));
}

}  // namespace

ItemUseNodes::ItemUseNodes(const engine::Object& root)
    : BeforeUseItemCountText(FindNodeComponent<engine::Text>(root, "Ref_Node_ItemNumText/Ref_Beforeuse_ItemNum")),
      AfterUseItemCountText(FindNodeComponent<engine::Text>(root, "Ref_Node_ItemNumText/Ref_Afteruse_ItemNum")),
      BeforeUseApText(FindNodeComponent<engine::Text>(root, "Ref_Node_ApText/Ref_Beforeuse_Ap")),
      AfterUseApText(FindNodeComponent<engine::Text>(root, "Ref_Node_ApText/Ref_Afteruse_Ap")) {}

void ItemUseNodes::ShowItemCounts(int32_t before, std::optional<int32_t> after) const {
    SetNumber(BeforeUseItemCountText.Get(), before);
    if (after) SetFromTemplate(AfterUseItemCountText.Get(), *after);
}

void ItemUseNodes::ShowAp(int32_t before, int32_t after) const {
    SetNumber(BeforeUseApText.Get(), before);
    SetFromTemplate(AfterUseApText.Get(), after);
}

WayEntries FindWayEntries(const engine::Object& root, const std::string& folder) {
    return {root.Find(folder + "/Ref_ApPotion"), root.Find(folder + "/Ref_ApHalfPotion"), root.Find(folder + "/Ref_Gem")};
}

void ShowOnlyWay(const WayEntries& entries, ApRecoveryWay way) {
    // Positions count from 0 and ways from 1, so way 2 lights only entry 1. The order in
    // FindWayEntries must therefore match the numbers of the enum.
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (engine::Object* entry = entries[index].Get())
            entry->SetActive(static_cast<int32_t>(index) + 1 == static_cast<int32_t>(way));
}
