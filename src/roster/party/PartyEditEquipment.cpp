// The equipment mode of the member picker: three slots of one member, the category rule between them
// and the moves of pieces from the team's other members through the working copy of the team list.
#include "content/MasterEquipment.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "roster/party/EquipmentChangeConfirm.h"
#include "roster/party/EquipmentConfirm.h"
#include "roster/party/Party.h"
#include "roster/party/PartyEdit.h"
#include "roster/party/PartyEditMarks.h"
#include "state/SaveEquipment.h"
#include "state/possession/PartyListRows.h"
#include "ui/Thum205x115Extend.h"
#include "ui/Thum205x205.h"
#include "ui/ThumNodes.h"

#include <memory>
#include <string>
#include <tuple>

using party_edit::EquipmentSlots;
using party_edit::PieceOf;
using party_edit::SlotField;
using party_edit::SlotId;
using party_edit::SlotNumber;

namespace {

// The order decides the label in UpdateEquipmentThum: SetRoleLabel runs for each role whose row
// wears the piece, so the last match stays.
constexpr PartyRole EquipmentTeamRoles[] = {PartyRole::Leader, PartyRole::Second, PartyRole::Third, PartyRole::Sub};

/// The sums of hp, attack and defense of the pieces the slots' thumbnails show.
struct EquipmentTotals {
    int32_t hp = 0;
    int32_t attack = 0;
    int32_t defense = 0;
};

// A slot without a thumbnail, or a thumbnail without equipment, adds nothing: pieces of 100 and 50
// hp beside an empty third slot give 150, and three empty slots give 0.
EquipmentTotals TotalsOf(const PartyEdit::EquipmentThums& thums) {
    EquipmentTotals totals;
    for (const auto& [slot, thum] : thums)
        if (const std::shared_ptr<SaveEquipment> piece = PieceOf(thum)) {
            totals.hp += piece->hp;
            totals.attack += piece->attack;
            totals.defense += piece->defense;
        }
    return totals;
}

}  // namespace

// Copies by value and index for index, so edits to the copy leave the team list alone until
// EquipmentConfirmExec. Earlier edits in the copy are dropped.
void PartyEdit::CopyWorkingList() {
    m_EquipmentCheckPartyList.clear();
    m_EquipmentCheckPartyList.reserve(SaveData::PartyList().size());
    for (const std::shared_ptr<SaveParty>& row : SaveData::PartyList()) {
        SaveParty copy;
        if (row) {
            copy.id = row->id;
            copy.party_number = row->party_number;
            copy.user_character_id = row->user_character_id;
            copy.user_element_stone_id = row->user_element_stone_id;
            copy.user_equipment_id_1 = row->user_equipment_id_1;
            copy.user_equipment_id_2 = row->user_equipment_id_2;
            copy.user_equipment_id_3 = row->user_equipment_id_3;
        }
        // A null row still gets a default entry here. Skipping it would shift every later row, and
        // the indices from MemberRowIndex and GetPartyListIndex would then hit the wrong member.
        m_EquipmentCheckPartyList.push_back(copy);
    }
}

// Created in the Lv form, then switched to the form the picker currently shows. It stays hidden
// unless its slot is the selected one, because all slots share one holder. On a nullptr result the
// caller's slot counts as empty.
Thum205x115Extend* PartyEdit::BuildChosenEquipment(const SaveEquipment& piece, CharacterColumnType slot) {
    Thum205x115Extend* thum =
        Thum205x115Extend::Create(piece, Thum205x115ExtendForm::Lv, m_NodeGroup.EquipmentNode.ChangePosition.Get());
    if (!thum) return nullptr;
    thum->SetEquipedIconActive(false);
    thum->SetRoleLabelForEquipment(m_PartyRole, slot);
    thum->SwitchFormForEquip(m_Thum205x115ExtendForm);
    thum->Appear();
    thum->GetObject().SetActive(slot == m_SelectType);
    return thum;
}

