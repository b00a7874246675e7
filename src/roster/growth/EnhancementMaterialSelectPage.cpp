/*
 * Builds the scrolling grid of owned equipment from which enhancement materials are picked, and
 * decides which pieces are listed, dimmed or selectable. The chosen ids live in the session data,
 * not in the page, so the level and chance forecasts are asked there afresh whenever room is
 * judged. Create attaches the grid, empties the selection and fills the list; afterwards taps,
 * lock changes and the favorites choice alter the selection. Each of those paths ends by renewing
 * the numbers first and the masks second, since one pick can change the dimming of other pieces.
 */
#include "roster/growth/EnhancementMaterialSelectPage.h"

#include "content/MasterEquipment.h"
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

#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Flow = EnhancementTopItem;

// Returned by reference: clearing or appending here changes the session's own list.
std::vector<int32_t>& Picks() { return TemporaryEnhancementData::SelectedMaterialIdList(); }

/// The master row, nullptr (logged once per call site's caller) when the table lacks it.
const MasterEquipment* MasterOf(const SaveEquipment& piece) {
    try {
        // The lookup throws for a missing row; turning that into nullptr lets Dimmed dim such a
        // piece and Listed drop it, without ending the pass over the others.
        return &piece.MasterEquipment();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

// Works out how much the base can still gain with the materials chosen so far. A flow without a
// base leaves known unset and falls through to the fallback below.
EnhancementMaterialSelectPage::Room EnhancementMaterialSelectPage::CurrentRoom() {
    Room room;
    try {
        switch (TemporaryEnhancementData::SelectedTopItem()) {
        case Flow::EnhancementCharacter: {
            const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
            if (!base) break;
            room.levelFull = base->GetAfterEnhancemetStatus(TemporaryEnhancementData::GetGainExp())->IsMaxLv();
            // A character has only a level to raise, so the chance merely mirrors it: 100 at the
            // maximum level makes full true below whatever skillFull holds.
            room.chance = room.levelFull ? 100 : 0;
            room.known = true;
            break;
        }
        case Flow::EnhancementElementStone:
            // Stones gain no level here, so the level counts as full and the chance alone decides:
            // at 99 there is room, at 100 there is none.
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
            // Once the skill will be at its maximum the chance is put to 0; full then follows from
            // skillFull instead of the chance.
            room.chance = room.skillFull ? 0 : SaturatedInt::Truncated(TemporaryEnhancementData::GetSuccessProb());
            room.known = true;
            break;
        }
        default: break;
        }
    } catch (const std::out_of_range& error) {
        engine::Log(engine::LogLevel::Warning, std::string("material selection: no room can be told: ") + error.what());
        // The exception may come after some fields were set, so the half-filled result is
        // discarded.
        room = Room{};
    }
    // Without a base (or its master rows) nothing can be enhanced: every piece is dimmed.
    if (!room.known) {
        room.levelFull = true;
        room.skillFull = true;
    }
    // Both sides must be used up. Equipment at its maximum level with a chance of 40 still has
    // room; with 100, or with the skill at its maximum, it has none.
    room.full = room.levelFull && (room.skillFull || room.chance >= 100);
    return room;
}

bool EnhancementMaterialSelectPage::Dimmed(const SaveEquipment& piece, const Room& room, int32_t chosen) {
    if (room.full || chosen >= EnhancementMaterialSelect::MaxMaterials) return true;
    // Pieces already picked are dimmed as well, so dimming alone does not mean a piece is
    // unavailable.
    if (piece.IsEquiped() || piece.locked != 0 || EquipmentPickGrid::NumberOf(Picks(), piece.id) > 0) return true;
    const MasterEquipment* master = MasterOf(piece);
    if (!master) return true;
    const int32_t prob = master->skill_passive_level_success_prob();
    // At the maximum level only what can raise the skill is of use.
    if (room.levelFull && !room.skillFull && prob == 0) return true;
    // Reached only in the equipment flow, as a character with level room has chance 0. With the
    // chance at 100, a piece whose success value is 5 and whose skill maximum is 0 is dimmed,
    // while one with success value 0 stays open for its experience.
    if (!room.levelFull && room.chance >= 100 && prob != 0 && master->skill_passive_max_level() == 0) return true;
    return false;
}

bool EnhancementMaterialSelectPage::HasRoom(const Room& room, int32_t chosen) {
    switch (TemporaryEnhancementData::SelectedTopItem()) {
    case Flow::EnhancementCharacter: return !room.levelFull;
    case Flow::EnhancementElementStone: return room.chance < 100;
    case Flow::EnhancementEquipment:
        // The count matters here only once the level is full: 19 chosen at chance 60 leaves room,
        // 20 does not. Before that, Dimmed applies the limit.
        return !room.levelFull || (chosen < EnhancementMaterialSelect::MaxMaterials && room.chance < 100);
    default: return false;
    }
}

// Locked pieces stay in the list and are merely dimmed, whereas equipped ones are left out, as is
// the base itself in the equipment flow.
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
    // The callback holds a Ref and tests it, so a tap arriving after the page is gone does
    // nothing.
    const engine::Ref<EnhancementMaterialSelectPage> self = page;
    page->m_Grid.Attach(*page, page->m_NodeGroup.ScrollContent.Get(), page->m_NodeGroup.ScrollViewport.Get(), FillCap,
                        Picks(), [self](Thum205x115Extend& thum) {
                            if (self) self->SelectExec(thum);
                        });
    page->m_Grid.SetForm(form);
    page->GetRuntime().Service<LockRefreshPages>().Join(*page);
    // Must precede Refresh, which numbers and dims from this list; otherwise picks of an earlier
    // page would show up.
    Picks().clear();
    page->Refresh();
    return page;
}

