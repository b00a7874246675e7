/*
 * Runs the sort popup from creation to saving. Create resolves the menu number, reads the stored
 * option of its kind into one of three optional flag records, and shows that kind's nodes. Presses
 * then change only this in-memory record and the order index, with button tints and the order
 * label kept in step. SortExec writes the option under the resolved number, asks the matching
 * screen to rebuild, and closes the popup. Nearly every method relies on the one filled record
 * agreeing with m_SortingType.
 */
#include "ui/SortingOrder.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SceneCanvases.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/SortedListScreens.h"
#include "ui/SortingDrumroll.h"
#include "ui/SortingOrderInputListener.h"
#include "ui/ThumNodes.h"

namespace {

using thumbnail::SetActive;

using Menu = SortingMenuNumber;

// The kind comes from which save key the menu owns: a non-empty element stone key wins, then a
// non-empty equipment key. Everything else counts as a character menu, including the two select
// numbers when they stay unresolved.
SortingType KindOf(Menu number) {
    if (!SaveSortingOrder::GetElementStoneSaveKey(number).empty()) return SortingType::ElementStone;
    if (!SaveSortingOrder::GetEquipmentSaveKey(number).empty()) return SortingType::Equipment;
    return SortingType::Character;
}

// A choice without its own base menu gives back the unresolved number, which Resolve then stores
// as it is.
Menu ResolvedBaseSelect(EnhancementTopItem top) {
    switch (top) {
    case EnhancementTopItem::EnhancementCharacter: return Menu::EnhancementBaseCharacter;
    case EnhancementTopItem::EnhancementElementStone: return Menu::EnhancementBaseElementStone;
    case EnhancementTopItem::EnhancementEquipment: return Menu::EnhancementBaseEquipment;
    case EnhancementTopItem::AwakeningCharacter: return Menu::AwakeningBaseCharacter;
    case EnhancementTopItem::AwakeningElementStone: return Menu::AwakeningBaseElementStone;
    default: return Menu::EnhancementBaseSelect;
    }
}

// Unlike the base screen there are no awakening cases here, so with AwakeningCharacter chosen the
// number stays EnhancementMaterialSelect.
Menu ResolvedMaterialSelect(EnhancementTopItem top) {
    switch (top) {
    case EnhancementTopItem::EnhancementCharacter: return Menu::EnhancementMaterialCharacter;
    case EnhancementTopItem::EnhancementElementStone: return Menu::EnhancementMaterialElementStone;
    case EnhancementTopItem::EnhancementEquipment: return Menu::EnhancementMaterialEquipment;
    default: return Menu::EnhancementMaterialSelect;
    }
}

// A value without a button, or with an empty reference, is skipped, so a template lacking a node
// only loses the tint. The colour multiplies: white leaves the button as drawn, 0.58 darkens it.
template <typename Value>
void Tint(const SortToggleButtons<Value>& buttons, Value value, bool on) {
    const auto button = buttons.find(value);
    if (button == buttons.end() || !button->second) return;
    SceneObjectExtentions::SetMultiplicativeColor(button->second->GetObject(),
                                                  on ? SortingOrder::m_EnableColor : SortingOrder::m_DisableColor);
}

// Flips one value and tints its button to match. Null flags mean the popup is of another kind. A
// value the record doesn't hold is ignored rather than inserted, so the set of keys never grows
// through a press.
template <typename Value>
void Flip(SortFlagMap<Value>* flags, const SortToggleButtons<Value>& buttons, Value value) {
    if (!flags) return;
    auto flag = flags->find(value);
    if (flag == flags->end()) return;
    const bool on = !flag->second;
    // tsl::ordered_map gives only const access to the value through the iterator's arrow; value()
    // is its way to write in place.
    flag.value() = on;
    Tint(buttons, value, on);
}

/// The map of the record; nullptr when the popup is of another kind.
template <typename Record, typename Map>
Map* FlagsOf(std::optional<Record>& record, Map Record::*member) {
    // The pointer leads into the optional's own record, so it is good only until that optional is
    // reset or filled again; callers use it at once.
    return record ? &(*record.*member) : nullptr;
}

}  // namespace

// The order matters: ShowKind switches nodes, so the node group must be found first, and it picks
// the record by the kind that Resolve sets. The input listener's SetUp reads the same nodes and
// kind, so both must be in place before it runs.
SortingOrder* SortingOrder::Create(SortingMenuNumber number) {
    SortingOrder* popup = CreateView<SortingOrder>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = SortingOrderNodeGroup(popup->GetObject());
    popup->Resolve(number);
    popup->ShowKind();
    return popup;
}

