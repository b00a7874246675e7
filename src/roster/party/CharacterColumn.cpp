/*
 * Shows one place of a party team as a column: a character card, an element stone and three pieces
 * of equipment, with a status panel for the stone and each piece. Create binds the nodes and
 * stores the party and role, from which the other methods derive the row they show or open.
 * Refresh reads that row once and rebuilds every thumbnail and panel from it instead of updating
 * them. The remaining methods toggle the status panels or open the picker and detail popups for
 * the same place.
 */
#include "roster/party/CharacterColumn.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/detail/CharacterDetail.h"
#include "roster/detail/ElementStoneDetail.h"
#include "roster/detail/EquipmentDetail.h"
#include "roster/party/CharacterColumn_InputListener.h"
#include "roster/party/Party.h"
#include "roster/party/PartyEdit.h"
#include "roster/party/StatusElementStone.h"
#include "roster/party/StatusEquipment.h"
#include "shell/ButtonExtra.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/PartyListRows.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x302.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// Drives both the binding of the nodes and the reset in Refresh. Each type listed here gets an
// entry in Slots, which the at() calls below rely on; removing one would make them throw.
constexpr std::pair<CharacterColumnType, const char*> SlotNames[] = {
    {CharacterColumnType::Character, "Ref_Node_Character"},     {CharacterColumnType::ElementStone, "Ref_Node_Element"},
    {CharacterColumnType::Equipment_1, "Ref_Node_Equipment01"}, {CharacterColumnType::Equipment_2, "Ref_Node_Equipment02"},
    {CharacterColumnType::Equipment_3, "Ref_Node_Equipment03"}};

// Slots count from 1, so slot 2 gives Equipment_1 + 2 - 1, which is Equipment_2. This needs the
// three equipment enumerators to be consecutive.
CharacterColumnType EquipmentSlotType(int32_t slot) {
    return static_cast<CharacterColumnType>(static_cast<int32_t>(CharacterColumnType::Equipment_1) + slot - 1);
}

// Anything other than 1 or 2 reads the third id, so the caller must keep slot within 1 to 3.
int32_t EquipmentIdOf(const SaveParty& row, int32_t slot) {
    return slot == 1 ? row.user_equipment_id_1 : slot == 2 ? row.user_equipment_id_2 : row.user_equipment_id_3;
}

/// Taken out of the tree at once, destroyed at the end of the frame.
template <typename View>
void Discard(engine::Ref<View>& held) {
    if (View* view = held.Get()) {
        // Hides the old view right away; otherwise it would show beside its replacement until the
        // destruction takes place.
        view->GetObject().SetActive(false);
        view->GetRuntime().Destroy(view->GetObject());
    }
    held = nullptr;
}

/// Under the holder, keeping its local placement; destroyed when there is no holder.
void PlaceUnder(ViewBase& view, const engine::Ref<engine::Object>& holder) {
    if (engine::Object* parent = holder.Get()) {
        view.GetObject().SetParent(parent, false);
        return;
    }
    // Callers go on using the view after this call, which works only because the destruction is
    // deferred to the end of the frame.
    view.GetRuntime().Destroy(view.GetObject());
}

}  // namespace

CharacterColumn_NodeGroup::CharacterColumn_NodeGroup(const engine::Object& root) {
    for (const auto& [type, name] : SlotNames) {
        const std::string slot = std::string("Ref_pos_Null/") + name;
        SlotNodes nodes{root.Find(slot), FindNodeComponent<engine::Button>(root, slot + "/Ref_Not_Button"),
                        root.Find(slot + "/Ref_Thum"), FindNodeComponent<ButtonExtra>(root, slot + "/Ref_ThumButton"),
                        nullptr};
        // The character slot has no status panel, so its Status stays null.
        if (type != CharacterColumnType::Character) nodes.Status = root.Find(slot + "/Ref_Status");
        Slots[type] = std::move(nodes);
    }
}

// Returns a bound but unfilled column; Refresh has to be called to show the row. The party is held
// through a reference that can become empty, which GetNowPartyAttribute checks for.
CharacterColumn* CharacterColumn::Create(Party& party, engine::Object* parent, PartyRole role) {
    CharacterColumn* column = ViewBase::CreateView<CharacterColumn>(BundlePath, TemplatePath, parent);
    if (!column) return nullptr;
    engine::Object& object = column->GetObject();
    object.SetParent(parent, false);
    object.SetLocalPosition({0, 0, 0});
    column->m_NodeGroup = CharacterColumn_NodeGroup(object);
    column->m_Party = &party;
    column->m_PartyRole = role;
    column->m_StatusActive = false;
    return column;
}