// Builds the panel from the team list's row. The worn and the chosen thumbnails of a slot are
// separate objects, so discarding a choice leaves the worn one in place for comparison.
void PartyEdit::equipmentDisp() {
    const SaveParty row = MemberRow();
    auto& nodes = m_NodeGroup.EquipmentNode;
    if (Thum205x205* card = Thum205x205::Create(std::make_shared<SaveParty>(row), PartyRole::None, nodes.CharacterPosition.Get())) {
        card->AttackTypeIconSetActive(true);
        card->Appear();
    }
    // Gives every slot an entry in both maps before any piece is looked up, so a slot skipped
    // below is present but empty.
    for (const CharacterColumnType slot : EquipmentSlots) {
        m_EquipmentOriginalThum[slot] = nullptr;
        m_EquipmentChangeThum[slot] = nullptr;
    }
    for (const CharacterColumnType slot : EquipmentSlots) {
        const int32_t n = SlotNumber(slot);
        // Id 0 marks an empty slot. An id for which no piece is found leaves the slot empty as
        // well.
        if (SlotId(row, n) == 0) continue;
        const std::shared_ptr<SaveEquipment> piece = row.GetEquipment(n);
        if (!piece) continue;
        const auto build = [&](const engine::Ref<engine::Object>& holder) {
            Thum205x115Extend* thum = Thum205x115Extend::Create(*piece, Thum205x115ExtendForm::Lv, holder.Get());
            if (!thum) return thum;
            thum->SetRoleLabelForEquipment(m_PartyRole, slot);
            thum->SetEquipedIconActive(false);
            thum->Appear();
            return thum;
        };
        m_EquipmentOriginalThum[slot] = build(nodes.OriginalPosition);
        m_EquipmentChangeThum[slot] = build(nodes.ChangePosition);
    }
    ShowSelectedSlot();
    SetResetInteractable(static_cast<bool>(m_EquipmentOriginalThum[m_SelectType]));
    m_Thum205x115ExtendForm = Thum205x115ExtendForm::Lv;
    // Has to precede refresh, which reads the role labels of the grid from this copy.
    CopyWorkingList();
    refresh();
}

// The worn and chosen thumbnails of all three slots lie on the same two holders, so exactly one
// slot may be active at a time. The selected slot's own button is hidden, since it would lead
// nowhere new.
void PartyEdit::ShowSelectedSlot() {
    for (const CharacterColumnType slot : EquipmentSlots) {
        const bool selected = slot == m_SelectType;
        for (const auto* thums : {&m_EquipmentOriginalThum, &m_EquipmentChangeThum})
            if (const auto found = thums->find(slot); found != thums->end() && found->second)
                found->second->GetObject().SetActive(selected);
        if (engine::Button* button = m_NodeGroup.EquipmentNode.SelectButton[slot].Get())
            button->GetObject().SetActive(!selected);
    }
}

// Ignored outside equipment mode and for a column that is not one of the three slots. The choices
// of the slot being left are kept; only their visibility changes.
void PartyEdit::SelectEquipment(CharacterColumnType slot) {
    if (!IsEquipmentMode() || SlotNumber(slot) < 1 || SlotNumber(slot) > 3) return;
    m_SelectType = slot;
    ShowSelectedSlot();
    // Only a piece the slot wore when the picker opened makes Reset available.
    SetResetInteractable(static_cast<bool>(m_EquipmentOriginalThum[slot]));
    // The grid depends on the selected slot: which entries are blocked by category and which one
    // carries the selected mark both change with it.
    refresh();
}

Thum205x115Extend* PartyEdit::GetSelectEquipmentThum(CharacterColumnType slot) const {
    const auto found = m_EquipmentChangeThum.find(slot);
    return found == m_EquipmentChangeThum.end() ? nullptr : found->second.Get();
}

// Must not be called with the selected slot itself: its choice would match its own category and be
// discarded. An empty slot or an unknown category on either side leaves the slot as it is.
void PartyEdit::categoryCheck(CharacterColumnType slot) {
    const std::shared_ptr<SaveEquipment> selected = PieceOf(m_EquipmentChangeThum[m_SelectType]);
    const std::shared_ptr<SaveEquipment> other = PieceOf(m_EquipmentChangeThum[slot]);
    if (selected && other && party_edit::SameCategory(*selected, *other)) party_edit::Discard(m_EquipmentChangeThum[slot]);
}

