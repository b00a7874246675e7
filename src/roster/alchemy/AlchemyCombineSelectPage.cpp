#include "roster/alchemy/AlchemyCombineSelectPage.h"

#include "content/MasterEquipment.h"
#include "content/SoundManager.h"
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

std::vector<int32_t>& AlchemyPicks() { return TemporaryEnhancementData::SelectedMaterialIdList(); }

/// The 1-based place of the id among the picks; 0 when not picked.
int32_t AlchemyPickNumber(int32_t id) {
    const auto& picks = AlchemyPicks();
    const auto found = std::find(picks.begin(), picks.end(), id);
    return found == picks.end() ? 0 : static_cast<int32_t>(found - picks.begin()) + 1;
}

void AlchemyPageSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

/// The stored form, kept as it is read even when it is none of the list's.
Thum205x115ExtendForm StoredForm() {
    return static_cast<Thum205x115ExtendForm>(
        PlayerCaches::GetInt(AlchemyCombineSelectPage::FormKey, static_cast<int32_t>(AlchemyCombineSelectPage::DefaultForm)));
}

}  // namespace

bool AlchemyCombineSelectPage::Listed(const SaveEquipment& piece) {
    if (piece.combine_cnt != 0) return false;
    try {
        return piece.MasterEquipment().is_enhance_only() == 0;
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning, "alchemy selection: no master row of equipment " + std::to_string(piece.id));
        return false;
    }
}

bool AlchemyCombineSelectPage::Dimmed(const SaveEquipment& piece) {
    const int32_t chosen = static_cast<int32_t>(AlchemyPicks().size());
    if (chosen >= AlchemyCombineSelect::Limit()) return true;
    if (chosen > 0 && AlchemyCombineSelect::RarityOf(piece) != AlchemyCombineSelect::FirstRarity()) return true;
    return AlchemyPickNumber(piece.id) > 0 || piece.locked != 0;
}

AlchemyCombineSelectPage* AlchemyCombineSelectPage::Create(engine::Object& parent) {
    const Thum205x115ExtendForm form = StoredForm();
    AlchemyCombineSelectPage* page = CreateView<AlchemyCombineSelectPage>(BundlePath, TemplatePath, &parent);
    if (!page) return nullptr;
    page->m_NodeGroup = AlchemyCombineSelectPage_NodeGroup(page->GetObject());
    page->m_Thum205x115ExtendForm = form;
    AlchemyPicks().clear();
    const engine::Ref<AlchemyCombineSelectPage> self = page;
    LazyThumbnailFill::Callbacks callbacks;
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        return self ? self->CreateThum(slot, index) : nullptr;
    };
    callbacks.point = [self](engine::Object& item, int32_t index) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>(); thum && self) self->PointThum(*thum, index);
    };
    callbacks.afterFill = [self](engine::Object& item, int32_t) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>(); thum && self) self->AfterFill(*thum);
    };
    page->m_Fill = LazyThumbnailFill(*page, page->m_NodeGroup.ScrollContent.Get(), page->m_NodeGroup.ScrollViewport.Get(),
                                     {FillCap, false}, std::move(callbacks));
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
    m_Equipments.clear();
    for (const std::shared_ptr<SaveEquipment>& piece :
         SaveSortingOrder::Instance().GetSortedEquipmentList(SortingMenuNumber::AlchemyMaterial))
        if (piece && Listed(*piece)) m_Equipments.push_back(piece);
    m_Fill.Rebuild(static_cast<int32_t>(m_Equipments.size()));
    engine::Object* scene = GetObject().FindAncestor(AlchemyCombineSelect::SceneName);
    if (!scene)
        if (const AlchemyCombineSelect* view = AlchemyCombineSelect::Find()) scene = &view->GetObject();
    if (engine::Object* notice = scene ? scene->FindDescendant("text_to_nodata") : nullptr)
        notice->SetActive(m_Equipments.empty());
    UpdateSelectNumbers();
    UpdateMasks();
}

