/*
 * Enters the main menu's and home screen's view types into the component registry it is given,
 * each under a string equal to its class name; the templates go by that string, so it has to stay
 * when a class is renamed.
 */
#include "home/HomeViews.h"

#include "engine/ComponentRegistry.h"
#include "home/ExpApGauge.h"
#include "home/ExpPoint.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "home/MainMenuHeader.h"
#include "home/MainMenuLeftArea.h"
#include "home/MainMenuRightArea.h"
#include "home/MyPage.h"
#include "home/MyPageBgShake.h"

void RegisterHomeViews(engine::ComponentRegistry& registry) {
    registry.Add<MainMenu>("MainMenu");
    registry.Add<MainMenuHeader>("MainMenuHeader");
    registry.Add<MainMenuFooter>("MainMenuFooter");
    registry.Add<MainMenuLeftArea>("MainMenuLeftArea");
    registry.Add<MainMenuRightArea>("MainMenuRightArea");
    registry.Add<ExpApGauge>("ExpApGauge");
    registry.Add<ExpPoint>("ExpPoint");
    registry.Add<MyPage>("MyPage");
    registry.Add<MyPageBgShake>("MyPageBgShake");
}
