#pragma once
// What the soak's actions share of the screens: the main menu, popups that take input, buttons that
// can be pressed, and the way home.

#include "SoakPlay.h"

#include "engine/Object.h"
#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <string>
#include <vector>

class MainMenu;
namespace engine {
class Button;
}

namespace app_test {

/// The main menu overlay of the scene; nullptr while there is none.
MainMenu* SoakMainMenu();
/// The first popup of the type under the popup root that has appeared and takes input.
template <typename View>
View* SoakReadyPopup() {
    engine::Object* root = PopupBase::ParentNode();
    for (View* view : root ? root->GetComponentsInChildren<View>() : std::vector<View*>{})
        if (view->GetInputListener() && !view->IsRunningDisappearEnumeartor()) return view;
    return nullptr;
}
/// Whether the button is shown and can be pressed.
bool SoakPressable(const engine::Button* button);
/// Waits until the button can be pressed and taps it; false (noted) when it never could.
bool SoakPress(SoakPlay& play, const engine::Ref<engine::Button>& button, const std::string& what);
/// The same for an object a tap reaches.
bool SoakTapWhenShown(SoakPlay& play, const engine::Ref<engine::Object>& target, const std::string& what);
/// From any scene with the main menu to the home scene at rest: the menu opened when it is closed and
/// its home button.
bool SoakGoHome(SoakPlay& play);
/// Whether the scene is shown and no switch runs.
bool SoakOnScene(SoakPlay& play, int scene);

}  // namespace app_test
