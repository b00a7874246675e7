/*
 * Runs the picker popup that changes one entry of one team member: the character, the element
 * stone or one of three equipment slots. Create fixes the mode, the team and the role, shows the
 * member's present entry on both the before and the after side, and starts the lazily filled grid
 * of owned records. A tap on a grid entry replaces only the after side, and UpdateThum then moves
 * the selected mark. For characters and stones nothing reaches the team list until DecideExec
 * writes the rows, closes the popup and has the party view redraw from them. Equipment mode
 * branches off to its own methods at the start of most steps.
 */
#include "roster/party/PartyEdit.h"

#include "content/MasterChara.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/SoundManager.h"
#include "content/VoiceType.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/party/Party.h"
#include "roster/party/PartyEdit_InputListener.h"
#include "roster/party/PartyEditMarks.h"
#include "roster/party/PossesionThumSelected.h"
#include "state/SaveEquipment.h"
#include "state/possession/PartyListRows.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SceneCanvases.h"
#include "ui/SortingOrder.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The roles that make up one team. Counting the members, labelling the grid and clearing a former
// holder all walk this same list, so a role missing here would be skipped by all three.
constexpr PartyRole TeamRoles[] = {PartyRole::Leader, PartyRole::Second, PartyRole::Third, PartyRole::Sub};

using Menu = SortingMenuNumber;

void PartyEditSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// The forms SwitchForm cycles through, in their cycling order. The default case serves all three
// equipment slots.
std::span<const Thum205x115ExtendForm> FormsOf(CharacterColumnType type) {
    switch (type) {
    case CharacterColumnType::Character: return Thum205x115Extend::CharacterForms;
    case CharacterColumnType::ElementStone: return Thum205x115Extend::ElementStoneForms;
    default: return Thum205x115Extend::EquipmentForms;
    }
}

/// The master character id of the record; none when the master table lacks its row.
std::optional<int32_t> MasterCharaIdOf(const SaveCharacter& character) {
    // MasterChara() throws when the master row is missing. Turning that into an empty optional
    // lets OnAfterDisappear skip the voice instead of failing while the popup closes.
    try {
        return character.MasterChara().id();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// Nothing is put in place of the tag, so the words around it join: "A<br>B" becomes "AB".
std::string WithoutBr(std::string text) { return thumbnail::Replace(std::move(text), "<br>", ""); }

/// The stone's formation effect and bless texts; empty where the master rows are missing.
std::pair<std::string, std::string> StoneTextsOf(const SaveElementStone& stone) {
    const std::shared_ptr<const MasterElementStone> master = stone.MasterElementStone();
    // Without a master row both texts stay empty, and refreshElementStone then blanks both text
    // nodes.
    if (!master) return {};
    std::pair<std::string, std::string> texts;
    // The two texts are looked up in separate try blocks, so a missing formation skill still
    // leaves the bless text, and the other way round.
    try {
        texts.first = master->ElementSkillActive().description();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning, "party edit: no formation skill of stone " + std::to_string(stone.element_stone_id));
    }
    try {
        // Exactly three awakenings select the changed passive; a count of 2, for example, still
        // shows the main one.
        const MasterElementSkillPassive& bless =
            stone.GetAwakeningCount() == 3 ? master->ChangeMainSkillPassive() : master->MainSkillPassive();
        texts.second = WithoutBr(bless.description());
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning, "party edit: no bless skill of stone " + std::to_string(stone.element_stone_id));
    }
    return texts;
}

}  // namespace

