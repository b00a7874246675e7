/*
 * Connects the present box's buttons and the back key to the PresentBox component. SetUp takes one
 * ref to the box; each handler holds a copy and tests it again when it fires, so a press that
 * arrives after the box is gone does nothing to it. Tab and pager handlers play their sound here
 * before calling the box, while the back and receive handlers call it directly.
 */
#include "events/present/PresentBox_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "events/present/PresentBox.h"
#include "home/MainMenu.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"

#include <utility>

namespace {

// A missing scene manager, menu object or menu component counts as a closed menu, so the back key
// keeps working without one.
bool MainMenuOpen() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const engine::Object* menuObject = scenes ? scenes->MainMenu() : nullptr;
    const MainMenu* menu = menuObject ? menuObject->GetComponent<MainMenu>() : nullptr;
    return menu && menu->IsOpen();
}

void PlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

}  // namespace

void PresentBox_InputListener::SetUp() {
    const engine::Ref<PresentBox> box = GetComponent<PresentBox>();
    if (!box) return;
    const PresentBox_NodeGroup& nodes = box->NodeGroup();
    // A button absent from the node group is skipped, and the others still get their listeners.
    const auto click = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    click(nodes.BackButton, [box] {
        if (box) box->OnBackButtonClick();
    });
    click(nodes.GetButton, [box] {
        if (box) box->RecivePresentsInPage();
    });
    // The tab's enum value is the index into InactiveTabs, so that array has to keep the order of
    // PresentBoxTab. A tab press starts at page 1.
    click(nodes.InactiveTabs[static_cast<std::size_t>(PresentBoxTab::LimitlessList)], [box] {
        PlaySe("se_cmn_tab");
        if (box) box->GetPresentList(1, PresentBoxTab::LimitlessList);
    });
    click(nodes.InactiveTabs[static_cast<std::size_t>(PresentBoxTab::LimitedList)], [box] {
        PlaySe("se_cmn_tab");
        if (box) box->GetPresentList(1, PresentBoxTab::LimitedList);
    });
    click(nodes.InactiveTabs[static_cast<std::size_t>(PresentBoxTab::ReceivedList)], [box] {
        PlaySe("se_cmn_tab");
        if (box) box->SwitchPage(1, PresentBoxTab::ReceivedList);
    });
    click(nodes.PagerPrev, [box] {
        PlaySe("se_cmn_choice");
        if (box) box->SwitchToPrevPage();
    });
    click(nodes.PagerNext, [box] {
        PlaySe("se_cmn_choice");
        if (box) box->SwitchToNextPage();
    });
    // The key is ignored while the main menu is open or a popup is under the popup root, so one
    // press does not also act on the box behind them. A missing popup root counts as no popups.
    AddAndroidBackButtonListener([box] {
        if (MainMenuOpen()) return;
        if (const engine::Object* popups = PopupBase::ParentNode(); popups && popups->ChildCount() > 0) return;
        if (box) box->OnBackButtonClick();
    });
}