void EnhancementMaterialSelectPage::OnDestroy() {
    // Pairs with Join in Create, so lock changes are no longer sent to a destroyed page.
    GetRuntime().Service<LockRefreshPages>().Leave(*this);
    ViewBase::OnDestroy();
}

void EnhancementMaterialSelectPage::Refresh() {
    SaveData::List<SaveEquipment> pieces;
    if (const std::optional<SortingMenuNumber> menu =
            EnhancementMaterialSelect::MenuOf(TemporaryEnhancementData::SelectedTopItem())) {
        for (const std::shared_ptr<SaveEquipment>& piece : SaveSortingOrder::Instance().GetSortedEquipmentList(*menu))
            if (piece && Listed(*piece)) pieces.push_back(piece);
    } else {
        engine::Log(engine::LogLevel::Warning, "material selection: no enhancement flow is chosen; the list stays empty");
    }
    // The list is moved away here, so the emptiness test below asks the grid instead of pieces.
    m_Grid.Rebuild(std::move(pieces));
    thumbnail::SetActive(m_NodeGroup.EmptyText, m_Grid.Equipments().empty());
    UpdateSelectNumbers();
    UpdateMasks();
}

void EnhancementMaterialSelectPage::Update() {
    ViewBase::Update();
    // The slots filled in this step get their numbers and dimming in one pass.
    if (m_Grid.Step()) {
        UpdateSelectNumbers();
        UpdateMasks();
    }
}

void EnhancementMaterialSelectPage::SelectExec(Thum205x115Extend& thum) {
    const auto piece = thum.ReferencedSaveEquipmentData();
    // Checked on the piece itself, independently of how its thumbnail is currently dimmed.
    if (!piece || piece->IsEquiped() || piece->locked != 0) return;
    m_Grid.TogglePick(piece->id, [&thum] {
        return !thum.GetAlphaEnable() && HasRoom(CurrentRoom(), static_cast<int32_t>(Picks().size()));
    });
    UpdateSelectNumbers();
    UpdateMasks();
}

void EnhancementMaterialSelectPage::UpdateSelectNumbers() { m_Grid.UpdateSelectNumbers(); }

void EnhancementMaterialSelectPage::UpdateMasks() {
    // Room and count are taken once, so every piece in the pass is judged against the same state.
    const Room room = CurrentRoom();
    const int32_t chosen = static_cast<int32_t>(Picks().size());
    m_Grid.UpdateMasks([&room, chosen](const SaveEquipment& piece) { return Dimmed(piece, room, chosen); });
}

void EnhancementMaterialSelectPage::LockRefresh() {
    for (Thum205x115Extend* thum : GetThums()) EquipmentPickGrid::ShowMarks(*thum);
    // Comes before the renewal below, so the numbers and the room are computed from the picks that
    // remain.
    m_Grid.DropLockedPicks();
    UpdateSelectNumbers();
    UpdateMasks();
}

// Replaces the selection instead of adding to it, taking favorites in their stored order until 20
// are chosen; skipped pieces do not use up a place.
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
