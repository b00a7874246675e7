/*
 * Wires the page's presses in SetUp and answers them later through callbacks. Nothing here keeps
 * state: the back-key action looks up the menu, the popup root and the login bonus afresh at each
 * press, and the title popup's answers are static functions that do not need this listener to be
 * alive.
 */
#include "home/MyPage_InputListener.h"

#include "events/loginbonus/LoginBonusManager.h"
#include "home/MainMenu.h"
#include "home/MyPage.h"
#include "shell/ButtonExtra.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"

namespace {

MainMenu* SceneMainMenu() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    engine::Object* menu = scenes ? scenes->MainMenu() : nullptr;
    return menu ? menu->GetComponent<MainMenu>() : nullptr;
}

// Judges by the children under the popup root, whatever their state.
bool AnyPopupOpen() {
    const engine::Object* root = PopupBase::ParentNode();
    return root && root->ChildCount() > 0;
}

}  // namespace

void MyPage_InputListener::SetUp() {
    engine::Ref<MyPage> page = GetComponent<MyPage>();
    if (!page) return;
    const engine::Ref<engine::Object> detail = page->NodeGroup().CharacterDetaileButton;
    if (ButtonExtra* button = detail ? detail->GetComponent<ButtonExtra>() : nullptr) {
        AddClickListener(*button, [page] {
            if (page) page->OnCharacterVoice();
        });
        AddLongPressListener(*button, [page] {
            if (page) page->OnCharacterDetaile();
        });
    }
    AddAndroidBackButtonListener([] {
        MainMenu* menu = SceneMainMenu();
        // Only an open menu with no popup and no login bonus showing lets the press reach the
        // title question. Otherwise the press is spent on the menu's Open, or on nothing when no
        // menu is found.
        if (!menu || !menu->IsOpen() || AnyPopupOpen() || LoginBonusManager::IsOpen()) {
            if (menu) menu->Open();
            return;
        }
        CommonPopup::Open(CommonPopupSmallNode::TitleConfirm, OnYesClickInFollowCheckPopup, OnNoClickInFollowCheckPopup);
    });
}

void MyPage_InputListener::OnYesClickInFollowCheckPopup(CommonPopup& popup) {
    popup.Disappear();
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(SceneList::Scene::Title);
}

void MyPage_InputListener::OnNoClickInFollowCheckPopup(CommonPopup& popup) { popup.Disappear(); }
