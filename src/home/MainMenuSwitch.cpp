/*
 * Passes scene requests and queries to the scene manager; without one, a switch does nothing and
 * home counts as inactive.
 */
#include "home/MainMenuSwitch.h"

#include "shell/scenes/SceneManager.h"

void SwitchScene(SceneList::Scene scene) {
    if (Talvane::SceneManager* manager = Talvane::SceneManager::Instance()) manager->NextScene(scene);
}

bool OnHomeScene() {
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    return manager && manager->ActiveScene() == SceneList::Scene::MyPage;
}
