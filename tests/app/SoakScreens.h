#pragma once
// What the soak's actions share of the screens: the main menu, popups that take input, buttons that
// can be pressed, the way home, and a grid's rows brought into view.

#include "SoakPlay.h"

#include "engine/Object.h"
#include "engine/Ref.h"
#include "shell/CommonPopupNodes.h"
#include "shell/PopupBase.h"

#include <functional>
#include <string>
#include <vector>

class CommonPopup;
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
/// The message popup of the node that has appeared and takes input, under either popup root.
CommonPopup* SoakShownNotice(CommonPopupSmallNode small, CommonPopupMiddleNode middle = CommonPopupMiddleNode::None);
/// Whether the button is shown and can be pressed.
bool SoakPressable(const engine::Button* button);
/// Waits until the button can be pressed and taps it; false (noted) when it never could.
bool SoakPress(SoakPlay& play, const engine::Ref<engine::Button>& button, const std::string& what);
/// Presses the button until `done` holds, again whenever the last press left the button pressable and
/// nothing happened for a while (a press the screen did not take yet); false (noted) when it never did.
bool SoakPressUntil(SoakPlay& play, const engine::Ref<engine::Button>& button, const std::function<bool()>& done,
                    const std::string& what);
/// The same for an object a tap reaches.
bool SoakTapWhenShown(SoakPlay& play, const engine::Ref<engine::Object>& target, const std::string& what);
/// From any scene with the main menu to the home scene at rest: the menu opened when it is closed and
/// its home button.
bool SoakGoHome(SoakPlay& play);
/// Whether the scene is shown and no switch runs.
bool SoakOnScene(SoakPlay& play, int scene);
/// Brings a random row of the thumbnail grid under content into view, as a drag would; false when the
/// grid has no cells.
bool SoakScrollToRandomRow(SoakPlay& play, engine::Object* content);

}  // namespace app_test
