#include "shell/scenes/SceneSurroundings.h"

#include "engine/Object.h"
#include "shell/TimeUtil.h"
#include "shell/scenes/Login.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"

using SceneList::Scene;

void SceneSurroundings::Register() {
    SetResultScreens(this);
    SetPopupSurroundings(this);
    SetSoundSurroundings(this);
}

void SceneSurroundings::Unregister() {
    if (&GetResultScreens() == this) SetResultScreens(nullptr);
    if (&GetPopupSurroundings() == this) SetPopupSurroundings(nullptr);
    if (&GetSoundSurroundings() == this) SetSoundSurroundings(nullptr);
}

int32_t SceneSurroundings::ActiveScene() const { return static_cast<int32_t>(manager_.ActiveScene()); }

void SceneSurroundings::NextSceneTitle() {
    if (auto* manager = Talvane::SceneManager::Instance()) manager->NextScene(Scene::Title, true);
}

void SceneSurroundings::PlayTitleReturn() {
    engine::Object* view = manager_.SceneView(Scene::Title);
    if (Title* title = view ? view->GetComponent<Title>() : nullptr) title->PlayReturn();
}

void SceneSurroundings::OnOutsidePeriodError() { Login::onOutsidePeriodError(); }

bool SceneSurroundings::InBattleScene() const { return manager_.ActiveScene() == Scene::Battle; }

float SceneSurroundings::AnimationTimestep() const { return TimeUtil::AnimationTimestep(); }

SoundSceneKind SceneSurroundings::SceneKind() const {
    switch (manager_.ActiveScene()) {
        case Scene::Avg: return SoundSceneKind::Adv;
        case Scene::Battle: return SoundSceneKind::Battle;
        default: return SoundSceneKind::Menu;
    }
}