std::optional<InputListenerClass> SortingOrder::InputListenerType() const {
    return InputListenerClass::Of<SortingOrderInputListener>();
}

// Replaces the two general select numbers by the menu of the chosen enhancement:
// EnhancementBaseSelect with AwakeningCharacter chosen becomes AwakeningBaseCharacter. The result
// is used for reading, saving and choosing the list to rebuild, so number and kind are set
// together here.
void SortingOrder::Resolve(SortingMenuNumber number) {
    const EnhancementTopItem top = TemporaryEnhancementData::SelectedTopItem();
    if (number == Menu::EnhancementBaseSelect) number = ResolvedBaseSelect(top);
    else if (number == Menu::EnhancementMaterialSelect) number = ResolvedMaterialSelect(top);
    m_SortingMenuNum = number;
    m_SortingType = KindOf(number);
}

// Hides all kinds first, then shows one and fills only its flag record. That single filled record
// is what the toggle methods, SetAll and the save methods test for.
void SortingOrder::ShowKind() {
    SetActive(m_NodeGroup.Character.TopNode, false);
    SetActive(m_NodeGroup.ElementStone.TopNode, false);
    SetActive(m_NodeGroup.Equipment.TopNode, false);
    SetActive(m_NodeGroup.FavoritesSelectionEquipment, false);
    const SaveSortingOrder& store = SaveSortingOrder::Instance();
    // Each kind has its own order enumeration; the number is carried out of the switch so that one
    // call below can set index and label for all of them.
    int32_t order = 0;
    switch (m_SortingType) {
    case SortingType::Character: {
        SetActive(m_NodeGroup.Character.TopNode, true);
        const CharacterSortingOption option = store.ReadCharacterSortingOption(m_SortingMenuNum);
        m_CharacterSortFlag.emplace(option);
        order = static_cast<int32_t>(option.SortingOrder);
        break;
    }
    case SortingType::ElementStone: {
        SetActive(m_NodeGroup.ElementStone.TopNode, true);
        const ElementStoneSortingOption option = store.ReadElementStoneSortingOption(m_SortingMenuNum);
        m_ElementStoneSortFlag.emplace(option);
        order = static_cast<int32_t>(option.SortingOrder);
        break;
    }
    case SortingType::Equipment: {
        SetActive(m_NodeGroup.Equipment.TopNode, true);
        const EquipmentSortingOption option = store.ReadEquipmentSortingOption(m_SortingMenuNum);
        m_EquipmentSortFlag.emplace(option);
        order = static_cast<int32_t>(option.SortingOrder);
        break;
    }
    }
    // Without an override each button takes the colour of its own stored flag.
    TintToggles(std::nullopt);
    SetSortingIndex(order);
}

// The visitor is generic because each group has its own key type. Flags and buttons are passed in
// matching pairs; a new toggle group has to be added here, or its buttons will miss both the first
// tint and the all-on and all-off tints.
template <typename Visit>
void SortingOrder::VisitToggleGroups(Visit visit) {
    if (m_CharacterSortFlag) {
        visit(m_CharacterSortFlag->RarityType, m_NodeGroup.Character.RarityType);
        visit(m_CharacterSortFlag->Type, m_NodeGroup.Character.Type);
        visit(m_CharacterSortFlag->Range, m_NodeGroup.Character.Range);
        visit(m_CharacterSortFlag->FourElements, m_NodeGroup.Character.FourElements);
    } else if (m_ElementStoneSortFlag) {
        visit(m_ElementStoneSortFlag->RarityType, m_NodeGroup.ElementStone.RarityType);
        visit(m_ElementStoneSortFlag->FourElements, m_NodeGroup.ElementStone.FourElements);
    } else if (m_EquipmentSortFlag) {
        visit(m_EquipmentSortFlag->RarityType, m_NodeGroup.Equipment.RarityType);
        visit(m_EquipmentSortFlag->Type, m_NodeGroup.Equipment.Type);
        visit(m_EquipmentSortFlag->Category, m_NodeGroup.Equipment.Category);
    }
}

void SortingOrder::TintToggles(std::optional<bool> allOn) {
    VisitToggleGroups([allOn](const auto& flags, const auto& buttons) {
        // Goes through the flags, not the buttons, so a button without a flag keeps its colour. A
        // given allOn overrides the flag: with true, a value that is off still gets the enabled
        // colour.
        for (const auto& [value, on] : flags) Tint(buttons, value, allOn.value_or(on));
    });
}