// Returns nullptr when the view cannot be created. The nodes, mode, team and role are set before
// any display call, because those calls pick their nodes by mode and read the member's row by team
// and role.
PartyEdit* PartyEdit::Create(CharacterColumnType selectType, PartyAttribute attribute, PartyRole role) {
    PartyEdit* picker = CreateView<PartyEdit>(BundlePath, TemplatePath);
    if (!picker) return nullptr;
    picker->m_NodeGroup = PartyEdit_NodeGroup(picker->GetObject());
    picker->m_SelectType = selectType;
    picker->m_PartyAttribute = attribute;
    picker->m_PartyRole = role;
    picker->m_DecideFlag = false;
    // The callbacks are kept in m_Fill and may run in later frames, so they test this reference at
    // each call rather than rely on the raw pointer.
    const engine::Ref<PartyEdit> self = picker;
    LazyThumbnailFill::Callbacks callbacks;
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        return self ? self->MakeGridThum(slot, index) : nullptr;
    };
    callbacks.point = [self](engine::Object& item, int32_t index) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>(); thum && self) self->PointGridThum(*thum, index);
    };
    // Role labels and the selected mark are applied here because neither MakeGridThum nor
    // PointGridThum sets them for the record an entry now shows.
    callbacks.afterFill = [self](engine::Object& item, int32_t) {
        if (Thum205x115Extend* thum = item.GetComponent<Thum205x115Extend>(); thum && self) self->UpdateThum(*thum);
    };
    picker->m_Fill = LazyThumbnailFill(*picker, picker->m_NodeGroup.ScrollContent.Get(),
                                       picker->m_NodeGroup.ScrollViewport.Get(), {FillCap, true}, std::move(callbacks));
    picker->commonDisp();
    switch (selectType) {
    case CharacterColumnType::Character: picker->characterDisp(); break;
    case CharacterColumnType::ElementStone: picker->elementStoneDisp(); break;
    default: picker->equipmentDisp(); break;
    }
    // Comes after the display call: for characters and stones that call sets
    // m_Thum205x115ExtendForm through ShowMemberEntry, and MakeGridThum builds the grid entries in
    // that form.
    picker->ThumRefresh();
    return picker;
}

std::optional<InputListenerClass> PartyEdit::InputListenerType() const {
    return InputListenerClass::Of<PartyEdit_InputListener>();
}

// The switches in this class reach equipment through their default case, so a new column type
// would be handled there as equipment while this test returned false for it.
bool PartyEdit::IsEquipmentMode() const {
    return m_SelectType == CharacterColumnType::Equipment_1 || m_SelectType == CharacterColumnType::Equipment_2 ||
           m_SelectType == CharacterColumnType::Equipment_3;
}

SortingMenuNumber PartyEdit::MenuNumber() const {
    switch (m_SelectType) {
    case CharacterColumnType::Character: return Menu::PartyEditCharacter;
    case CharacterColumnType::ElementStone: return Menu::PartyEditElementStone;
    default: return Menu::PartyEditEquipment;
    }
}

// Has to name the same row as Party::GetPartyListIndex for the same team and role, since
// DecideExec finds the former holder with that one and writes the member with this one.
int32_t PartyEdit::MemberRowIndex() const {
    return party_rows::GetPartyListIndex(static_cast<int32_t>(m_PartyAttribute), static_cast<int32_t>(m_PartyRole));
}

// Returns the row by value. Changing its ids has no effect on the team list until the row goes
// back through WriteMembers.
SaveParty PartyEdit::MemberRow() const { return party_rows::ReadRow(MemberRowIndex()); }

// Counts the roles of this team whose character id is not 0, the value of an empty place. It reads
// the team list, so a choice that is not yet decided does not count.
int32_t PartyEdit::getCharacterCount() const {
    int32_t count = 0;
    for (const PartyRole role : TeamRoles)
        if (party_rows::ReadRow(Party::GetPartyListIndex(m_PartyAttribute, role)).user_character_id != 0) ++count;
    return count;
}

// The difference is the present value minus the chosen one, so a negative number is a gain. From
// 1200 to 1500 it is -300 and Up shows; at 0 both icons are off.
void PartyEdit::updownIconActive(int32_t difference, const engine::Ref<engine::Object>& up,
                                 const engine::Ref<engine::Object>& down) {
    thumbnail::SetActive(up, difference < 0);
    thumbnail::SetActive(down, difference > 0);
}

void PartyEdit::SetResetInteractable(bool interactable) {
    if (engine::Button* reset = m_NodeGroup.ResetButton[m_SelectType].Get()) reset->SetInteractable(interactable);
}

// A button that is absent from the map or null counts as not interactable. The lookup uses find
// because operator[] may insert and so cannot be used in a const method.
bool PartyEdit::ResetInteractable() const {
    const auto found = m_NodeGroup.ResetButton.find(m_SelectType);
    return found != m_NodeGroup.ResetButton.end() && found->second && found->second->Interactable();
}

// Called after the grid is refilled and after the after-side entry is rebuilt, since both replace
// objects that can be tapped. With another kind of listener, or none, nothing happens.
void PartyEdit::RebindInput() {
    if (auto* listener = dynamic_cast<PartyEdit_InputListener*>(GetInputListener())) listener->AddButton();
}

