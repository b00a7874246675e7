/*
 * Keeps the grid, the shared list of chosen ids and the thumbnails' look in step. Create empties
 * the list, attaches the grid to it and fills it through ResetThum; Update then carries on the
 * lazy fill frame by frame. Taps, lock changes and rebuilds alter the list or the slots first and
 * redraw numbers and dimming afterwards, since both are computed from the list. The rarity rule
 * rests on the first id in that list, so its order matters.
 */
#include "roster/alchemy/AlchemyCombineSelectPage.h"

#include "content/MasterEquipment.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/alchemy/AlchemyCombineSelect.h"
#include "roster/detail/LockRefreshPages.h"
#include "state/PlayerCaches.h"
#include "state/SaveEquipment.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SortingMenuNumber.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Returns the shared list itself, not a copy: the grid is attached to it, and the input listener
// and the confirmations work on the same one.
std::vector<int32_t>& AlchemyPicks() { return TemporaryEnhancementData::SelectedMaterialIdList(); }

/// The stored form, kept as it is read even when it is none of the list's.
Thum205x115ExtendForm StoredForm() {
    // The cast is unchecked, so the value may match no known form; ChangeThumInfo copes with that
    // by going back to the first form.
    return static_cast<Thum205x115ExtendForm>(
        PlayerCaches::GetInt(AlchemyCombineSelectPage::FormKey, static_cast<int32_t>(AlchemyCombineSelectPage::DefaultForm)));
}

}  // namespace

// A piece with a nonzero combine_cnt is refused before its master row is looked up. A missing row
// throws out_of_range, which is turned into a logged refusal so that one bad piece does not stop
// the whole list from being built.
bool AlchemyCombineSelectPage::Listed(const SaveEquipment& piece) {
    if (piece.combine_cnt != 0) return false;
    try {
        return piece.MasterEquipment().is_enhance_only() == 0;
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning, "alchemy selection: no master row of equipment " + std::to_string(piece.id));
        return false;
    }
}

// At the limit everything is dimmed, the chosen pieces included: with 10 of 10 chosen, or 1 of 1
// in the auxiliary mode. Below it, say at 3 of 10, the pieces of another rarity, the three chosen
// and the locked ones are dimmed. Dimming is display only; OnClickListItem makes its own checks,
// so a dimmed chosen piece can still be tapped to drop it.
bool AlchemyCombineSelectPage::Dimmed(const SaveEquipment& piece) {
    const int32_t chosen = static_cast<int32_t>(AlchemyPicks().size());
    if (chosen >= AlchemyCombineSelect::Limit()) return true;
    if (chosen > 0 && AlchemyCombineSelect::RarityOf(piece) != AlchemyCombineSelect::FirstRarity()) return true;
    return EquipmentPickGrid::NumberOf(AlchemyPicks(), piece.id) > 0 || piece.locked != 0;
}

AlchemyCombineSelectPage* AlchemyCombineSelectPage::Create(engine::Object& parent) {
    const Thum205x115ExtendForm form = StoredForm();
    AlchemyCombineSelectPage* page = CreateView<AlchemyCombineSelectPage>(BundlePath, TemplatePath, &parent);
    if (!page) return nullptr;
    page->m_NodeGroup = AlchemyCombineSelectPage_NodeGroup(page->GetObject());
    // Emptied before the ResetThum below, whose numbers and dimming would otherwise show a
    // selection left from an earlier page.
    AlchemyPicks().clear();
    const engine::Ref<AlchemyCombineSelectPage> self = page;
    page->m_Grid.Attach(*page, page->m_NodeGroup.ScrollContent.Get(), page->m_NodeGroup.ScrollViewport.Get(), FillCap,
                        AlchemyPicks(), [self](Thum205x115Extend& thum) {
                            if (self) self->OnClickListItem(thum);
                        });
    page->m_Grid.SetForm(form);
    // Joining here is paired with Leave in OnDestroy; without that the service would keep a page
    // that is gone.
    page->GetRuntime().Service<LockRefreshPages>().Join(*page);
    page->ResetThum();
    return page;
}

