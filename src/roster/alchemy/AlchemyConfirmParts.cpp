/*
 * Holds the steps the alchemy confirmations have in common, from laying out the popup to handling
 * the server's answer. The popup helpers work on the root they are given and tolerate missing
 * nodes. Succeed needs no popup at all: it works from the sent ids and the answer, applies the
 * result to the saved data, empties the shared selection and hands over to the effect, or rebuilds
 * the grid when there is none.
 */
#include "roster/alchemy/AlchemyConfirmParts.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "roster/alchemy/AlchemyCombineSelect.h"
#include "roster/alchemy/AlchemyCombineSelectPage.h"
#include "roster/alchemy/AlchemyEffectBefor.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace alchemy_confirm {

engine::Button* ChildButton(const engine::Object& root, const char* name) {
    engine::Object* child = root.Find(name);
    return child ? child->GetComponent<engine::Button>() : nullptr;
}

void PlaceThumbnail(Thum205x115Extend& thum, const engine::Object& root, int32_t index) {
    engine::Object& object = thum.GetObject();
    engine::Object* layout = root.FindDescendant(ThumLayoutName);
    const std::vector<engine::Object*> cells = layout ? layout->Children() : std::vector<engine::Object*>{};
    // An index outside the layout, such as 10 with ten cells, is only logged; the scale, the long
    // press and the appearing below still apply to the thumbnail.
    if (index >= 0 && static_cast<std::size_t>(index) < cells.size())
        object.SetParent(cells[static_cast<std::size_t>(index)], false);
    else
        engine::Log(engine::LogLevel::Warning, "alchemy confirmation: no thumbnail cell " + std::to_string(index));
    object.SetLocalScale({0.60487807f, 0.6f, 1});
    thum.OverwriteLongPressAction(nullptr);
    thum.Appear();
}

void HideWhen(const engine::Object& root, const char* name, bool hidden) {
    if (!hidden) return;
    if (engine::Object* node = root.FindDescendant(name)) node->SetActive(false);
}

// The cost is derived from the current selection, so this must run while the pieces are still
// chosen; once Succeed has emptied the list, Cost gives 0.
void FillGlint(const engine::Object& root) {
    thumbnail::SetText(root.FindDescendant(CostGlintName), std::to_string(AlchemyCombineSelect::Cost()));
    thumbnail::SetText(root.FindDescendant(PossesGlintName), std::to_string(SaveData::GetGlint()));
}

namespace {

/// The grid lists the possession afresh, nothing chosen.
void RebuildGrid() {
    // Without a shown selection page there is nothing to rebuild, and a page created later lists
    // the pieces itself.
    if (AlchemyCombineSelectPage* page = AlchemyCombineSelectPage::Find()) {
        page->ResetThum();
        page->UpdateSelectNumbers();
        page->UpdateMasks();
    }
}

}  // namespace

bool Succeed(AlchemyAnswer::Kind kind, const std::vector<int32_t>& chosenIds, const net::wire::ResponseData& answer) {
    // Copies by value, taken before Apply changes the saved data, because the effect shows the
    // pieces as they were. An id that is no longer held is left out, so there may be fewer copies
    // than ids.
    std::vector<SaveEquipment> chosen;
    for (const int32_t id : chosenIds) {
        const auto& held = SaveData::EquipmentList();
        const auto found = std::find_if(held.begin(), held.end(), [id](const auto& piece) { return piece && piece->id == id; });
        if (found != held.end()) chosen.push_back(**found);
    }
    const auto result = AlchemyAnswer::Apply(kind, answer, chosenIds);
    // Emptied whether or not a result came back, since the sent ids must not stay chosen. It comes
    // after the last use of chosenIds, which is a reference and could be this very list.
    TemporaryEnhancementData::SelectedMaterialIdList().clear();
    // The effect is created only with a result; if either is missing, control falls through to the
    // rebuild, so the grid does not go on showing the old possession.
    if (result && AlchemyEffectBefor::Create(std::move(chosen), *result)) return true;
    engine::Log(engine::LogLevel::Warning, "alchemy: no effect to show; the grid is rebuilt at once");
    RebuildGrid();
    return false;
}

}  // namespace alchemy_confirm
