/*
 * Wires the alchemy top scene's buttons and the Android back key when the listener is set up.
 * Handlers either ask the scene manager for another scene or call the view found on the same
 * object, which they hold through a Ref so that late input does nothing.
 */
#include "roster/alchemy/AlchemyTopInputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "home/MainMenu.h"
#include "roster/alchemy/AlchemyTop.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"

#include <utility>

namespace {

using SceneList::Scene;

// Scene change and sound are independent: a missing manager skips only its own half.
void AlchemyTopSwitch(Scene scene, const char* cue) {
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(scene, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// A missing scene manager, menu object or component counts as closed, so none of them can block
// the back key.
bool AlchemyTopMenuOpen() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const engine::Object* menuObject = scenes ? scenes->MainMenu() : nullptr;
    const MainMenu* menu = menuObject ? menuObject->GetComponent<MainMenu>() : nullptr;
    return menu && menu->IsOpen();
}

}  // namespace

void AlchemyTopInputListener::SetUp() {
    AlchemyTop* found = GetComponent<AlchemyTop>();
    if (!found) return;
    const engine::Ref<AlchemyTop> view = found;
    const AlchemyTop_NodeGroup nodes = found->NodeGroup();
    // A button the scene lacks is passed over, and the others are still wired.
    const auto click = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    click(nodes.BackButton, [] { AlchemyTopSwitch(Scene::MyPage, "se_cmn_popup_close"); });
    click(nodes.AlchemyMixButton, [] { AlchemyTopSwitch(Scene::AlchemyCombine, "se_cmn_tab"); });
    click(nodes.AlchemyGenerateButton, [view] {
        if (view) view->OpenGenerate();
    });
    AddAndroidBackButtonListener([view] {
        if (!view || AlchemyTopMenuOpen()) return;
        // One child under the popup root is enough to hold the key back; no popup root counts as
        // no popup.
        if (const engine::Object* popups = PopupBase::ParentNode(); popups && popups->ChildCount() > 0) return;
        if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(Scene::MyPage, false);
    });
}