void PartyEdit::commonDisp() {
    // Every mode's nodes are hidden first and the selected mode's shown afterwards. In the
    // opposite order this loop would hide the selected ones again.
    for (auto* nodes : {&m_NodeGroup.TitleText, &m_NodeGroup.ExplanationText, &m_NodeGroup.ResultTop})
        for (const auto& [type, node] : *nodes) thumbnail::SetActive(node, false);
    thumbnail::SetActive(m_NodeGroup.TitleText[m_SelectType], true);
    thumbnail::SetActive(m_NodeGroup.ExplanationText[m_SelectType], true);
    thumbnail::SetActive(m_NodeGroup.ResultTop[m_SelectType], true);
}

template <typename Record>
void PartyEdit::ShowMemberEntry(const Record* record, Thum205x115ExtendForm form, engine::Object* originalPosition,
                                engine::Object* changePosition) {
    // Both sides are built from the same record, so the popup opens with before and after equal.
    // Without a record no entry is built and Reset is disabled.
    if (record) {
        m_OriginalThum = Thum205x115Extend::Create(*record, form, originalPosition);
        m_ChangeThum = Thum205x115Extend::Create(*record, form, changePosition);
        if (Thum205x115Extend* original = m_OriginalThum.Get()) {
            original->SetRoleLabel(m_PartyRole);
            original->Appear();
        }
        if (Thum205x115Extend* change = m_ChangeThum.Get()) change->Appear();
    }
    SetResetInteractable(record != nullptr);
    // Set even for an empty place, because the grid takes its form from here whether or not the
    // member has an entry.
    m_Thum205x115ExtendForm = form;
}

void PartyEdit::characterDisp() {
    const SaveParty row = MemberRow();
    // Id 0 means that the role has no character, so the lookup is skipped and both sides stay
    // empty.
    const std::shared_ptr<SaveCharacter> character = row.user_character_id != 0 ? row.GetCharacter() : nullptr;
    const auto& nodes = m_NodeGroup.CharacterNode;
    // Has to precede the Reset rule below, which only narrows the state set here: an empty place
    // stays disabled whatever the team's count is.
    ShowMemberEntry(character.get(), Thum205x115ExtendForm::Lv, nodes.OriginalPosition.Get(), nodes.ChangePosition.Get());
    // A Leader who is the team's only character cannot be taken out.
    SetResetInteractable(ResetInteractable() && (getCharacterCount() != 1 || m_PartyRole != PartyRole::Leader));
    refresh();
}

void PartyEdit::elementStoneDisp() {
    const SaveParty row = MemberRow();
    const std::shared_ptr<SaveElementStone> stone = row.user_element_stone_id != 0 ? row.GetElementStone() : nullptr;
    const auto& nodes = m_NodeGroup.ElmentStoneNode;
    ShowMemberEntry(stone.get(), Thum205x115ExtendForm::FormationLv, nodes.OriginalPosition.Get(),
                    nodes.ChangePosition.Get());
    if (engine::Button* formSwitch = m_NodeGroup.FormSwitchButton.Get()) formSwitch->GetObject().SetActive(false);
    refresh();
}

// Grid indices refer to the list of the current mode, and this is their upper bound in
// MakeGridThum and PointGridThum.
int32_t PartyEdit::ListCount() const {
    switch (m_SelectType) {
    case CharacterColumnType::Character: return static_cast<int32_t>(m_Characters.size());
    case CharacterColumnType::ElementStone: return static_cast<int32_t>(m_ElementStones.size());
    default: return static_cast<int32_t>(m_Equipments.size());
    }
}