// Points into m_NodeGroup, so the caller changes the live label list. The kind is read from
// m_SortingType, which must therefore be set before SetSortingIndex is called.
std::vector<engine::Ref<engine::Object>>* SortingOrder::Labels() {
    switch (m_SortingType) {
    case SortingType::Character: return &m_NodeGroup.Character.SortingOrderText;
    case SortingType::ElementStone: return &m_NodeGroup.ElementStone.SortingOrderText;
    case SortingType::Equipment: return &m_NodeGroup.Equipment.SortingOrderText;
    }
    return nullptr;
}

// The index is stored before any check, so it is kept even when no label fits. With the 12
// character labels, 2 shows "Ref_Lv_desc", while 12 or -1 leaves all of them hidden.
void SortingOrder::SetSortingIndex(int32_t index) {
    m_PulldownSortingIndex = index;
    std::vector<engine::Ref<engine::Object>>* labels = Labels();
    if (!labels) return;
    for (const auto& label : *labels) SetActive(label, false);
    // A stored order outside the enumeration shows no label.
    if (index >= 0 && static_cast<std::size_t>(index) < labels->size()) SetActive((*labels)[index], true);
}

// The reference is replaced even when no picker could be made, so Drumroll() doesn't keep
// returning an earlier one.
void SortingOrder::Pulldown() {
    SortingDrumroll* picker = SortingDrumroll::Create(m_PulldownSortingIndex);
    m_SortingDrumroll = picker;
    if (picker) picker->Appear();
}

// This and the eight methods below share one path: FlagsOf gives null unless the popup is of that
// kind, and Flip then does nothing. The change stays in memory until SortExec, so closing the
// popup drops it.
void SortingOrder::EnableCharacterRarity(Rarity value) {
    Flip(FlagsOf(m_CharacterSortFlag, &CharacterSortFlag::RarityType), m_NodeGroup.Character.RarityType, value);
}
void SortingOrder::EnableCharacterType(AttackType value) {
    Flip(FlagsOf(m_CharacterSortFlag, &CharacterSortFlag::Type), m_NodeGroup.Character.Type, value);
}
void SortingOrder::EnableCharacterRange(AttackRange value) {
    Flip(FlagsOf(m_CharacterSortFlag, &CharacterSortFlag::Range), m_NodeGroup.Character.Range, value);
}
void SortingOrder::EnableCharacterAttribute(Attribute value) {
    Flip(FlagsOf(m_CharacterSortFlag, &CharacterSortFlag::FourElements), m_NodeGroup.Character.FourElements, value);
}
void SortingOrder::EnableElementStoneRarity(Rarity value) {
    Flip(FlagsOf(m_ElementStoneSortFlag, &ElementStoneSortFlag::RarityType), m_NodeGroup.ElementStone.RarityType,
         value);
}
void SortingOrder::EnableElementStoneAttribute(Attribute value) {
    Flip(FlagsOf(m_ElementStoneSortFlag, &ElementStoneSortFlag::FourElements), m_NodeGroup.ElementStone.FourElements,
         value);
}
void SortingOrder::EnableEquipmentRarity(Rarity value) {
    Flip(FlagsOf(m_EquipmentSortFlag, &EquipmentSortFlag::RarityType), m_NodeGroup.Equipment.RarityType, value);
}
void SortingOrder::EnableEquipmentType(AttackType value) {
    Flip(FlagsOf(m_EquipmentSortFlag, &EquipmentSortFlag::Type), m_NodeGroup.Equipment.Type, value);
}
void SortingOrder::EnableEquipmentCategory(EquipmentCategory value) {
    Flip(FlagsOf(m_EquipmentSortFlag, &EquipmentSortFlag::Category), m_NodeGroup.Equipment.Category, value);
}

// Tinting first is fine because the given value overrides the flags, which are only set
// afterwards. At most one of the three records is filled. The order returns to index 0, the
// "Ref_Rarity_desc" label in all three kinds; nothing is saved yet.
void SortingOrder::SetAll(bool on) {
    TintToggles(on);
    if (m_CharacterSortFlag) m_CharacterSortFlag->AllSet(on);
    if (m_ElementStoneSortFlag) m_ElementStoneSortFlag->AllSet(on);
    if (m_EquipmentSortFlag) m_EquipmentSortFlag->AllSet(on);
    SetSortingIndex(0);
}

