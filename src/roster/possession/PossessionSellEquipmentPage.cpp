/*
 * Turns taps on a grid of equipment into an ordered list of ids to sell, and keeps the numbers,
 * masks, buttons and totals in step with it. The list belongs to TemporaryPossessionData, so the
 * page holds no copy of it. Build wires the lazy fill, joins LockRefreshPages and calls Refresh,
 * which collects the pieces on offer and starts with no picks. Taps, the clear button and lock
 * changes each edit the list and then call UpdateSelectNumbers, which redraws everything from it.
 * The input listener at the end connects the two buttons to DecisionExec and ClearExec.
 */
#include "roster/possession/PossessionSellEquipmentPage.h"

#include "content/MasterEquipment.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/detail/LockRefreshPages.h"
#include "roster/party/PossesionThumSelected.h"
#include "roster/possession/EquipmentSellConfirm.h"
#include "roster/possession/Possession.h"
#include "shell/CommonPopup.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveEquipment.h"
#include "state/session/TemporaryPossessionData.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SortingMenuNumber.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

void SellPageSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

/// Pieces whose master row is marked hidden, or missing, are never offered.
bool Offered(const SaveEquipment& piece) {
    // The master lookup signals a missing row by std::out_of_range. Catching it here drops that
    // one piece and lets the loop in Refresh go on. Locked pieces do pass; they are listed, but
    // SelectedExec refuses them.
    try {
        return piece.MasterEquipment().non_display_flag() != 1 && !piece.IsEquiped();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning, "sell page: no equipment row " + std::to_string(piece.equipment_id) +
                                                   " for piece " + std::to_string(piece.id) + "; not offered");
        return false;
    }
}

// Handed out by reference, so an erase or push_back through it changes the session data itself.
std::vector<int32_t>& Picks() { return TemporaryPossessionData::SelectedEquipmentIdList(); }

/// The 1-based place of the id among the picks; 0 when not picked.
int32_t PickNumber(int32_t id) {
    const auto& picks = Picks();
    // With picks {40, 7, 19}, id 7 sits at offset 1 and gives 2. Once 40 is dropped it gives 1, so
    // the numbers close up without any stored counter.
    const auto found = std::find(picks.begin(), picks.end(), id);
    return found == picks.end() ? 0 : static_cast<int32_t>(found - picks.begin()) + 1;
}

void SetButtonInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* target = button.Get()) target->SetInteractable(interactable);
}

}  // namespace

PossessionSellEquipmentPage_NodeGroup::PossessionSellEquipmentPage_NodeGroup(const engine::Object& root)
    : ScrollViewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")),
      SellEquipmentNoData(root.Find("Ref_SellEquipmentNoData")),
      SellEquipmentSortingNoData(root.Find("Ref_SellEquipmentSortingNoData")),
      DecisionButton(FindNodeComponent<engine::Button>(root, "Ref_DecisionButton")),
      ClearButton(FindNodeComponent<engine::Button>(root, "Ref_ClearButton")),
      SelectNumberText(root.Find("Ref_SelectNumberText")),
      GetGlintNumberText(root.Find("Ref_GetGlintNumberText")),
      PossessionGlintNumberText(root.Find("Ref_PossessionGlintNumberText")) {}

PossessionSellEquipmentPage* PossessionSellEquipmentPage::Create(Possession& possession, Thum205x115ExtendForm /*form*/,
                                                                 engine::Object* parent) {
    PossessionSellEquipmentPage* page = CreateView<PossessionSellEquipmentPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    // Must precede Build: Refresh updates the scene's equipment count through it, and MakeThum
    // returns nothing while it is empty.
    page->m_Possession = &possession;
    page->Build();
    return page;
}

void PossessionSellEquipmentPage::Build() {
    m_NodeGroup = PossessionSellEquipmentPage_NodeGroup(GetObject());
    const engine::Ref<PossessionSellEquipmentPage> self = this;
    LazyThumbnailFill::Callbacks callbacks;
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        return self ? self->MakeThum(slot, index) : nullptr;
    };
    // Reuses a thumbnail for another piece. The index is checked against the present list, and the
    // scene's form is applied again after the new data.
    callbacks.point = [self](engine::Object& item, int32_t index) {
        Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>();
        if (!thum || !self || index < 0 || index >= static_cast<int32_t>(self->m_Equipments.size())) return;
        thum->SetSaveData(*self->m_Equipments[static_cast<std::size_t>(index)]);
        if (const Possession* possession = self->m_Possession.Get()) thum->SwitchFormForEquip(possession->CurrentForm());
    };
    callbacks.afterFill = [self](engine::Object& item, int32_t) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>(); thum && self) self->AfterFill(*thum);
    };
    m_Fill = LazyThumbnailFill(*this, m_NodeGroup.ScrollContent.Get(), m_NodeGroup.ScrollViewport.Get(), {FillCap, false},
                               std::move(callbacks));
    thumbnail::SetActive(m_NodeGroup.SellEquipmentNoData, false);
    thumbnail::SetActive(m_NodeGroup.SellEquipmentSortingNoData, false);
    // Paired with the Leave in OnDestroy; between the two, lock changes made elsewhere can reach
    // this page.
    GetRuntime().Service<LockRefreshPages>().Join(*this);
    Refresh();
}