void PartyEdit::SetChangeEquipment(Thum205x115Extend& thum) {
    const std::shared_ptr<SaveEquipment> piece = thum.ReferencedSaveEquipmentData();
    if (!piece) return;
    // Refuses the piece while another slot holds its category. This runs before anything is
    // changed, so a refused tap leaves choice, Reset and working copy untouched.
    for (const CharacterColumnType slot : EquipmentSlots) {
        if (slot == m_SelectType) continue;
        const std::shared_ptr<SaveEquipment> other = PieceOf(m_EquipmentChangeThum[slot]);
        if (other && party_edit::SameCategory(*other, *piece)) return;
    }
    engine::Ref<Thum205x115Extend>& chosen = m_EquipmentChangeThum[m_SelectType];
    // Read before Discard, which clears the handle. It is null when the slot was empty, and
    // ReturnEquipmentExec then leaves the slot empty.
    m_PrevEquipment = PieceOf(chosen);
    party_edit::Discard(chosen);
    chosen = BuildChosenEquipment(*piece, m_SelectType);
    SetResetInteractable(true);
    for (const CharacterColumnType slot : EquipmentSlots)
        if (slot != m_SelectType) categoryCheck(slot);
    // The move is already in the working copy when the confirmation appears. Taking it back
    // therefore needs the fresh copy that ReturnEquipmentExec makes, not just the old thumbnail.
    if (characterEquipmentCheck(m_EquipmentCheckPartyList))
        if (EquipmentChangeConfirm* confirm = EquipmentChangeConfirm::Create()) confirm->Appear();
    refresh();
}

// Repeating the call with unchanged choices returns false. Say slot 1 chooses piece 42, which the
// Third member wears in slot 2: the first call zeroes Third's slot 2, writes 42 into the member's
// slot 1 and returns true. A second call finds 42 only in the member's own row.
// EquipmentConfirmPopup relies on this.
bool PartyEdit::characterEquipmentCheck(std::vector<SaveParty>& list) const {
    const int32_t first = party_rows::PartyAttributeToIndex(static_cast<int32_t>(m_PartyAttribute));
    const int32_t member = MemberRowIndex();
    const auto inList = [&list](int32_t index) { return index >= 0 && static_cast<size_t>(index) < list.size(); };
    // Without a valid member row nothing is written and no loss is reported.
    if (!inList(member)) return false;
    bool lost = false;
    for (const CharacterColumnType slot : EquipmentSlots) {
        const int32_t n = SlotNumber(slot);
        const auto found = m_EquipmentChangeThum.find(slot);
        const std::shared_ptr<SaveEquipment> piece = found == m_EquipmentChangeThum.end() ? nullptr : PieceOf(found->second);
        // An empty choice clears the member's field, so a slot emptied in the picker is emptied in
        // the list too.
        if (!piece) {
            SlotField(list[static_cast<size_t>(member)], n) = 0;
            continue;
        }
        // Only the rows of this team are searched; other teams may keep the same piece. The
        // member's own row is included, so a piece that changes slots is cleared from the old one
        // before it is written to the new one.
        for (int32_t index = first; index < first + party_rows::RolesPerTeam; ++index) {
            if (!inList(index)) continue;
            SaveParty& row = list[static_cast<size_t>(index)];
            for (int32_t k = 1; k <= 3; ++k) {
                if (SlotField(row, k) != piece->id) continue;
                SlotField(row, k) = 0;
                // Clearing the member's own row is a change of slot, not a loss.
                if (index != member) lost = true;
            }
        }
        SlotField(list[static_cast<size_t>(member)], n) = piece->id;
    }
    return lost;
}

// The old choice is discarded first, since its replacement goes under the same holder. Without a
// remembered piece the slot stays empty and Reset goes off.
void PartyEdit::ReturnEquipmentExec() {
    party_edit::Discard(m_EquipmentChangeThum[m_SelectType]);
    if (m_PrevEquipment) {
        m_EquipmentChangeThum[m_SelectType] = BuildChosenEquipment(*m_PrevEquipment, m_SelectType);
        SetResetInteractable(true);
    } else {
        SetResetInteractable(false);
    }
    // Afresh: the removals that earlier accepted moves made in the copy go too.
    CopyWorkingList();
    refresh();
}

// The catching up happens after ReturnEquipmentExec: the copy equals the team list again, while
// another slot may still show a piece taken from a team mate. The check takes that piece anew and
// returns true.
void PartyEdit::EquipmentConfirmPopup() {
    // A copy that had to catch up with the chosen slots ends this Decide; the next one goes on.
    if (characterEquipmentCheck(m_EquipmentCheckPartyList)) return;
    // Before comes from the team list and after from the working copy, which
    // characterEquipmentCheck has just filled with the chosen slots.
    const SaveParty before = MemberRow();
    const int32_t member = MemberRowIndex();
    const SaveParty after = member >= 0 && static_cast<size_t>(member) < m_EquipmentCheckPartyList.size()
                                ? m_EquipmentCheckPartyList[static_cast<size_t>(member)]
                                : SaveParty();
    if (EquipmentConfirm* confirm = EquipmentConfirm::Create(before, after, m_PartyRole)) confirm->Appear();
}

