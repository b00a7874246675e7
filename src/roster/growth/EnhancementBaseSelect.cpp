/*
 * Runs the base selection scene, with the flow in TemporaryEnhancementData deciding the sort menu,
 * the stat forms, the storage key and the kind of record listed. SetUp restores the stored form,
 * Start lets the view appear once the fade has finished, and OnAfterAppear starts the transition
 * that builds the first list page. Later transitions first take the present page away and then
 * build a new one from the saved sort order. SwitchForm instead changes the thumbnails in place
 * and stores the form, which pages built later receive.
 */
#include "roster/growth/EnhancementBaseSelect.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "roster/growth/EnhancementBaseSelect_InputListener.h"
#include "shell/PageSwap.h"
#include "shell/PopupBase.h"
#include "shell/ProvisionalCharacters.h"
#include "shell/TutorialSteps.h"
#include "shell/scenes/SceneManager.h"
#include "state/PlayerCaches.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SaveSortingOrder.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <algorithm>

namespace {

using Flow = EnhancementTopItem;
using Menu = SortingMenuNumber;

// Everything else counts as awakening for the descriptions and the guide popup, including a state
// in which no flow is chosen.
bool IsEnhancementFlow(Flow flow) {
    return flow == Flow::EnhancementCharacter || flow == Flow::EnhancementElementStone || flow == Flow::EnhancementEquipment;
}

bool IsStoneFlow(Flow flow) { return flow == Flow::EnhancementElementStone || flow == Flow::AwakeningElementStone; }

}  // namespace

// The five flows answered here are the same five that PageTransitionEnumerator builds a sorted
// list for; a flow added there needs its menu here too.
std::optional<SortingMenuNumber> EnhancementBaseSelect::MenuOf(EnhancementTopItem flow) {
    switch (flow) {
    case Flow::EnhancementCharacter: return Menu::EnhancementBaseCharacter;
    case Flow::EnhancementElementStone: return Menu::EnhancementBaseElementStone;
    case Flow::EnhancementEquipment: return Menu::EnhancementBaseEquipment;
    case Flow::AwakeningCharacter: return Menu::AwakeningBaseCharacter;
    case Flow::AwakeningElementStone: return Menu::AwakeningBaseElementStone;
    default: return std::nullopt;
    }
}

// The text is the key of a stored value: changing one makes the user's earlier choice unfindable,
// and the flow starts with its first form again.
std::string EnhancementBaseSelect::FormKeyOf(EnhancementTopItem flow) {
    switch (flow) {
    case Flow::EnhancementCharacter: return "thum205x115form(scene:enhancement_base_character_select)";
    case Flow::EnhancementElementStone: return "thum205x115form(scene:enhancement_base_element_stone_select)";
    case Flow::EnhancementEquipment: return "thum205x115form(scene:enhancement_base_equipment_select)";
    case Flow::AwakeningCharacter: return "thum205x115form(scene:awakening_base_character_select)";
    case Flow::AwakeningElementStone: return "thum205x115form(scene:awakening_base_element_stone_select)";
    default: return {};
    }
}

// SetUp and SwitchForm take the first form without asking, so a list returned here must hold at
// least one. The character forms also serve when no flow is chosen.
std::span<const Thum205x115ExtendForm> EnhancementBaseSelect::FormsOf(EnhancementTopItem flow) {
    if (IsStoneFlow(flow)) return Thum205x115Extend::ElementStoneForms;
    if (flow == Flow::EnhancementEquipment) return Thum205x115Extend::EquipmentForms;
    return Thum205x115Extend::CharacterForms;
}

std::optional<InputListenerClass> EnhancementBaseSelect::InputListenerType() const {
    return InputListenerClass::Of<EnhancementBaseSelect_InputListener>();
}

void EnhancementBaseSelect::SetUp() {
    ViewBase::SetUp();
    // The nodes are gathered first, because the button and description lines below reach them
    // through this group.
    m_NodeGroup = EnhancementBaseSelect_NodeGroup(GetObject());
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    // The stone flows get no switch button, so their form stays the one chosen below.
    if (engine::Button* formSwitch = m_NodeGroup.DispSwitchButton.Get()) formSwitch->GetObject().SetActive(!IsStoneFlow(flow));
    thumbnail::SetActive(m_NodeGroup.EnhancementDescription, IsEnhancementFlow(flow));
    thumbnail::SetActive(m_NodeGroup.AwakeningDescription, !IsEnhancementFlow(flow));
    // A stored number that is none of the flow's forms (an older list, a changed store) reads as the
    // first form.
    const auto forms = FormsOf(flow);
    const std::string key = FormKeyOf(flow);
    const int32_t stored = key.empty() ? 0 : PlayerCaches::GetInt(key, static_cast<int32_t>(forms.front()));
    const auto found = std::find_if(forms.begin(), forms.end(),
                                    [stored](Thum205x115ExtendForm form) { return static_cast<int32_t>(form) == stored; });
    m_Thum205x115ExtendForm = found != forms.end() ? *found : forms.front();
}

void EnhancementBaseSelect::Start() {
    ViewBase::Start();
    // The fade may finish after the scene is gone; the callback tests this reference before it
    // uses the scene.
    const engine::Ref<EnhancementBaseSelect> self = this;
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) {
        scenes->FadeFinish([self] {
            if (self) self->Appear();
        });
    } else {
        // Without a scene manager there is no fade to wait for, and the view would otherwise never
        // appear.
        Appear();
    }
}