void CharacterColumn::Start() {
    ViewBase::Start();
    AppearImmediately();
}

std::optional<InputListenerClass> CharacterColumn::InputListenerType() const {
    return InputListenerClass::Of<CharacterColumn_InputListener>();
}

PartyAttribute CharacterColumn::GetNowPartyAttribute() const {
    const Party* party = m_Party.Get();
    return party ? party->GetNowPartyAttribute() : PartyAttribute::Invalid;
}

// Finds the row by counting the rows of the current team: for place 2 it passes over that team's
// first two and returns the third. The && keeps seen from advancing on rows of other teams. The
// result is a copy, and a default row when the team has too few.
SaveParty CharacterColumn::Row() const {
    const PartyAttribute team = GetNowPartyAttribute();
    const int32_t place = Party::PartyRoleToIndex(m_PartyRole);
    int32_t seen = 0;
    for (const auto& row : SaveData::PartyList())
        if (row->PartyAttribute() == team && seen++ == place) return *row;
    return SaveParty();
}

bool CharacterColumn::IsCharacter() const { return Row().user_character_id != 0; }

// Maps slots 1 to 3 to array positions 0 to 2; any other slot gives nullptr, as does a slot
// without a thumbnail.
Thum205x115* CharacterColumn::ThumEquipment(int32_t slot) const {
    return slot >= 1 && slot <= 3 ? m_ThumEquipment[static_cast<std::size_t>(slot - 1)].Get() : nullptr;
}

StatusEquipment* CharacterColumn::StatusOfEquipment(int32_t slot) const {
    return slot >= 1 && slot <= 3 ? m_StatusEquipment[static_cast<std::size_t>(slot - 1)].Get() : nullptr;
}

// The two buttons are always set to opposite states, so a slot offers either its empty or its
// filled one. A type without nodes or a button that was not found is passed over.
void CharacterColumn::ShowFilled(CharacterColumnType type, bool filled) const {
    const auto found = m_NodeGroup.Slots.find(type);
    if (found == m_NodeGroup.Slots.end()) return;
    if (engine::Button* empty = found->second.NotButton.Get()) empty->GetObject().SetActive(!filled);
    if (ButtonExtra* full = found->second.ThumButton.Get()) full->GetObject().SetActive(filled);
}

// All slots are first set to empty, so the refreshers only ever switch one to filled and can
// return early on an id of 0. One copy of the row goes to all of them, so the column shows a
// single state.
void CharacterColumn::Refresh() {
    const SaveParty row = Row();
    for (const auto& [type, name] : SlotNames) ShowFilled(type, false);
    RefreshCharacter(row);
    RefreshElementStone(row);
    for (int32_t slot = 1; slot <= 3; ++slot) RefreshEquipment(row, slot);
}

void CharacterColumn::RefreshCharacter(const SaveParty& row) {
    Discard(m_ThumCharacter);
    if (row.user_character_id == 0) return;
    // Depends on the id alone and precedes the lookup, so a row whose character cannot be found
    // still shows as filled, only without a card. The stone and equipment slots follow the same
    // order.
    ShowFilled(CharacterColumnType::Character, true);
    const std::shared_ptr<SaveCharacter> character = row.GetCharacter();
    if (!character) return;
    Thum205x302* card = Thum205x302::Create(*character, GetNowPartyAttribute());
    if (!card) return;
    card->SetRoleIconVisible(m_PartyRole);
    PlaceUnder(*card, m_NodeGroup.Slots.at(CharacterColumnType::Character).Thum);
    // Sibling order is relative to the parent, so this has to follow PlaceUnder.
    card->GetObject().SetAsFirstSibling();
    m_ThumCharacter = card;
}

void CharacterColumn::RefreshElementStone(const SaveParty& row) {
    // Both views go before the id is tested, so a slot that has just been emptied does not keep
    // its old thumbnail or panel.
    Discard(m_ThumElementStone);
    Discard(m_StatusElementStone);
    if (row.user_element_stone_id == 0) return;
    ShowFilled(CharacterColumnType::ElementStone, true);
    const std::shared_ptr<SaveElementStone> stone = row.GetElementStone();
    if (!stone) return;
    const CharacterColumn_NodeGroup::SlotNodes& nodes = m_NodeGroup.Slots.at(CharacterColumnType::ElementStone);
    if (Thum205x115* thum = Thum205x115::Create(*stone)) {
        PlaceUnder(*thum, nodes.Thum);
        thum->Appear();
        m_ThumElementStone = thum;
    }
    if (StatusElementStone* panel = StatusElementStone::Create(*stone)) {
        PlaceUnder(*panel, nodes.Status);
        // A new panel takes over the last state given to StatusActive, so a refresh does not undo
        // the toggle.
        panel->GetObject().SetActive(m_StatusActive);
        m_StatusElementStone = panel;
    }
}

