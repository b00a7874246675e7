/*
 * Carries a growth flow from home to its base list and back again. Opening ends with the list at
 * rest, which is the state that both the scroll to a random row and the way home start from. The
 * functions report failure as false or null, and the calling action turns that into its outcome.
 */
#include "SoakGrowthScreens.h"

#include "SoakPlay.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "net/request/NetworkIndicator.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "roster/growth/EnhancementTop.h"
#include "shell/scenes/SceneList.h"
#include "support/GridScroll.h"

namespace app_test {

// Besides a quiet scene and an appeared page, this wants the cells in view to be filled for the
// page's list count, so that thumbnails can be read right away.
EnhancementBaseSelect* SoakBaseListAtRest(SoakPlay& play) {
    EnhancementBaseSelect* scene = play.App().Runtime().FindObjectOfType<EnhancementBaseSelect>();
    if (!scene || !scene->GetInputListener() || scene->IsRunningAnyEnumerators() || NetworkIndicator::AnyShown()) return nullptr;
    const EnhancementBaseSelectPage* page = scene->Page();
    const engine::Object* content = page ? page->NodeGroup().ScrollContent.Get() : nullptr;
    return content && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor() &&
                   testing_support::GridCellsInViewFilled(*content, page->ListCount())
               ? scene
               : nullptr;
}

// Scrolling unsettles the list, so it is awaited and looked up again; null if it does not settle.
EnhancementBaseSelect* SoakBaseRowInView(SoakPlay& play) {
    if (const EnhancementBaseSelect* list = SoakBaseListAtRest(play))
        SoakScrollToRandomRow(play, list->Page()->NodeGroup().ScrollContent.Get());
    return play.Await([&] { return SoakBaseListAtRest(play) != nullptr; }, "the base list in view") ? SoakBaseListAtRest(play)
                                                                                                     : nullptr;
}

bool SoakOpenGrowthFlow(SoakPlay& play, const std::string& flowButton) {
    MainMenu* menu = SoakMainMenu();
    if (!menu || !menu->Footer()) {
        play.Stuck("home has no footer");
        return false;
    }
    if (!SoakPressUntil(play, menu->Footer()->NodeGroup().EnhancementButton,
                        [&] { return SoakOnScene(play, static_cast<int>(SceneList::Scene::EnhancementTop)); }, "the enhancement top"))
        return false;
    // Set by the condition below once the scene's object exists, and usable only after that wait
    // succeeds.
    EnhancementTop* top = nullptr;
    if (!play.Await([&] { return (top = play.App().Runtime().FindObjectOfType<EnhancementTop>()) && top->GetInputListener(); },
                    "the enhancement top at rest"))
        return false;
    play.Frames(5);
    if (!SoakTapWhenShown(play, engine::Ref<engine::Object>(top->GetObject().Find(flowButton)), "the flow's button")) return false;
    if (!play.Await([&] { return SoakBaseListAtRest(play) != nullptr; }, "the base list")) return false;
    play.Frames(10);
    return true;
}

// Call it only with the base list at rest, as the back button is read from it directly.
bool SoakGrowthHome(SoakPlay& play) {
    if (!SoakPress(play, SoakBaseListAtRest(play)->NodeGroup().BackButton, "the base list's back button")) return false;
    if (!play.Await([&] { return SoakOnScene(play, static_cast<int>(SceneList::Scene::EnhancementTop)); }, "the top again")) return false;
    return SoakGoHome(play);
}

}  // namespace app_test