AlchemyCombineSelectPage* AlchemyCombineSelectPage::Find() {
    const AlchemyCombineSelect* scene = AlchemyCombineSelect::Find();
    return scene ? scene->Page() : nullptr;
}

void AlchemyCombineSelectPage::OnDestroy() {
    GetRuntime().Service<LockRefreshPages>().Leave(*this);
    ViewBase::OnDestroy();
}

void AlchemyCombineSelectPage::ResetThum() {
    SaveData::List<SaveEquipment> pieces;
    for (const std::shared_ptr<SaveEquipment>& piece :
         SaveSortingOrder::Instance().GetSortedEquipmentList(SortingMenuNumber::AlchemyMaterial))
        if (piece && Listed(*piece)) pieces.push_back(piece);
    m_Grid.Rebuild(std::move(pieces));
    // The scene object is sought upwards from this page first, and through the shown view only
    // when no ancestor has the name. The notice lies outside the page, hence the search from the
    // scene downwards.
    engine::Object* scene = GetObject().FindAncestor(AlchemyCombineSelect::SceneName);
    if (!scene)
        if (const AlchemyCombineSelect* view = AlchemyCombineSelect::Find()) scene = &view->GetObject();
    if (engine::Object* notice = scene ? scene->FindDescendant("text_to_nodata") : nullptr)
        notice->SetActive(m_Grid.Equipments().empty());
    UpdateSelectNumbers();
    UpdateMasks();
}

void AlchemyCombineSelectPage::Update() {
    ViewBase::Update();
    // The slots filled in this step get their numbers and dimming in one pass.
    if (m_Grid.Step()) {
        UpdateSelectNumbers();
        UpdateMasks();
    }
}

void AlchemyCombineSelectPage::OnClickListItem(Thum205x115Extend& thum) {
    const auto piece = thum.ReferencedSaveEquipmentData();
    if (!piece) return;
    const auto& picks = AlchemyPicks();
    // The rarity is compared only once something is chosen: with an empty list FirstRarity gives
    // 0, and a first tap on a piece of any other rarity would be refused.
    if (!picks.empty() && AlchemyCombineSelect::FirstRarity() != AlchemyCombineSelect::RarityOf(*piece)) return;
    if (piece->locked != 0) return;
    // The room test is passed as a callable that reads the live list and the current mode's limit
    // when the grid calls it. With 9 of 10 chosen it is true, with 10 false.
    m_Grid.TogglePick(piece->id,
                      [&picks] { return static_cast<int32_t>(picks.size()) < AlchemyCombineSelect::Limit(); });
    UpdateSelectNumbers();
    UpdateMasks();
}

void AlchemyCombineSelectPage::UpdateSelectNumbers() { m_Grid.UpdateSelectNumbers(); }

void AlchemyCombineSelectPage::UpdateMasks() { m_Grid.UpdateMasks(Dimmed); }

// Numbers are redrawn because dropping a piece moves the later ones up: if the second of three
// gets locked, the third becomes number 2. Dimming follows, since room or the first piece's rarity
// may have changed.
void AlchemyCombineSelectPage::LockRefresh() {
    m_Grid.DropLockedPicks();
    UpdateSelectNumbers();
    UpdateMasks();
}

void AlchemyCombineSelectPage::ChangeThumInfo() {
    // Held in a local so that begin, end and the found position all belong to the same sequence.
    const auto forms = Thum205x115Extend::EquipmentForms;
    const auto current = std::find(forms.begin(), forms.end(), m_Grid.Form());
    // A form that is none of the list's starts the list again.
    const auto next = current == forms.end() || current + 1 == forms.end() ? forms.begin() : current + 1;
    // The form goes to the grid as well as to the existing thumbnails, because slots are filled
    // lazily and more may follow.
    m_Grid.SetForm(*next);
    for (Thum205x115Extend* thum : GetThums()) thum->SwitchFormForEquip(*next);
    PlayerCaches::SetInt(FormKey, static_cast<int32_t>(*next));
}
