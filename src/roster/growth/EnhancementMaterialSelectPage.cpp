#include "roster/growth/EnhancementMaterialSelectPage.h"

#include "content/MasterEquipment.h"
#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/detail/LockRefreshPages.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/SaveEnhancementFavoritesOrder.h"
#include "state/SaturatedInt.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SaveSortingOrder.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Flow = EnhancementTopItem;

std::vector<int32_t>& Picks() { return TemporaryEnhancementData::SelectedMaterialIdList(); }

/// The 1-based place of the id among the picks; 0 when not picked.
int32_t PickNumber(int32_t id) {
    const auto& picks = Picks();
    const auto found = std::find(picks.begin(), picks.end(), id);
    return found == picks.end() ? 0 : static_cast<int32_t>(found - picks.begin()) + 1;
}

void MaterialSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

/// The master row, nullptr (logged once per call site's caller) when the table lacks it.
const MasterEquipment* MasterOf(const SaveEquipment& piece) {
    try {
        return &piece.MasterEquipment();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

EnhancementMaterialSelectPage::Room EnhancementMaterialSelectPage::CurrentRoom() {
    Room room;
    try {
        switch (TemporaryEnhancementData::SelectedTopItem()) {
        case Flow::EnhancementCharacter: {
            const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
            if (!base) break;
            room.levelFull = base->GetAfterEnhancemetStatus(TemporaryEnhancementData::GetGainExp())->IsMaxLv();
            room.chance = room.levelFull ? 100 : 0;
            room.known = true;
            break;
        }
        case Flow::EnhancementElementStone:
            room.levelFull = true;
            room.chance = SaturatedInt::Truncated(TemporaryEnhancementData::GetSuccessProb());
            room.known = true;
            break;
        case Flow::EnhancementEquipment: {
            const auto base = TemporaryEnhancementData::SelectedBaseEquipment();
            if (!base) break;
            const auto after = base->GetAfterEnhancemetStatus(TemporaryEnhancementData::GetGainExp());
            room.levelFull = after->IsMaxLv();
            room.skillFull = after->IsSkillMaxLv();
            room.chance = room.skillFull ? 0 : SaturatedInt::Truncated(TemporaryEnhancementData::GetSuccessProb());
            room.known = true;
            break;
        }
        default: break;
        }
    } catch (const std::out_of_range& error) {
        engine::Log(engine::LogLevel::Warning, std::string("material selection: no room can be told: ") + error.what());
        room = Room{};
    }
    // Without a base (or its master rows) nothing can be enhanced: every piece is dimmed.
    if (!room.known) {
        room.levelFull = true;
        room.skillFull = true;
    }
    room.full = room.levelFull && (room.skillFull || room.chance >= 100);
    return room;
}

bool EnhancementMaterialSelectPage::Dimmed(const SaveEquipment& piece, const Room& room, int32_t chosen) {
    if (room.full || chosen >= EnhancementMaterialSelect::MaxMaterials) return true;
    if (piece.IsEquiped() || piece.locked != 0 || PickNumber(piece.id) > 0) return true;
    const MasterEquipment* master = MasterOf(piece);
    if (!master) return true;
    const int32_t prob = master->skill_passive_level_success_prob();
    // At the maximum level only what can raise the skill is of use.
    if (room.levelFull && !room.skillFull && prob == 0) return true;
    if (!room.levelFull && room.chance >= 100 && prob != 0 && master->skill_passive_max_level() == 0) return true;
    return false;
}

bool EnhancementMaterialSelectPage::HasRoom(const Room& room, int32_t chosen) {
    switch (TemporaryEnhancementData::SelectedTopItem()) {
    case Flow::EnhancementCharacter: return !room.levelFull;
    case Flow::EnhancementElementStone: return room.chance < 100;
    case Flow::EnhancementEquipment:
        return !room.levelFull || (chosen < EnhancementMaterialSelect::MaxMaterials && room.chance < 100);
    default: return false;
    }
}

bool EnhancementMaterialSelectPage::Listed(const SaveEquipment& piece) {
    const MasterEquipment* master = MasterOf(piece);
    if (!master) {
        engine::Log(engine::LogLevel::Warning, "material selection: no master row of equipment " + std::to_string(piece.id));
        return false;
    }
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    if (flow == Flow::EnhancementElementStone && master->skill_passive_level_success_prob() == 0) return false;
    if (flow == Flow::EnhancementEquipment && piece.id == TemporaryEnhancementData::SelectedBaseId()) return false;
    return master->non_display_flag() != 1 && !piece.IsEquiped();
}

EnhancementMaterialSelectPage* EnhancementMaterialSelectPage::Create(Thum205x115ExtendForm form, engine::Object& parent) {
    EnhancementMaterialSelectPage* page = CreateView<EnhancementMaterialSelectPage>(BundlePath, TemplatePath, &parent);
    if (!page) return nullptr;
    page->m_NodeGroup = EnhancementMaterialSelectPage_NodeGroup(page->GetObject());
    page->m_Form = form;
    const engine::Ref<EnhancementMaterialSelectPage> self = page;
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
    Picks().clear();
    page->Refresh();
    return page;
}

void EnhancementMaterialSelectPage::OnDestroy() {
    GetRuntime().Service<LockRefreshPages>().Leave(*this);
    ViewBase::OnDestroy();
}

void EnhancementMaterialSelectPage::Refresh() {
    m_Equipments.clear();
    if (const std::optional<SortingMenuNumber> menu =
            EnhancementMaterialSelect::MenuOf(TemporaryEnhancementData::SelectedTopItem())) {
        for (const std::shared_ptr<SaveEquipment>& piece : SaveSortingOrder::Instance().GetSortedEquipmentList(*menu))
            if (piece && Listed(*piece)) m_Equipments.push_back(piece);
    } else {
        engine::Log(engine::LogLevel::Warning, "material selection: no enhancement flow is chosen; the list stays empty");
    }
    m_Fill.Rebuild(static_cast<int32_t>(m_Equipments.size()));
    thumbnail::SetActive(m_NodeGroup.EmptyText, m_Equipments.empty());
    UpdateSelectNumbers();
    UpdateMasks();
}

engine::Object* EnhancementMaterialSelectPage::CreateThum(engine::Object& slot, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_Equipments.size())) return nullptr;
    Thum205x115Extend* thum = Thum205x115Extend::Create(*m_Equipments[static_cast<std::size_t>(index)], m_Form, &slot);
    if (!thum) return nullptr;
    thum->SwitchFormForEquip(m_Form);
    const engine::Ref<EnhancementMaterialSelectPage> self = this;
    const engine::Ref<Thum205x115Extend> tapped = thum;
    thum->SetClickAction([self, tapped] {
        if (self && tapped) self->SelectExec(*tapped);
    });
    thum->Appear();
    return &thum->GetObject();
}