engine::Object* AlchemyCombineSelectPage::CreateThum(engine::Object& slot, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_Equipments.size())) return nullptr;
    Thum205x115Extend* thum =
        Thum205x115Extend::Create(*m_Equipments[static_cast<std::size_t>(index)], m_Thum205x115ExtendForm, &slot);
    if (!thum) return nullptr;
    const engine::Ref<AlchemyCombineSelectPage> self = this;
    const engine::Ref<Thum205x115Extend> tapped = thum;
    thum->SetClickAction([self, tapped] {
        if (self && tapped) self->OnClickListItem(*tapped);
    });
    thum->Appear();
    return &thum->GetObject();
}

void AlchemyCombineSelectPage::PointThum(Thum205x115Extend& thum, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_Equipments.size())) return;
    thum.SetSaveData(*m_Equipments[static_cast<std::size_t>(index)]);
}

void AlchemyCombineSelectPage::AfterFill(Thum205x115Extend& thum) {
    if (const auto piece = thum.ReferencedSaveEquipmentData()) {
        thum.SetEquipedIconActive(piece->IsEquiped());
        thum.SetLockIconVisible(piece->locked != 0);
    }
    m_FilledSinceMarks = true;
}

void AlchemyCombineSelectPage::Update() {
    ViewBase::Update();
    m_Fill.Step();
    // The slots filled in this step get their numbers and dimming in one pass.
    if (m_FilledSinceMarks) {
        m_FilledSinceMarks = false;
        UpdateSelectNumbers();
        UpdateMasks();
    }
}

void AlchemyCombineSelectPage::OnClickListItem(Thum205x115Extend& thum) {
    const auto piece = thum.ReferencedSaveEquipmentData();
    if (!piece) return;
    auto& picks = AlchemyPicks();
    if (!picks.empty() && AlchemyCombineSelect::FirstRarity() != AlchemyCombineSelect::RarityOf(*piece)) return;
    if (piece->locked != 0) return;
    const auto found = std::find(picks.begin(), picks.end(), piece->id);
    if (found != picks.end()) {
        AlchemyPageSe("se_cmn_cancel");
        picks.erase(found);
    } else if (static_cast<int32_t>(picks.size()) < AlchemyCombineSelect::Limit()) {
        picks.push_back(piece->id);
        AlchemyPageSe("se_cmn_choice");
    }
    UpdateSelectNumbers();
    UpdateMasks();
}

void AlchemyCombineSelectPage::UpdateSelectNumbers() {
    for (Thum205x115Extend* thum : GetThums()) {
        const auto piece = thum->ReferencedSaveEquipmentData();
        const int32_t number = piece ? AlchemyPickNumber(piece->id) : 0;
        if (number > 0) thum->Select(number);
        else thum->Deselect();
    }
}

void AlchemyCombineSelectPage::UpdateMasks() {
    for (Thum205x115Extend* thum : GetThums()) {
        const auto piece = thum->ReferencedSaveEquipmentData();
        thum->AlphaEnable(!piece || Dimmed(*piece));
    }
}

void AlchemyCombineSelectPage::LockRefresh() {
    auto& picks = AlchemyPicks();
    for (Thum205x115Extend* thum : GetThums()) {
        const auto piece = thum->ReferencedSaveEquipmentData();
        if (!piece || piece->locked == 0) continue;
        picks.erase(std::remove(picks.begin(), picks.end(), piece->id), picks.end());
    }
    UpdateSelectNumbers();
    UpdateMasks();
}

void AlchemyCombineSelectPage::ChangeThumInfo() {
    const auto forms = Thum205x115Extend::EquipmentForms;
    const auto current = std::find(forms.begin(), forms.end(), m_Thum205x115ExtendForm);
    // A form that is none of the list's starts the list again.
    const auto next = current == forms.end() || current + 1 == forms.end() ? forms.begin() : current + 1;
    m_Thum205x115ExtendForm = *next;
    for (Thum205x115Extend* thum : GetThums()) thum->SwitchFormForEquip(m_Thum205x115ExtendForm);
    PlayerCaches::SetInt(FormKey, static_cast<int32_t>(m_Thum205x115ExtendForm));
}

std::vector<Thum205x115Extend*> AlchemyCombineSelectPage::GetThums() const {
    const engine::Object* content = m_NodeGroup.ScrollContent.Get();
    return content ? content->GetComponentsInChildren<Thum205x115Extend>(true) : std::vector<Thum205x115Extend*>{};
}
