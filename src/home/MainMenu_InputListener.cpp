/*
 * Connects the overlay's buttons and the back key to the menu view. The handlers that use the menu
 * hold a Ref and test it again when they run, because the menu may be gone by then.
 */
#include "home/MainMenu_InputListener.h"

#include "engine/Button.h"
#include "home/MainMenu.h"
#include "home/MainMenuDestinations.h"
#include "home/MainMenuSwitch.h"
#include "shell/PopupBase.h"

namespace {

bool NoPopupOpen() {
    const engine::Object* root = PopupBase::ParentNode();
    // A missing popup root counts as no popup open.
    return !root || root->ChildCount() == 0;
}

}  // namespace

void MainMenu_InputListener::SetUp() {
    engine::Ref<MainMenu> menu = GetComponent<MainMenu>();
    if (!menu) return;
    const MainMenu_NodeGroup nodes = menu->NodeGroup();
    // Skips a missing node or one without a Button component, so an incomplete template loses just
    // that control.
    const auto onClick = [this](const engine::Ref<engine::Object>& node, Call call) {
        if (engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr)
            AddClickListener(*button, std::move(call));
    };
    onClick(nodes.MenuButton, [menu] {
        if (!menu) return;
        if (menu->IsOpen()) menu->Close();
        else menu->Open();
    });
    onClick(nodes.BlackBoard, [menu] {
        if (menu && menu->IsOpen()) menu->Close();
    });
    onClick(nodes.CharacterChangeButton, [] { GetMainMenuDestinations().CharacterChangeExec(); });
    AddAndroidBackButtonListener([menu] {
        if (menu && menu->IsOpen() && !OnHomeScene() && NoPopupOpen()) menu->Close();
    });
}
