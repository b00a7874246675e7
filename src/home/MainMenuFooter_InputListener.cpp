/*
 * Wires the footer's buttons when SetUp runs; a button whose node is missing is passed over, and
 * the destinations are looked up at the click, so a screen registered after SetUp is still
 * reached.
 */
#include "home/MainMenuFooter_InputListener.h"

#include "engine/Button.h"
#include "home/MainMenuDestinations.h"
#include "home/MainMenuFooter.h"
#include "home/MainMenuSwitch.h"

using SceneList::Scene;

void MainMenuFooter_InputListener::SetUp() {
    engine::Ref<MainMenuFooter> footer = GetComponent<MainMenuFooter>();
    if (!footer) return;
    const MainMenuFooter_NodeGroup nodes = footer->NodeGroup();
    const auto onClick = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    onClick(nodes.BaseButton, [] {
        if (!OnHomeScene()) SwitchScene(Scene::MyPage);
    });
    onClick(nodes.PartyButton, [] { SwitchScene(Scene::Party); });
    onClick(nodes.EnhancementButton, [] { SwitchScene(Scene::EnhancementTop); });
    onClick(nodes.ShopButton, [] { SwitchScene(Scene::Shop); });
    onClick(nodes.ItemButton, [] { SwitchScene(Scene::Possession); });
    onClick(nodes.OptionButton, [] { GetMainMenuDestinations().OpenOption(); });
    // The footer is held by Ref and tested again, as it may be gone by the time the list closes;
    // the refresh then redraws the reward count.
    onClick(nodes.ChallengeButton, [footer] {
        GetMainMenuDestinations().OpenChallengeList([footer] {
            if (footer) footer->Refresh();
        });
    });
}
