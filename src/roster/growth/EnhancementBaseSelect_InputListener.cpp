/*
 * Wires the taps and the back key of the base selection. SetUp takes the buttons from the scene's
 * view component, so without that view nothing is wired. The handlers outlive SetUp, so those that
 * need the view hold a Ref to it and test it when they run. The back button and the back key both
 * end in BackToTop.
 */
#include "roster/growth/EnhancementBaseSelect_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"
#include "ui/SortingOrder.h"

#include <utility>

namespace {

void BaseSelectSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

void BackToTop() {
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
        scenes->NextScene(SceneList::Scene::EnhancementTop, false);
    BaseSelectSe("se_cmn_popup_close");
}

// Without a scene manager, a menu object or its menu component the menu counts as closed, so the
// back key still works.
bool BaseSelectMainMenuOpen() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const engine::Object* menuObject = scenes ? scenes->MainMenu() : nullptr;
    const MainMenu* menu = menuObject ? menuObject->GetComponent<MainMenu>() : nullptr;
    return menu && menu->IsOpen();
}

/// The scene's own "AfterCanvasRoot" first, else any in the runtime.
bool AfterCanvasHoldsAnything(const engine::Object& scene) {
    const engine::Object* after = scene.Find("AfterCanvasRoot");
    // The wider search runs only when the scene has no such node; an empty node of its own already
    // answers no.
    if (!after) after = scene.GetRuntime().Find("AfterCanvasRoot");
    return after && after->ChildCount() > 0;
}

}  // namespace

void EnhancementBaseSelect_InputListener::SetUp() {
    EnhancementBaseSelect* found = GetComponent<EnhancementBaseSelect>();
    if (!found) return;
    const engine::Ref<EnhancementBaseSelect> view = found;
    const EnhancementBaseSelect_NodeGroup& nodes = found->NodeGroup();
    // A button that was not found is skipped and the others are still wired.
    const auto click = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    click(nodes.BackButton, [] { BackToTop(); });
    for (const auto& sort : {nodes.SortButton, nodes.SortButtonNow})
        click(sort, [] {
            BaseSelectSe("se_cmn_choice");
            if (SortingOrder* popup = SortingOrder::Create(SortingMenuNumber::EnhancementBaseSelect)) popup->Appear();
        });
    click(nodes.DispSwitchButton, [view] {
        if (!view) return;
        view->SwitchForm();
        BaseSelectSe("se_cmn_choice");
    });
    // The conditions are tested at each press, since popups and the menu come and go after SetUp.
    AddAndroidBackButtonListener([view] {
        if (!view || BaseSelectMainMenuOpen()) return;
        if (const engine::Object* popups = PopupBase::ParentNode(); popups && popups->ChildCount() > 0) return;
        if (AfterCanvasHoldsAnything(view->GetObject())) return;
        BackToTop();
    });
}