void CharacterColumn::RefreshEquipment(const SaveParty& row, int32_t slot) {
    const auto index = static_cast<std::size_t>(slot - 1);
    Discard(m_ThumEquipment[index]);
    Discard(m_StatusEquipment[index]);
    if (EquipmentIdOf(row, slot) == 0) return;
    const CharacterColumnType type = EquipmentSlotType(slot);
    ShowFilled(type, true);
    const std::shared_ptr<SaveEquipment> piece = row.GetEquipment(slot);
    if (!piece) return;
    const CharacterColumn_NodeGroup::SlotNodes& nodes = m_NodeGroup.Slots.at(type);
    if (Thum205x115* thum = Thum205x115::Create(*piece)) {
        PlaceUnder(*thum, nodes.Thum);
        thum->SetEquipedIconActive(false);
        thum->Appear();
        m_ThumEquipment[index] = thum;
    }
    // The status panel is built from the character and the piece together. Without a character the
    // thumbnail above stays and only the panel is left out.
    const std::shared_ptr<SaveCharacter> character = row.GetCharacter();
    if (!character) return;
    if (StatusEquipment* panel = StatusEquipment::Create(*character, *piece)) {
        PlaceUnder(*panel, nodes.Status);
        panel->GetObject().SetActive(m_StatusActive);
        m_StatusEquipment[index] = panel;
    }
}

void CharacterColumn::StatusActive(bool active) {
    if (StatusElementStone* panel = m_StatusElementStone.Get()) panel->GetObject().SetActive(active);
    for (const engine::Ref<StatusEquipment>& held : m_StatusEquipment)
        if (StatusEquipment* panel = held.Get()) panel->GetObject().SetActive(active);
    // Remembered for panels created later; the loop above reaches only those that exist now.
    m_StatusActive = active;
}

// Every type but the character itself needs a character in the place. The result tells whether the
// request was allowed, not whether a picker opened: it is true even when PartyEdit::Create returns
// nullptr.
bool CharacterColumn::OpenPartyEdit(CharacterColumnType type) const {
    if (type != CharacterColumnType::Character && !IsCharacter()) return false;
    if (PartyEdit* picker = PartyEdit::Create(type, GetNowPartyAttribute(), m_PartyRole)) picker->Appear();
    return true;
}

void CharacterColumn::CharacterDetailExec() const {
    // Reads the row at the moment of the request, by its index in the party list, instead of
    // relying on what the last Refresh showed. An empty place yields no character and opens
    // nothing.
    const SaveParty row = party_rows::ReadRow(Party::GetPartyListIndex(GetNowPartyAttribute(), m_PartyRole));
    if (const std::shared_ptr<SaveCharacter> character = row.GetCharacter())
        if (CharacterDetail* popup = CharacterDetail::Create(*character, false)) popup->Appear();
}

void CharacterColumn::ElementStoneDetailExec() const {
    const SaveParty row = party_rows::ReadRow(Party::GetPartyListIndex(GetNowPartyAttribute(), m_PartyRole));
    if (const std::shared_ptr<SaveElementStone> stone = row.GetElementStone())
        if (ElementStoneDetail* popup = ElementStoneDetail::Create(*stone)) popup->Appear();
}

void CharacterColumn::EquipmentDetailExec(CharacterColumnType type) const {
    // The reverse of EquipmentSlotType: Equipment_3 gives 2 + 1, so slot 3. The check below turns
    // away types that fall outside the three equipment slots.
    const int32_t slot = static_cast<int32_t>(type) - static_cast<int32_t>(CharacterColumnType::Equipment_1) + 1;
    if (slot < 1 || slot > 3) return;
    const SaveParty row = party_rows::ReadRow(Party::GetPartyListIndex(GetNowPartyAttribute(), m_PartyRole));
    if (std::shared_ptr<SaveEquipment> piece = row.GetEquipment(slot))
        if (EquipmentDetail* popup = EquipmentDetail::Create(std::move(piece), false)) popup->Appear();
}