// Row i of the copy belongs to row i of the list, as CopyWorkingList laid it out. All rows are
// written, not just the member's, because team mates may have lost pieces.
void PartyEdit::EquipmentConfirmExec() {
    // Member fields written row by row into the list's own rows: the same values as a new list,
    // while whoever holds a row keeps seeing it.
    for (size_t i = 0; i < m_EquipmentCheckPartyList.size(); ++i)
        party_rows::WriteMembers(static_cast<int32_t>(i), m_EquipmentCheckPartyList[i]);
    // Runs after the loop, so the redraw sees every written row.
    RefreshPartyView();
    Disappear();
}

// Grid thumbnails are reused and updated again on each refresh, so all marks, labels and blocks
// are cleared before the current ones are set.
void PartyEdit::UpdateEquipmentThum(Thum205x115Extend& thum) {
    const std::shared_ptr<SaveEquipment> piece = thum.ReferencedSaveEquipmentData();
    thum.EnableSelect();
    thum.Deselect();
    thum.SetRoleLabel(PartyRole::None);
    thum.ResetRoleLabelForEquipment();
    party_edit::SetSelectedMark(thum, false);
    thum.SetEquipedIconActive(false);
    if (!piece) return;
    // Labels come from the working copy, so a piece moved to this member loses its former wearer's
    // label at once, before Decide.
    for (const PartyRole role : EquipmentTeamRoles) {
        const int32_t index = Party::GetPartyListIndex(m_PartyAttribute, role);
        if (index < 0 || static_cast<size_t>(index) >= m_EquipmentCheckPartyList.size()) continue;
        const SaveParty& row = m_EquipmentCheckPartyList[static_cast<size_t>(index)];
        // The member's own row is left out, since the loop below labels its pieces by slot
        // instead.
        if (row.PartyAttribute() != m_PartyAttribute || role == m_PartyRole) continue;
        if (row.IsEquipping(piece->id)) thum.SetRoleLabel(role);
    }
    for (const CharacterColumnType slot : EquipmentSlots) {
        const std::shared_ptr<SaveEquipment> chosen = PieceOf(m_EquipmentChangeThum[slot]);
        if (!chosen) continue;
        // Blocks every entry sharing a category with another slot's choice, including that chosen
        // piece itself. Entries of the selected slot's own category stay selectable, so its piece
        // can be swapped for a similar one.
        if (slot != m_SelectType && party_edit::SameCategory(*chosen, *piece)) thum.DisableSelect();
        if (chosen->id != piece->id) continue;
        thum.SetRoleLabelForEquipment(m_PartyRole, slot);
        if (slot == m_SelectType) party_edit::SetSelectedMark(thum, true);
    }
}

void PartyEdit::refreshEquipment() {
    const auto& nodes = m_NodeGroup.EquipmentNode;
    const EquipmentTotals worn = TotalsOf(m_EquipmentOriginalThum);
    const EquipmentTotals chosen = TotalsOf(m_EquipmentChangeThum);
    const std::tuple<int32_t, int32_t, const PartyEditStatNodes*, const PartyEditStatNodes*> stats[] = {
        {worn.hp, chosen.hp, &nodes.Left.Hp, &nodes.Right.Hp},
        {worn.attack, chosen.attack, &nodes.Left.Attack, &nodes.Right.Attack},
        {worn.defense, chosen.defense, &nodes.Left.Defense, &nodes.Right.Defense}};
    for (const auto& [left, right, leftNodes, rightNodes] : stats) {
        thumbnail::SetText(leftNodes->Text, std::to_string(left));
        thumbnail::SetText(rightNodes->Text, std::to_string(right));
        // The difference is worn minus chosen, so a gain is negative: 100 worn and 130 chosen
        // gives -30 and the up arrow. Equal sums show neither arrow.
        updownIconActive(left - right, rightNodes->Up, rightNodes->Down);
    }
    for (Thum205x115Extend* thum : GetThums()) UpdateThum(*thum);
}
