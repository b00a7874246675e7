/*
 * Binds click handlers to the buttons collected by the possession view's node group, and one
 * handler to the Android back key. Each handler carries its own copies of what it needs, a
 * reference to the view and a category, tab or menu number, so a click does not go back to the
 * node maps. Tab and form clicks play a cue and call the view, sort clicks open a sorting popup,
 * and the back key changes the scene only after its checks pass.
 */
#include "roster/possession/Possession_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "home/MainMenu.h"
#include "roster/possession/Possession.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"
#include "ui/SortingMenuNumber.h"
#include "ui/SortingOrder.h"

#include <utility>

namespace {

void PossessionSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

bool PossessionMainMenuOpen() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const engine::Object* menuObject = scenes ? scenes->MainMenu() : nullptr;
    const MainMenu* menu = menuObject ? menuObject->GetComponent<MainMenu>() : nullptr;
    return menu && menu->IsOpen();
}

// Item falls into the default together with SellEquipment, but the node group stores no sort
// button for Item, so SetUp does not ask for its menu.
SortingMenuNumber MenuOf(PossessionCategory category) {
    switch (category) {
    case PossessionCategory::Character: return SortingMenuNumber::PossessionCharacter;
    case PossessionCategory::ElementStone: return SortingMenuNumber::PossessionElementStone;
    case PossessionCategory::Equipment: return SortingMenuNumber::PossessionEquipment;
    default: return SortingMenuNumber::PossessionSellEquipment;
    }
}

}  // namespace

// Binds nothing, the back key included, when the object has no Possession component.
void Possession_InputListener::SetUp() {
    Possession* found = GetComponent<Possession>();
    if (!found) return;
    const engine::Ref<Possession> view = found;
    const Possession_NodeGroup& nodes = found->NodeGroup();
    // A map entry can hold a null button; it is passed over so that the remaining ones still get
    // their handlers.
    const auto click = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    for (const auto& [category, button] : nodes.OffButtonCategory)
        click(button, [view, category = category] {
            PossessionSe("se_cmn_tab");
            if (view) view->SwitchCategory(category);
        });
    for (const auto& [tab, button] : nodes.ItemTabInactive)
        click(button, [view, tab = tab] {
            PossessionSe("se_cmn_tab");
            if (view) view->SwitchItemListTab(tab);
        });
    for (const auto& [category, button] : nodes.SwitchFormButton)
        click(button, [view] {
            PossessionSe("se_cmn_choice");
            if (view) view->SwitchForm();
        });
    for (const auto* sorts : {&nodes.SortingButton, &nodes.SortingButtonNow})
        for (const auto& [category, button] : *sorts)
            click(button, [menu = MenuOf(category)] {
                if (SortingOrder* popup = SortingOrder::Create(menu)) popup->Appear();
            });
    AddAndroidBackButtonListener([view] {
        if (!view || PossessionMainMenuOpen()) return;
        // A child under the popup root means a popup is still up, so the key does nothing until
        // the root is empty; a missing root counts as empty.
        if (const engine::Object* popups = PopupBase::ParentNode(); popups && popups->ChildCount() > 0) return;
        if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
            scenes->NextScene(SceneList::Scene::MyPage, false);
    });
}
