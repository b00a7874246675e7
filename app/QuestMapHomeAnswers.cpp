/*
 * Answers the quest map by looking up the main menu through the scene manager at every call, so no
 * pointer is kept that a scene switch could leave stale. A missing manager, menu or button reads
 * as false, and setting the button then does nothing.
 */
#include "QuestMapHomeAnswers.h"

#include "engine/Button.h"
#include "home/ExpApGauge.h"
#include "home/MainMenu.h"
#include "shell/scenes/SceneManager.h"

namespace {

MainMenu* SceneMainMenu() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    engine::Object* menu = scenes ? scenes->MainMenu() : nullptr;
    return menu ? menu->GetComponent<MainMenu>() : nullptr;
}

engine::Button* MenuButton() {
    MainMenu* menu = SceneMainMenu();
    // A missing menu gives an empty reference, so the one test below covers it and an unset button
    // alike.
    const engine::Ref<engine::Object> node = menu ? menu->NodeGroup().MenuButton : engine::Ref<engine::Object>();
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

bool HomeQuestMainMenu::Exists() const { return SceneMainMenu() != nullptr; }

bool HomeQuestMainMenu::IsOpen() const {
    const MainMenu* menu = SceneMainMenu();
    return menu && menu->IsOpen();
}

bool HomeQuestMainMenu::IsMenuButtonInteractable() const {
    const engine::Button* button = MenuButton();
    return button && button->Interactable();
}

void HomeQuestMainMenu::SetMenuButtonInteractable(bool interactable) {
    if (engine::Button* button = MenuButton()) button->SetInteractable(interactable);
}

engine::Object* HomeExpApGaugeSource::Create() {
    ExpApGauge* gauge = ExpApGauge::Create();
    // The caller gets the gauge's object, or null when none could be created.
    return gauge ? &gauge->GetObject() : nullptr;
}
