/*
 * Connects the header's two buttons to their destinations, which are looked up at the click and
 * not in SetUp; GlintPurchaseButton, despite its name, opens the gem purchase.
 */
#include "home/MainMenuHeader_InputListener.h"

#include "engine/Button.h"
#include "home/MainMenuDestinations.h"
#include "home/MainMenuHeader.h"

void MainMenuHeader_InputListener::SetUp() {
    const MainMenuHeader* header = GetComponent<MainMenuHeader>();
    if (!header) return;
    const MainMenuHeader_NodeGroup nodes = header->NodeGroup();
    if (engine::Button* gems = nodes.GlintPurchaseButton.Get())
        AddClickListener(*gems, [] { GetMainMenuDestinations().OpenGemPurchase(); });
    if (engine::Button* title = nodes.TouchArea.Get())
        AddClickListener(*title, [] { GetMainMenuDestinations().OpenProfile(); });
}