void PossessionSellEquipmentPage::OnDestroy() {
    // Leaves before the base class tears down, so that the service does not keep a page that is
    // gone.
    GetRuntime().Service<LockRefreshPages>().Leave(*this);
    ViewBase::OnDestroy();
}

void PossessionSellEquipmentPage::Refresh() {
    if (Possession* possession = m_Possession.Get()) possession->UpdateEquipmentCount();
    SetButtonInteractable(m_NodeGroup.DecisionButton, false);
    SetButtonInteractable(m_NodeGroup.ClearButton, false);
    thumbnail::SetText(m_NodeGroup.SelectNumberText, "0/" + std::to_string(MaxSelect));
    thumbnail::SetText(m_NodeGroup.GetGlintNumberText, "0");
    thumbnail::SetText(m_NodeGroup.PossessionGlintNumberText, std::to_string(SaveData::GetGlint()));
    m_Equipments.clear();
    for (const auto& piece : SaveSortingOrder::Instance().GetSortedEquipmentList(SortingMenuNumber::PossessionSellEquipment))
        if (piece && Offered(*piece)) m_Equipments.push_back(piece);
    // The list is complete before its size is passed on, because the make and point callbacks
    // index straight into it.
    m_Fill.Rebuild(static_cast<int32_t>(m_Equipments.size()));
    if (m_Equipments.empty()) {
        // The filter state alone picks the text: with a filter on, the filter's text appears even
        // if the pieces were all dropped by Offered.
        thumbnail::SetActive(Possession::IsSellEquipmentFiltering() ? m_NodeGroup.SellEquipmentSortingNoData
                                                                    : m_NodeGroup.SellEquipmentNoData,
                             true);
    }
    Picks().clear();
}

engine::Object* PossessionSellEquipmentPage::MakeThum(engine::Object& slot, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_Equipments.size()) || !m_Possession) return nullptr;
    const Thum205x115ExtendForm form = m_Possession->CurrentForm();
    Thum205x115Extend* thum = Thum205x115Extend::Create(*m_Equipments[static_cast<std::size_t>(index)], form, &slot);
    if (!thum) return nullptr;
    thum->SwitchFormForEquip(form);
    const engine::Ref<PossessionSellEquipmentPage> self = this;
    // The action holds the thumbnail rather than a piece. SelectedExec asks it for its piece at
    // the time of the tap, so a re-pointed thumbnail picks what it shows now.
    const engine::Ref<Thum205x115Extend> tapped = thum;
    thum->SetClickAction([self, tapped] {
        if (self && tapped) self->SelectedExec(*tapped);
    });
    thum->Appear();
    // The frame starts hidden and AfterFill decides whether it shows. If it cannot be created, the
    // thumbnail is still used without one.
    if (PossesionThumSelected* frame = CreateView<PossesionThumSelected>(BundlePath, SelectedTemplatePath, &thum->GetObject()))
        frame->GetObject().SetActive(false);
    return &thum->GetObject();
}

void PossessionSellEquipmentPage::AfterFill(Thum205x115Extend& thum) {
    if (const auto piece = thum.ReferencedSaveEquipmentData()) {
        thum.SetEquipedIconActive(piece->IsEquiped());
        thum.SetLockIconVisible(piece->locked != 0);
        // SelectNumber is the scene's single chosen record and has nothing to do with the picks
        // for sale, which are marked through Select instead.
        const bool chosen = m_Possession && piece->id == m_Possession->SelectNumber();
        const engine::Object& root = thum.GetObject();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (root.Child(i).GetComponent<PossesionThumSelected>()) root.Child(i).SetActive(chosen);
    }
    // A thumbnail just filled or re-pointed must take on the number and mask of its new piece, and
    // these depend on the whole pick list.
    UpdateSelectNumbers();
}

void PossessionSellEquipmentPage::SelectedExec(Thum205x115Extend& thum) {
    const auto piece = thum.ReferencedSaveEquipmentData();
    // Asked again at the tap, because a piece may have been put on or locked since Refresh listed
    // it.
    if (!piece || piece->IsEquiped() || piece->locked != 0) return;
    auto& picks = Picks();
    // The search for an existing pick comes before the limit check, so a piece can still be
    // dropped at twenty picks. A tap on an unpicked piece then makes no sound and changes nothing.
    if (const auto found = std::find(picks.begin(), picks.end(), piece->id); found != picks.end()) {
        SellPageSe("se_cmn_cancel");
        picks.erase(found);
    } else if (picks.size() < MaxSelect) {
        SellPageSe("se_cmn_choice");
        picks.push_back(piece->id);
    }
    UpdateSelectNumbers();
}