// Rebuilds the grid from the saved sorting and filter of this mode's menu. Of the two sort buttons
// one shows at a time, the filter variant while the order excludes something.
void PartyEdit::ThumRefresh() {
    const SaveSortingOrder& order = SaveSortingOrder::Instance();
    const Menu menu = MenuNumber();
    const bool filtered = m_SelectType == CharacterColumnType::Character      ? order.isCharacterExclusion(menu)
                          : m_SelectType == CharacterColumnType::ElementStone ? order.isElementStoneExclusion(menu)
                                                                              : order.isEquipmentExclusion(menu);
    if (engine::Button* filter = m_NodeGroup.SortButtonFilter.Get()) filter->GetObject().SetActive(filtered);
    if (engine::Button* plain = m_NodeGroup.SortButton.Get()) plain->GetObject().SetActive(!filtered);
    // All three lists are emptied, so only the one that belongs to the mode holds records
    // afterwards.
    m_Characters.clear();
    m_ElementStones.clear();
    m_Equipments.clear();
    switch (m_SelectType) {
    case CharacterColumnType::Character: m_Characters = order.GetSortedCharacterList(menu); break;
    case CharacterColumnType::ElementStone: m_ElementStones = order.GetSortedElementStoneList(menu); break;
    default: m_Equipments = order.GetSortedEquipmentList(menu); break;
    }
    // The list has to be complete before this call, because the fill asks for entries by index
    // into it. Update then carries the fill on frame by frame.
    m_Fill.Refill(ListCount());
    RebindInput();
}

// Builds the grid entry for one index. An index outside the list, a null record or a failed
// creation gives nullptr and leaves the slot without an entry.
engine::Object* PartyEdit::MakeGridThum(engine::Object& slot, int32_t index) {
    if (index < 0 || index >= ListCount()) return nullptr;
    const auto at = static_cast<size_t>(index);
    Thum205x115Extend* thum = nullptr;
    switch (m_SelectType) {
    case CharacterColumnType::Character:
        if (m_Characters[at]) thum = Thum205x115Extend::Create(*m_Characters[at], m_Thum205x115ExtendForm, &slot);
        break;
    case CharacterColumnType::ElementStone:
        if (m_ElementStones[at]) thum = Thum205x115Extend::Create(*m_ElementStones[at], m_Thum205x115ExtendForm, &slot);
        break;
    default:
        if (m_Equipments[at]) thum = Thum205x115Extend::Create(*m_Equipments[at], m_Thum205x115ExtendForm, &slot);
        if (thum) thum->SwitchFormForEquip(m_Thum205x115ExtendForm);
        break;
    }
    if (!thum) return nullptr;
    const engine::Ref<PartyEdit> self = this;
    const engine::Ref<Thum205x115Extend> tapped = thum;
    // The action captures the entry and not the index. PointGridThum can give the same entry
    // another record later, and a tap then chooses the record it holds at that moment.
    thum->SetClickAction([self, tapped] {
        if (!self || !tapped) return;
        PartyEditSe("se_cmn_choice");
        self->SetChangeThum(*tapped);
    });
    thum->Appear();
    // The mark is created hidden; UpdateThum decides later whether it shows.
    if (PossesionThumSelected* mark = CreateView<PossesionThumSelected>(BundlePath, SelectedMarkTemplatePath, &thum->GetObject()))
        mark->GetObject().SetActive(false);
    return &thum->GetObject();
}

// Gives an existing entry the record of another index without rebuilding it. The tap action stays
// valid because it reads the record from the entry.
void PartyEdit::PointGridThum(Thum205x115Extend& thum, int32_t index) {
    if (index < 0 || index >= ListCount()) return;
    const auto at = static_cast<size_t>(index);
    switch (m_SelectType) {
    case CharacterColumnType::Character:
        if (m_Characters[at]) thum.SetSaveData(*m_Characters[at]);
        break;
    case CharacterColumnType::ElementStone:
        if (m_ElementStones[at]) thum.SetSaveData(*m_ElementStones[at]);
        break;
    default:
        if (m_Equipments[at]) thum.SetSaveData(*m_Equipments[at]);
        break;
    }
}

void PartyEdit::Update() {
    PopupBase::Update();
    // Advances the lazy fill by one step per frame, so the grid is not tied to being built within
    // the call that refilled it.
    m_Fill.Step();
}

std::vector<Thum205x115Extend*> PartyEdit::ThumInstancesInScrollArea() const {
    std::vector<Thum205x115Extend*> thums;
    for (engine::Object* item : m_Fill.Items())
        if (Thum205x115Extend* thum = item->GetComponent<Thum205x115Extend>()) thums.push_back(thum);
    return thums;
}

std::vector<Thum205x115Extend*> PartyEdit::GetThums() const {
    const engine::Object* content = m_NodeGroup.ScrollContent.Get();
    // Without a content node the result is empty, so the refresh loops simply have nothing to
    // update.
    return content ? content->GetComponentsInChildren<Thum205x115Extend>(true) : std::vector<Thum205x115Extend*>{};
}