void SortingOrder::AllOff() { SetAll(false); }
void SortingOrder::AllOn() { SetAll(true); }

// The label position is cast straight to the order enumeration, so label lists and enumerations
// must keep the same sequence. The write goes under the resolved menu number, the one ShowKind
// read from.
void SortingOrder::CharacterSorting() {
    if (!m_CharacterSortFlag) return;
    SaveSortingOrder::Instance().WriteCharacterSortingOption(
        m_CharacterSortFlag->Option(static_cast<CharacterSortingOrder>(m_PulldownSortingIndex)), m_SortingMenuNum);
}

void SortingOrder::ElementStoneSorting() {
    if (!m_ElementStoneSortFlag) return;
    SaveSortingOrder::Instance().WriteElementStoneSortingOption(
        m_ElementStoneSortFlag->Option(static_cast<ElementStoneSortingOrder>(m_PulldownSortingIndex)),
        m_SortingMenuNum);
}

void SortingOrder::EquipmentSorting() {
    if (!m_EquipmentSortFlag) return;
    SaveSortingOrder::Instance().WriteEquipmentSortingOption(
        m_EquipmentSortFlag->Option(static_cast<EquipmentSortingOrder>(m_PulldownSortingIndex)), m_SortingMenuNum);
}

// Saving comes before the refresh so that the new option is already stored when the screen is told
// to rebuild. The popup disappears even if RefreshList finds no canvas or has no list for the
// menu.
void SortingOrder::SortExec() {
    switch (m_SortingType) {
    case SortingType::Character: CharacterSorting(); break;
    case SortingType::ElementStone: ElementStoneSorting(); break;
    case SortingType::Equipment: EquipmentSorting(); break;
    }
    RefreshList();
    Disappear();
}

// Picks the canvas first and then the screen call by menu number. It is const and touches nothing
// in the popup, only the screens.
void SortingOrder::RefreshList() const {
    SortedListScreens& screens = GetSortedListScreens();
    // The party editor is itself a popup; every other list is a view of the scene.
    const bool partyEdit = m_SortingMenuNum >= Menu::PartyEditCharacter && m_SortingMenuNum <= Menu::PartyEditEquipment;
    // An unresolved select number names no particular list, so it leaves before the canvas lookup
    // and logs no warning.
    if (m_SortingMenuNum == Menu::EnhancementBaseSelect || m_SortingMenuNum == Menu::EnhancementMaterialSelect) return;
    engine::Object* canvas = partyEdit ? SceneCanvases::SystemCanvas() : SceneCanvases::MainCanvas();
    if (!canvas) {
        engine::Log(engine::LogLevel::Warning, "sort popup: no canvas holds the list to rebuild");
        return;
    }
    // Menus of one screen share one call, whatever their kind. A new menu number needs a case
    // here, or deciding will save its option without rebuilding a list.
    switch (m_SortingMenuNum) {
    case Menu::EnhancementBaseCharacter:
    case Menu::EnhancementBaseElementStone:
    case Menu::EnhancementBaseEquipment:
    case Menu::AwakeningBaseCharacter:
    case Menu::AwakeningBaseElementStone: screens.StartEnhancementBasePageTransition(*canvas); break;
    case Menu::EnhancementMaterialCharacter:
    case Menu::EnhancementMaterialElementStone:
    case Menu::EnhancementMaterialEquipment: screens.StartEnhancementMaterialPageTransition(*canvas); break;
    case Menu::AlchemyMaterial: screens.StartAlchemyCombinePageTransition(*canvas); break;
    // The page is the distance from AlchemyMaterial, so PossessionCharacter, directly after it,
    // gives 1. Inserting a menu between these numbers, or reordering them, would open the wrong
    // page.
    case Menu::PossessionCharacter:
    case Menu::PossessionElementStone:
    case Menu::PossessionEquipment:
    case Menu::PossessionSellEquipment: {
        // The pages follow the menus in order: Character 1 to SellEquipment 4.
        const int32_t page = static_cast<int32_t>(m_SortingMenuNum) - static_cast<int32_t>(Menu::AlchemyMaterial);
        screens.SwitchPossessionCategory(*canvas, static_cast<PossessionCategory>(page));
        break;
    }
    case Menu::PartyEditCharacter:
    case Menu::PartyEditElementStone:
    case Menu::PartyEditEquipment: screens.RefreshPartyEditThumbnails(*canvas); break;
    default: break;
    }
}
