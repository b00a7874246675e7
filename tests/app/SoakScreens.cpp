/*
 * Turns screen state into taps for the soak's actions: a helper looks up a live view or button,
 * waits through SoakPlay's Await until it can take input, and taps it. The lookups keep no state
 * of their own and answer null or false when nothing fits, so they can serve as wait conditions.
 * SoakGoHome chains them, from menu to footer to home button, and a step that returns false ends
 * the way there.
 */
#include "SoakScreens.h"

#include "ClientApp.h"
#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "net/request/NetworkIndicator.h"
#include "shell/CommonPopup.h"
#include "shell/scenes/SceneManager.h"
#include "support/GridScroll.h"

namespace app_test {

MainMenu* SoakMainMenu() {
    const auto* manager = Talvane::SceneManager::Instance();
    engine::Object* object = manager ? manager->MainMenu() : nullptr;
    return object ? object->GetComponent<MainMenu>() : nullptr;
}

// A popup matches by its small or its middle node; None leaves that side out, so None for both
// finds nothing. Popups already disappearing are passed over.
CommonPopup* SoakShownNotice(CommonPopupSmallNode small, CommonPopupMiddleNode middle) {
    for (const engine::Object* root : {PopupBase::ParentNode(), PopupBase::ErrorParentNode()})
        for (CommonPopup* popup : root ? root->GetComponentsInChildren<CommonPopup>() : std::vector<CommonPopup*>{})
            if (popup->GetInputListener() && !popup->IsRunningDisappearEnumeartor() &&
                ((small != CommonPopupSmallNode::None && popup->SmallNode() == small) ||
                 (middle != CommonPopupMiddleNode::None && popup->MiddleNode() == middle)))
                return popup;
    return nullptr;
}

bool SoakPressable(const engine::Button* button) {
    return button && button->Interactable() && button->GetObject().ActiveInHierarchy();
}

bool SoakPress(SoakPlay& play, const engine::Ref<engine::Button>& button, const std::string& what) {
    if (!play.Await([&] { return SoakPressable(button.Get()) && !NetworkIndicator::AnyShown(); }, what)) return false;
    if (play.Tap(button->GetObject())) return true;
    // Something lay over it for a moment (a fading cover): the next frames try again.
    return play.Await([&] { return SoakPressable(button.Get()) && play.Tap(button->GetObject()); }, what + " uncovered");
}

bool SoakPressUntil(SoakPlay& play, const engine::Ref<engine::Button>& button, const std::function<bool()>& done,
                    const std::string& what) {
    int idle = 0;
    return play.Await(
        [&] {
            if (done()) return true;
            // Taps on the 1st, 61st, 121st check and so on, with done asked first so that a
            // reached goal gets no further tap.
            if (++idle % 60 == 1 && SoakPressable(button.Get()) && !NetworkIndicator::AnyShown()) play.Tap(button->GetObject());
            return false;
        },
        what);
}

bool SoakTapWhenShown(SoakPlay& play, const engine::Ref<engine::Object>& target, const std::string& what) {
    // The tap is part of the condition, so a target that is shown but not yet reachable is tried
    // again until Tap succeeds.
    return play.Await([&] { return target && target->ActiveInHierarchy() && play.Tap(*target); }, what);
}

bool SoakOnScene(SoakPlay& play, int scene) {
    return play.App().ActiveScene() == static_cast<SceneList::Scene>(scene) && !play.App().SwitchingScene();
}

bool SoakGoHome(SoakPlay& play) {
    if (SoakOnScene(play, static_cast<int>(SceneList::Scene::MyPage))) return true;
    if (!play.Await([] { return SoakMainMenu() != nullptr; }, "the main menu")) return false;
    MainMenu* menu = SoakMainMenu();
    if (!menu->IsOpen() && !SoakTapWhenShown(play, menu->NodeGroup().MenuButton, "the menu button")) return false;
    // The footer takes taps once its appear sequence has ended.
    if (!play.Await([] { return SoakMainMenu() && SoakMainMenu()->Footer() && SoakMainMenu()->Footer()->GetInputListener(); },
                    "the menu's footer"))
        return false;
    return SoakPressUntil(play, SoakMainMenu()->Footer()->NodeGroup().BaseButton,
                          [&] { return SoakOnScene(play, static_cast<int>(SceneList::Scene::MyPage)); }, "the home scene");
}

bool SoakScrollToRandomRow(SoakPlay& play, engine::Object* content) {
    auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    const auto* grid = content ? content->GetComponent<engine::GridLayoutGroup>() : nullptr;
    // A column count of 0 or less must stop here, as the row count below divides by it.
    if (!rect || !grid || grid->ConstraintCount() <= 0 || content->ChildCount() == 0) return false;
    const auto columns = static_cast<std::size_t>(grid->ConstraintCount());
    // Rounds up so that a part-filled last row counts: 10 cells in 4 columns give (10 + 3) / 4 = 3
    // rows.
    const std::size_t rows = (content->ChildCount() + columns - 1) / columns;
    // The drawn row becomes the index of its first cell: with 4 columns, rows 0, 1 and 2 give 0, 4
    // and 8.
    return testing_support::ScrollGridRowIntoView(*rect, static_cast<std::int32_t>(play.Random().Below(rows) * columns));
}

}  // namespace app_test
