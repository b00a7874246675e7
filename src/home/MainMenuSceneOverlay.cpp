/*
 * Forwards the scene manager's overlay calls to the MainMenu component on the object that Create
 * returned, so the caller handles plain objects and never the view type.
 */
#include "home/MainMenuSceneOverlay.h"

#include "home/MainMenu.h"

engine::Object* MainMenuSceneOverlay::Create(engine::Object& parent) {
    MainMenu* menu = MainMenu::Create(&parent);
    return menu ? &menu->GetObject() : nullptr;
}

void MainMenuSceneOverlay::Appear(engine::Object& menu) {
    if (auto* view = menu.GetComponent<MainMenu>()) view->Appear();
}

void MainMenuSceneOverlay::OpenImmediately(engine::Object& menu) {
    if (auto* view = menu.GetComponent<MainMenu>()) view->OpenImmediately();
}

void MainMenuSceneOverlay::DisappearImmediately(engine::Object& menu) {
    // An object without the MainMenu component falls back to the base class's handling.
    if (auto* view = menu.GetComponent<MainMenu>()) view->DisappearImmediately();
    else MainMenuOverlay::DisappearImmediately(menu);
}

std::string MainMenuSceneOverlay::BundlePath() const { return MainMenu::BundlePath; }