void EnhancementMaterialSelectPage::PointThum(Thum205x115Extend& thum, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_Equipments.size())) return;
    thum.SetSaveData(*m_Equipments[static_cast<std::size_t>(index)]);
}

void EnhancementMaterialSelectPage::AfterFill(Thum205x115Extend& thum) {
    if (const auto piece = thum.ReferencedSaveEquipmentData()) {
        thum.SetEquipedIconActive(piece->IsEquiped());
        thum.SetLockIconVisible(piece->locked != 0);
    }
    m_FilledSinceMarks = true;
}

void EnhancementMaterialSelectPage::Update() {
    ViewBase::Update();
    m_Fill.Step();
    // The slots filled in this step get their numbers and dimming in one pass.
    if (m_FilledSinceMarks) {
        m_FilledSinceMarks = false;
        UpdateSelectNumbers();
        UpdateMasks();
    }
}

void EnhancementMaterialSelectPage::SelectExec(Thum205x115Extend& thum) {
    const auto piece = thum.ReferencedSaveEquipmentData();
    if (!piece || piece->IsEquiped() || piece->locked != 0) return;
    auto& picks = Picks();
    const auto found = std::find(picks.begin(), picks.end(), piece->id);
    if (found != picks.end()) {
        picks.erase(found);
        MaterialSe("se_cmn_cancel");
    } else if (!thum.GetAlphaEnable() && HasRoom(CurrentRoom(), static_cast<int32_t>(picks.size()))) {
        picks.push_back(piece->id);
        MaterialSe("se_cmn_choice");
    }
    UpdateSelectNumbers();
    UpdateMasks();
}

void EnhancementMaterialSelectPage::UpdateSelectNumbers() {
    for (Thum205x115Extend* thum : GetThums()) {
        const auto piece = thum->ReferencedSaveEquipmentData();
        const int32_t number = piece ? PickNumber(piece->id) : 0;
        if (number > 0) thum->Select(number);
        else thum->Deselect();
    }
}

void EnhancementMaterialSelectPage::UpdateMasks() {
    const Room room = CurrentRoom();
    const int32_t chosen = static_cast<int32_t>(Picks().size());
    for (Thum205x115Extend* thum : GetThums()) {
        const auto piece = thum->ReferencedSaveEquipmentData();
        thum->AlphaEnable(!piece || Dimmed(*piece, room, chosen));
    }
}

void EnhancementMaterialSelectPage::LockRefresh() {
    auto& picks = Picks();
    for (Thum205x115Extend* thum : GetThums()) {
        const auto piece = thum->ReferencedSaveEquipmentData();
        if (!piece) continue;
        thum->SetEquipedIconActive(piece->IsEquiped());
        thum->SetLockIconVisible(piece->locked != 0);
        if (piece->locked != 0) picks.erase(std::remove(picks.begin(), picks.end(), piece->id), picks.end());
    }
    UpdateSelectNumbers();
    UpdateMasks();
}

void EnhancementMaterialSelectPage::FavoritesSelect() {
    auto& picks = Picks();
    picks.clear();
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    for (const std::shared_ptr<SaveEquipment>& piece : SaveEnhancementFavoritesOrder::Instance().GetEquipmentList(flow)) {
        if (static_cast<int32_t>(picks.size()) >= EnhancementMaterialSelect::MaxMaterials) break;
        if (!piece || piece->IsEquiped() || piece->locked != 0) continue;
        if (flow == Flow::EnhancementEquipment && piece->id == TemporaryEnhancementData::SelectedBaseId()) continue;
        if (flow == Flow::EnhancementElementStone) {
            const MasterEquipment* master = MasterOf(*piece);
            if (!master || master->skill_passive_level_success_prob() == 0) continue;
        }
        picks.push_back(piece->id);
    }
    UpdateSelectNumbers();
    UpdateMasks();
}

std::vector<Thum205x115Extend*> EnhancementMaterialSelectPage::ThumInstances() const {
    std::vector<Thum205x115Extend*> thums;
    for (engine::Object* item : m_Fill.Items())
        if (Thum205x115Extend* thum = item->GetComponent<Thum205x115Extend>()) thums.push_back(thum);
    return thums;
}

std::vector<Thum205x115Extend*> EnhancementMaterialSelectPage::GetThums() const {
    const engine::Object* content = m_NodeGroup.ScrollContent.Get();
    return content ? content->GetComponentsInChildren<Thum205x115Extend>(true) : std::vector<Thum205x115Extend*>{};
}