void EnhancementBaseSelect::OnAfterAppear() {
    ViewBase::OnAfterAppear();
    StartPageTransition();
}

// The page is looked up each time instead of being kept in a member, so a page that has gone needs
// no resetting. Only direct children of the position are asked, and the first page found is the
// answer.
EnhancementBaseSelectPage* EnhancementBaseSelect::Page() const {
    const engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) return nullptr;
    for (engine::Object* child : position->Children())
        if (EnhancementBaseSelectPage* page = child->GetComponent<EnhancementBaseSelectPage>()) return page;
    return nullptr;
}

void EnhancementBaseSelect::StartPageTransition() { StartEnumerator(PageTransitionEnumerator()); }

void EnhancementBaseSelect::SwitchForm() {
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    const auto forms = FormsOf(flow);
    const auto current = std::find(forms.begin(), forms.end(), m_Thum205x115ExtendForm);
    // Steps round the list: with three forms, index 0 goes to 1 and index 2 goes back to 0. A form
    // that is not in the list also leads to the first; that test stands first because the end
    // position must not be advanced.
    const auto next = current == forms.end() || current + 1 == forms.end() ? forms.begin() : current + 1;
    m_Thum205x115ExtendForm = *next;
    if (const engine::Object* position = m_NodeGroup.PagePosition.Get()) {
        for (Thum205x115Extend* thum : position->GetComponentsInChildren<Thum205x115Extend>(true)) {
            // Equipment thumbnails have a switching call of their own, as in MakeGridThum of the
            // page.
            if (flow == Flow::EnhancementEquipment) thum->SwitchFormForEquip(m_Thum205x115ExtendForm);
            else thum->SwitchForm(m_Thum205x115ExtendForm);
        }
    }
    // With no flow the key is empty and the new form lasts only as long as this scene object. A
    // failed save is logged, and the form on screen stays switched.
    if (const std::string key = FormKeyOf(flow); !key.empty()) {
        PlayerCaches::SetInt(key, static_cast<int32_t>(m_Thum205x115ExtendForm));
        if (!PlayerCaches::Save()) engine::Log(engine::LogLevel::Warning, "base selection: the stat form was not saved");
    }
}

engine::Routine EnhancementBaseSelect::PageTransitionEnumerator() {
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    const std::optional<Menu> menu = MenuOf(flow);
    const SaveSortingOrder& order = SaveSortingOrder::Instance();
    // An empty menu equals none of the values compared below, so without a flow this stays false
    // and the plain sort button is shown.
    bool filtered = false;
    if (menu == Menu::EnhancementBaseCharacter || menu == Menu::AwakeningBaseCharacter) filtered = order.isCharacterExclusion(*menu);
    else if (menu == Menu::EnhancementBaseElementStone || menu == Menu::AwakeningBaseElementStone)
        filtered = order.isElementStoneExclusion(*menu);
    else if (menu == Menu::EnhancementBaseEquipment) filtered = order.isEquipmentExclusion(*menu);
    // The two buttons share one role and are switched oppositely, so that one of them is on at a
    // time.
    if (engine::Button* plain = m_NodeGroup.SortButton.Get()) plain->GetObject().SetActive(!filtered);
    if (engine::Button* now = m_NodeGroup.SortButtonNow.Get()) now->GetObject().SetActive(filtered);

    // The old page must be gone before the new one is created, since Page() returns the first page
    // under the position and could otherwise find the old one. The sorted list is fetched after
    // this wait and so reflects the records as they are then.
    co_await DisappearAndDetach(Page());

    engine::Object* position = m_NodeGroup.PagePosition.Get();
    EnhancementBaseSelectPage* page = nullptr;
    switch (flow) {
    case Flow::EnhancementCharacter:
    case Flow::AwakeningCharacter:
        // The menu has a value in each of these cases, because MenuOf answers for the same flows.
        page = EnhancementBaseSelectPage::Create(order.GetSortedCharacterList(*menu), m_Thum205x115ExtendForm, position);
        break;
    case Flow::EnhancementElementStone:
    case Flow::AwakeningElementStone:
        page = EnhancementBaseSelectPage::Create(order.GetSortedElementStoneList(*menu), m_Thum205x115ExtendForm, position);
        break;
    case Flow::EnhancementEquipment:
        page = EnhancementBaseSelectPage::Create(order.GetSortedEquipmentList(*menu), m_Thum205x115ExtendForm, position);
        break;
    default:
        engine::Log(engine::LogLevel::Warning, "base selection: no growth flow is chosen; the list stays empty");
        // An empty list of any kind would do; it still gives a page, so the next transition has
        // something to replace and the empty text root is shown.
        page = EnhancementBaseSelectPage::Create(SaveData::List<SaveCharacter>{}, m_Thum205x115ExtendForm, position);
        break;
    }
    co_await AppearAndWait(page);

    // Opened after the wait above, so the guide lies over a page that has already appeared.
    GetTutorialSteps().OpenDescriptionOfFunctionPopup(
        IsEnhancementFlow(flow) ? DescriptionOfFunctionType::PartyEnhance : DescriptionOfFunctionType::PartyAwakening, {});

    ProvisionalCharacters& provisional = GetProvisionalCharacters();
    if (provisional.IsDeleteCharacter())
        if (PopupBase* notice = provisional.Create()) notice->Appear();
}
