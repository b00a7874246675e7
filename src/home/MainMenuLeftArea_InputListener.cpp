/*
 * Connects the notices and present box buttons when SetUp runs, leaving out one whose node is
 * missing; the notices go through the destinations looked up at the click, the presents are a
 * scene switch.
 */
#include "home/MainMenuLeftArea_InputListener.h"

#include "engine/Button.h"
#include "home/MainMenuDestinations.h"
#include "home/MainMenuLeftArea.h"
#include "home/MainMenuSwitch.h"

void MainMenuLeftArea_InputListener::SetUp() {
    const MainMenuLeftArea* area = GetComponent<MainMenuLeftArea>();
    if (!area) return;
    const MainMenuLeftArea_NodeGroup nodes = area->NodeGroup();
    if (engine::Button* information = nodes.InformationButton.Get())
        AddClickListener(*information, [] { GetMainMenuDestinations().OpenInformation(); });
    if (engine::Button* presents = nodes.PresentBoxtButton.Get())
        AddClickListener(*presents, [] { SwitchScene(SceneList::Scene::PresentBox); });
}