void PartyEdit::UpdateThum(Thum205x115Extend& thum) {
    if (IsEquipmentMode()) {
        UpdateEquipmentThum(thum);
        return;
    }
    const bool character = m_SelectType == CharacterColumnType::Character;
    int32_t id = 0;
    if (character) {
        if (const auto record = thum.ReferencedSaveCharacterData()) id = record->id;
    } else if (const auto record = thum.ReferencedSaveElementStoneData()) {
        id = record->id;
    }
    // The label is cleared first because the entry may still carry the role of a record it showed
    // before.
    thum.SetRoleLabel(PartyRole::None);
    for (const PartyRole role : TeamRoles) {
        const SaveParty row = party_rows::ReadRow(Party::GetPartyListIndex(m_PartyAttribute, role));
        // Labels follow the rows of the team list, not the pending choice, so a tapped entry gets
        // its new role only once the choice is decided. The test for 0 keeps an entry without a
        // record from matching an empty place.
        if (id != 0 && (character ? row.user_character_id : row.user_element_stone_id) == id) thum.SetRoleLabel(role);
    }
    int32_t changeId = 0;
    if (const Thum205x115Extend* change = m_ChangeThum.Get()) {
        if (character) {
            if (const auto record = change->ReferencedSaveCharacterData()) changeId = record->id;
        } else if (const auto record = change->ReferencedSaveElementStoneData()) {
            changeId = record->id;
        }
    }
    // After a reset there is no chosen id, and without the test for 0 an entry that has no record
    // would be marked as selected.
    party_edit::SetSelectedMark(thum, changeId != 0 && changeId == id);
    thum.SetEquipedIconActive(false);
}

// Makes the tapped record the pending choice on the after side. The record is checked before the
// old entry is discarded, so a tap on an entry without one leaves the earlier choice in place.
void PartyEdit::SetChangeThum(Thum205x115Extend& thum) {
    if (IsEquipmentMode()) {
        SetChangeEquipment(thum);
        return;
    }
    const bool stoneMode = m_SelectType == CharacterColumnType::ElementStone;
    Thum205x115Extend* built = nullptr;
    if (stoneMode) {
        const std::shared_ptr<SaveElementStone> stone = thum.ReferencedSaveElementStoneData();
        if (!stone) return;
        party_edit::Discard(m_ChangeThum);
        built = Thum205x115Extend::Create(*stone, Thum205x115ExtendForm::FormationLv,
                                          m_NodeGroup.ElmentStoneNode.ChangePosition.Get());
        SetResetInteractable(true);
    } else {
        const std::shared_ptr<SaveCharacter> character = thum.ReferencedSaveCharacterData();
        if (!character) return;
        party_edit::Discard(m_ChangeThum);
        built = Thum205x115Extend::Create(*character, Thum205x115ExtendForm::Lv,
                                          m_NodeGroup.CharacterNode.ChangePosition.Get());
        // Reset stays unavailable only for a Leader in a team of at most one character where it
        // was already disabled. With two characters in the team, a choice enables it again after a
        // reset.
        SetResetInteractable(ResetInteractable() || getCharacterCount() > 1 || m_PartyRole != PartyRole::Leader);
    }
    m_ChangeThum = built;
    if (built) {
        built->Appear();
        // The entry is created in the mode's starting form, so it has to be brought to the form
        // the user last switched to.
        built->SwitchForm(m_Thum205x115ExtendForm);
    }
    RebindInput();
    refresh();
}

void PartyEdit::refresh() {
    if (IsEquipmentMode()) refreshEquipment();
    else if (m_SelectType == CharacterColumnType::ElementStone) refreshElementStone();
    else refreshCharacter();
}

