/*
 * Leaves the gacha scene for MyPage on the Android back button, unless a menu, popup or draw
 * result still stands in the way.
 */
#include "gacha/GachaInputListener.h"

#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"

bool GachaInputListener::BackAllowed() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const engine::Object* menuObject = scenes ? scenes->MainMenu() : nullptr;
    const MainMenu* menu = menuObject ? menuObject->GetComponent<MainMenu>() : nullptr;
    if (menu && menu->IsOpen()) return false;
    if (const engine::Object* popups = PopupBase::ParentNode(); popups && popups->ChildCount() > 0) return false;
    const engine::Runtime* runtime = engine::Runtime::Current();
    // The results are recognised by object name alone, so the object must keep the name ResultName
    // holds. Without a runtime nothing can be found, and leaving is allowed.
    return !(runtime && runtime->Find(ResultName));
}

void GachaInputListener::SetUp() {
    // The conditions are tested at each press, not once at set-up.
    AddAndroidBackButtonListener([] {
        if (!BackAllowed()) return;
        if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
            scenes->NextScene(SceneList::Scene::MyPage, false);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_popup_close");
    });
}