void PossessionSellEquipmentPage::UpdateSelectNumbers() {
    const bool full = Picks().size() == MaxSelect;
    // The built thumbnails are all there is under the grid: slots without one show nothing.
    for (Thum205x115Extend* thum : ThumInstances()) {
        const auto piece = thum->ReferencedSaveEquipmentData();
        if (!piece) continue;
        // A picked piece shows its number and skips the mask steps below, so reaching the limit
        // does not mask the picks themselves.
        if (const int32_t number = PickNumber(piece->id); number > 0) {
            thum->Select(number);
            continue;
        }
        // Unpicked pieces are reset first and masked afterwards. At nineteen picks only the locked
        // ones get the mask here; at the twentieth every unpicked thumbnail with a piece does.
        if (!piece->IsEquiped()) thum->Deselect();
        if (piece->locked != 0) {
            thum->SetLockIconVisible(true);
            thum->AlphaEnable(true);
        }
        if (full) thum->AlphaEnable(true);
    }
    const bool any = !Picks().empty();
    SetButtonInteractable(m_NodeGroup.DecisionButton, any);
    SetButtonInteractable(m_NodeGroup.ClearButton, any);
    thumbnail::SetText(m_NodeGroup.SelectNumberText, std::to_string(Picks().size()) + "/" + std::to_string(MaxSelect));
    thumbnail::SetText(m_NodeGroup.GetGlintNumberText, std::to_string(getSellGlint()));
}

int32_t PossessionSellEquipmentPage::getSellGlint() const {
    int32_t glint = 0;
    for (const auto& piece : TemporaryPossessionData::GetSelectedEquipmentList()) {
        try {
            // A piece whose price lookup throws adds nothing and the rest still count: prices of
            // 100, none and 250 give 350.
            glint += piece->GetSellGlint();
        } catch (const std::out_of_range&) {
            engine::Log(engine::LogLevel::Warning, "sell page: no price for piece " + std::to_string(piece->id));
        }
    }
    return glint;
}

void PossessionSellEquipmentPage::ClearExec() {
    Picks().clear();
    UpdateSelectNumbers();
}

void PossessionSellEquipmentPage::DecisionExec() {
    if (Picks().empty()) return;
    // The total is worked out at this moment and passed as a plain number; the picks stay in the
    // shared list.
    if (EquipmentSellConfirm* popup = EquipmentSellConfirm::Create(getSellGlint())) popup->Appear();
}

void PossessionSellEquipmentPage::LockRefresh() {
    auto& picks = Picks();
    for (Thum205x115Extend* thum : ThumInstances()) {
        const auto piece = thum->ReferencedSaveEquipmentData();
        if (!piece || piece->locked == 0) continue;
        // Harmless for a locked piece that was not picked. With picks {5, 8, 9} and 8 locked, {5,
        // 9} remains and 9 goes from number 3 to 2.
        picks.erase(std::remove(picks.begin(), picks.end(), piece->id), picks.end());
    }
    // Needed even when no pick was dropped, since it also draws the lock icon and mask on a newly
    // locked piece.
    UpdateSelectNumbers();
}

void PossessionSellEquipmentPage::SellCompletePopup() {
    // The callback works only on the popup it is given and captures nothing of the page, so it
    // does not depend on the page still existing.
    CommonPopup::Open(CommonPopupSmallNode::EquipmentSell, [](CommonPopup& message) { message.Disappear(); });
}

void PossessionSellEquipmentPage::Update() {
    ViewBase::Update();
    m_Fill.Step();
}

std::vector<Thum205x115Extend*> PossessionSellEquipmentPage::ThumInstances() const {
    std::vector<Thum205x115Extend*> thums;
    for (engine::Object* item : m_Fill.Items())
        if (Thum205x115Extend* thum = item->GetComponent<Thum205x115Extend>()) thums.push_back(thum);
    return thums;
}

std::vector<Thum205x115Extend*> PossessionSellEquipmentPage::GetThums() const {
    // Without a content node the result is an empty vector, so callers can loop over it unchecked.
    const engine::Object* content = m_NodeGroup.ScrollContent.Get();
    return content ? content->GetComponentsInChildren<Thum205x115Extend>(true) : std::vector<Thum205x115Extend*>{};
}

std::optional<InputListenerClass> PossessionSellEquipmentPage::InputListenerType() const {
    return InputListenerClass::Of<PossessionSellEquipmentPage_InputListener>();
}

void PossessionSellEquipmentPage_InputListener::SetUp() {
    // Without this, a second SetUp would add another listener to the same button, and one click
    // would run its action twice.
    ClearListeners();
    // Held as a Ref because the handlers run long after SetUp; each tests it again before calling
    // the page.
    const engine::Ref<PossessionSellEquipmentPage> page = GetComponent<PossessionSellEquipmentPage>();
    if (!page) return;
    if (engine::Button* decision = page->NodeGroup().DecisionButton.Get())
        AddClickListener(*decision, [page] {
            SellPageSe("se_cmn_popup_ok");
            if (page) page->DecisionExec();
        });
    if (engine::Button* clear = page->NodeGroup().ClearButton.Get())
        AddClickListener(*clear, [page] {
            SellPageSe("se_cmn_popup_close");
            if (page) page->ClearExec();
        });
}