void PartyEdit::refreshCharacter() {
    const auto& nodes = m_NodeGroup.CharacterNode;
    const Thum205x115Extend* original = m_OriginalThum.Get();
    const Thum205x115Extend* change = m_ChangeThum.Get();
    const std::shared_ptr<SaveCharacter> current = original ? original->ReferencedSaveCharacterData() : nullptr;
    const std::shared_ptr<SaveCharacter> chosen = change ? change->ReferencedSaveCharacterData() : nullptr;
    // A missing side counts as 0, so an empty place shows zeros instead of stale numbers.
    const auto stat = [](const std::shared_ptr<SaveCharacter>& c, int32_t SaveCharacter::*field) { return c ? (*c).*field : 0; };
    const std::pair<int32_t SaveCharacter::*, const PartyEditStatNodes*> stats[][2] = {
        {{&SaveCharacter::hp, &nodes.Left.Hp}, {&SaveCharacter::hp, &nodes.Right.Hp}},
        {{&SaveCharacter::attack, &nodes.Left.Attack}, {&SaveCharacter::attack, &nodes.Right.Attack}},
        {{&SaveCharacter::defense, &nodes.Left.Defense}, {&SaveCharacter::defense, &nodes.Right.Defense}}};
    for (const auto& row : stats) {
        const auto field = row[0].first;
        thumbnail::SetText(row[0].second->Text, std::to_string(stat(current, field)));
        const PartyEditStatNodes& right = *row[1].second;
        thumbnail::SetText(right.Text, std::to_string(stat(chosen, field)));
        // With nothing chosen neither icon shows, although the right side drops to 0; the arrows
        // compare two characters and do not mark a removal.
        if (!chosen) {
            thumbnail::SetActive(right.Up, false);
            thumbnail::SetActive(right.Down, false);
        } else if (!original) {
            // The place was empty when the popup opened, so any chosen character counts as a gain
            // in all three stats.
            thumbnail::SetActive(right.Up, true);
            thumbnail::SetActive(right.Down, false);
        } else {
            updownIconActive(stat(current, field) - stat(chosen, field), right.Up, right.Down);
        }
    }
    // The pending choice may have changed, so each grid entry has its label and mark worked out
    // again.
    for (Thum205x115Extend* thum : GetThums()) UpdateThum(*thum);
}

// Fills the before and after texts through one helper. A side without a stone shows level 0 and
// empty effect and bless texts.
void PartyEdit::refreshElementStone() {
    const auto& nodes = m_NodeGroup.ElmentStoneNode;
    const auto side = [](const Thum205x115Extend* thum, const PartyEdit_NodeGroup::ElementStoneSide& texts) {
        const std::shared_ptr<SaveElementStone> stone = thum ? thum->ReferencedSaveElementStoneData() : nullptr;
        thumbnail::SetText(texts.LvText, std::to_string(stone ? stone->skill_level : 0));
        const auto [effect, bless] = stone ? StoneTextsOf(*stone) : std::pair<std::string, std::string>{};
        thumbnail::SetText(texts.EffectText, effect);
        thumbnail::SetText(texts.BlessText, bless);
    };
    side(m_OriginalThum.Get(), nodes.Before);
    side(m_ChangeThum.Get(), nodes.After);
    for (Thum205x115Extend* thum : GetThums()) UpdateThum(*thum);
}

// Takes the entry off the after side only. For characters and stones the row in the team list
// stays as it was until DecideExec finds nothing chosen and writes 0.
void PartyEdit::ResetExec() {
    if (IsEquipmentMode()) {
        party_edit::Discard(m_EquipmentChangeThum[m_SelectType]);
        // The working copy keeps what earlier accepted moves took from other members.
    } else {
        party_edit::Discard(m_ChangeThum);
    }
    SetResetInteractable(false);
    refresh();
}

void PartyEdit::DecideExec() {
    if (IsEquipmentMode()) {
        EquipmentConfirmPopup();
        return;
    }
    const bool character = m_SelectType == CharacterColumnType::Character;
    // Returns a reference to the id the mode edits, so the same steps below can read and overwrite
    // either the character or the stone of a row.
    const auto idOf = [character](SaveParty& row) -> int32_t& {
        return character ? row.user_character_id : row.user_element_stone_id;
    };
    // Stays 0 when the after side is empty, and deciding then clears the member's entry.
    int32_t chosen = 0;
    if (const Thum205x115Extend* change = m_ChangeThum.Get()) {
        if (character) {
            if (const auto record = change->ReferencedSaveCharacterData()) chosen = record->id;
        } else if (const auto record = change->ReferencedSaveElementStoneData()) {
            chosen = record->id;
        }
    }
    if (chosen != 0) {
        // The entry leaves the role of the same team that held it; that role keeps its other entries.
        for (const PartyRole role : TeamRoles) {
            // The entry moves and is not swapped. If Second picks the character held by Leader,
            // Leader's id becomes 0 and Second's becomes that id; Second's former character goes
            // to nobody.
            const int32_t index = Party::GetPartyListIndex(m_PartyAttribute, role);
            SaveParty row = party_rows::ReadRow(index);
            if (idOf(row) != chosen) continue;
            idOf(row) = 0;
            party_rows::WriteMembers(index, row);
            break;
        }
        // Set only for a chosen character, so clearing a place or deciding a stone plays no voice
        // in OnAfterDisappear.
        if (character) m_DecideFlag = true;
    }
    SaveParty member = MemberRow();
    idOf(member) = chosen;
    // Both row writes come before RefreshPartyView, since the party view redraws from the team
    // list.
    party_rows::WriteMembers(MemberRowIndex(), member);
    Disappear();
    RefreshPartyView();
}

// Steps to the next form and wraps at the end. With three forms, position 2 leads to 3 % 3 = 0. A
// form that is not in the list leaves the position at -1, so the first form follows.
void PartyEdit::SwitchForm() {
    const auto forms = FormsOf(m_SelectType);
    // Also keeps the modulo below from dividing by zero.
    if (forms.empty()) return;
    std::ptrdiff_t position = -1;
    for (size_t i = 0; i < forms.size(); ++i)
        if (forms[i] == m_Thum205x115ExtendForm) position = static_cast<std::ptrdiff_t>(i);
    m_Thum205x115ExtendForm = forms[static_cast<size_t>(position + 1) % forms.size()];
    const bool equipment = IsEquipmentMode();
    const auto show = [this, equipment](Thum205x115Extend* thum) {
        if (!thum) return;
        if (equipment) thum->SwitchFormForEquip(m_Thum205x115ExtendForm);
        else thum->SwitchForm(m_Thum205x115ExtendForm);
    };
    for (Thum205x115Extend* thum : GetThums()) show(thum);
    // The before and after entries are held apart from the grid, so they are switched separately.
    // Equipment mode keeps one pair per slot and switches all of them, not just the selected slot.
    if (equipment) {
        for (const auto* thums : {&m_EquipmentOriginalThum, &m_EquipmentChangeThum})
            for (const auto& [slot, thum] : *thums) show(thum.Get());
    } else {
        show(m_OriginalThum.Get());
        show(m_ChangeThum.Get());
    }
}

// The sorting popup receives this mode's menu number, the same key ThumRefresh uses to read the
// order back.
void PartyEdit::SortExec() {
    PartyEditSe("se_cmn_choice");
    if (SortingOrder* popup = SortingOrder::Create(MenuNumber())) popup->Appear();
}

// Plays the new character's voice once the popup has gone, and only for a decided change from one
// character to another. Filling an empty place stays silent because there is no character to
// compare with.
void PartyEdit::OnAfterDisappear() {
    if (m_SelectType != CharacterColumnType::Character || !m_DecideFlag) return;
    const Thum205x115Extend* original = m_OriginalThum.Get();
    const Thum205x115Extend* change = m_ChangeThum.Get();
    const std::shared_ptr<SaveCharacter> before = original ? original->ReferencedSaveCharacterData() : nullptr;
    const std::shared_ptr<SaveCharacter> after = change ? change->ReferencedSaveCharacterData() : nullptr;
    if (!before || !after) return;
    const auto beforeId = MasterCharaIdOf(*before);
    const auto afterId = MasterCharaIdOf(*after);
    // Compares master ids and not record ids, so replacing a character with another owned copy of
    // the same one plays nothing.
    if (!beforeId || !afterId || *beforeId == *afterId) return;
    // The master row of the new character was found just above, so it is read here without another
    // try block.
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayVoiceSimple(after->MasterChara().GetResourceId(), VoiceType::OrganizationCharaChange, -1);
}

// Looks in the main canvas first and then in the system canvas, and redraws the first party view
// found. Without one, the edited rows simply stay in the team list.
void PartyEdit::RefreshPartyView() {
    for (engine::Object* canvas : {SceneCanvases::MainCanvas(), SceneCanvases::SystemCanvas()}) {
        if (!canvas) continue;
        if (Party* party = canvas->GetComponentInChildren<Party>()) {
            party->Refresh();
            return;
        }
    }
}
