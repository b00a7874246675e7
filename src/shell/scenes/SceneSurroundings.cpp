/*
 * Puts one object into four slots, so that code below the scene manager can ask about the active
 * scene or request a change without depending on the manager. Reads go through the const manager_,
 * while scene changes go through SceneManager::Instance() and do nothing without an instance.
 * Names coming from the SDK are first resolved against the scene list, so an unlisted name never
 * reaches the manager. Steps that belong to the battle, the quest entry or the exchange screens
 * are forwarded to whatever is registered for them.
 */
#include "shell/scenes/SceneSurroundings.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "net/request/ExchangeScreens.h"
#include "net/request/QuestEntryScreens.h"
#include "platform/Native.h"
#include "sdk/core/NativeBridge.h"
#include "shell/DeviceManager.h"
#include "shell/EventQuestResultPresence.h"
#include "shell/Information.h"
#include "shell/StoryViewPresence.h"
#include "shell/TimeUtil.h"
#include "shell/scenes/Login.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneNeighbours.h"
#include "shell/scenes/Title.h"

#include <optional>

using SceneList::Scene;

namespace {

std::optional<Scene> SceneNamed(const std::string& name) {
    // The search relies on the scene values running without gaps from 0 to SceneCount - 1. The
    // comparison is exact, including case.
    for (int32_t value = 0; value < SceneList::SceneCount; ++value)
        if (SceneList::Name(static_cast<Scene>(value)) == name) return static_cast<Scene>(value);
    engine::Log(engine::LogLevel::Error, "scene manager: no scene is named '" + name + "'");
    return std::nullopt;
}

/// Done once the manager shows the scene and no switch runs.
class SceneSwitchHandle final : public Tessera::SceneLoadHandle {
public:
    explicit SceneSwitchHandle(Scene scene) : scene_(scene) {}
    bool IsDone() const override {
        const auto* manager = Talvane::SceneManager::Instance();
        // Both conditions are needed. On a switch from the title to the battle, the handle stays
        // open while the title is still active, and also after the battle has become active until
        // the switch itself has ended.
        return manager && manager->ActiveScene() == scene_ && !manager->Switching();
    }

private:
    Scene scene_;
};

}  // namespace

void SceneSurroundings::Register() {
    // The slots hold plain pointers to this object, so Unregister must run before it is destroyed.
    SetResultScreens(this);
    SetPopupSurroundings(this);
    SetSoundSurroundings(this);
    Tessera::SceneHost::Install(this);
}

void SceneSurroundings::Unregister() {
    // A slot is emptied only if it still holds this object. If another implementation has
    // registered itself in the meantime, it stays in place.
    if (&GetResultScreens() == this) SetResultScreens(nullptr);
    if (&GetPopupSurroundings() == this) SetPopupSurroundings(nullptr);
    if (&GetSoundSurroundings() == this) SetSoundSurroundings(nullptr);
    if (&Tessera::SceneHost::Current() == this) Tessera::SceneHost::Install(nullptr);
}

int32_t SceneSurroundings::ActiveScene() const { return static_cast<int32_t>(manager_.ActiveScene()); }

void SceneSurroundings::NextSceneTitle() {
    if (auto* manager = Talvane::SceneManager::Instance()) manager->NextScene(Scene::Title, true);
}

void SceneSurroundings::PlayTitleReturn() {
    engine::Object* view = manager_.SceneView(Scene::Title);
    // Either the title's view or its component may be absent, for instance while another scene is
    // shown; the call then does nothing.
    if (Title* title = view ? view->GetComponent<Title>() : nullptr) title->PlayReturn();
}

void SceneSurroundings::OpenInformation(const std::string& link) {
    if (Information* information = Information::Create(link)) information->Appear();
}

void SceneSurroundings::OpenMarketPage() {
    const std::string url = DeviceManager::GetMarketUrl();
    platform::Native* native = Tessera::NativeBridge::Current();
    // A missing native bridge and a failed open end in the same log entry; the caller gets no
    // result.
    if (!native || !native->OpenUrl(url)) engine::Log(engine::LogLevel::Error, "the store page could not be opened: " + url);
}

void SceneSurroundings::OnOutsidePeriodError() { Login::onOutsidePeriodError(); }

std::string SceneSurroundings::ActiveSceneName() const { return SceneList::Name(manager_.ActiveScene()); }

int32_t SceneSurroundings::ActiveSceneBuildIndex() const { return static_cast<int32_t>(manager_.ActiveScene()); }

void SceneSurroundings::LoadScene(const std::string& sceneName) {
    if (const auto scene = SceneNamed(sceneName))
        if (auto* manager = Talvane::SceneManager::Instance()) manager->NextScene(*scene);
}

std::shared_ptr<Tessera::SceneLoadHandle> SceneSurroundings::LoadSceneAsync(const std::string& sceneName) {
    const auto scene = SceneNamed(sceneName);
    if (!scene) return nullptr;
    if (auto* manager = Talvane::SceneManager::Instance()) manager->NextScene(*scene);
    // The handle keeps just the scene value and asks the manager anew at each poll, so it holds no
    // pointer to a manager that may go away.
    return std::make_shared<SceneSwitchHandle>(*scene);
}

bool SceneSurroundings::InBattleScene() const { return manager_.ActiveScene() == Scene::Battle; }

bool SceneSurroundings::EventQuestResultOpen() const { return GetEventQuestResultPresence().EventQuestResultPresent(); }

float SceneSurroundings::AnimationTimestep() const { return TimeUtil::AnimationTimestep(); }

// The story check must come before the switch: a story view over the quest map gives Adv, where
// the active scene alone would give Menu.
SoundSceneKind SceneSurroundings::SceneKind() const {
    // A story scene plays as a view over other scenes (the quest map's, the gacha's) as well.
    if (GetStoryViewPresence().StoryViewPresent()) return SoundSceneKind::Adv;
    switch (manager_.ActiveScene()) {
        case Scene::Avg: return SoundSceneKind::Adv;
        case Scene::Battle: return SoundSceneKind::Battle;
        default: return SoundSceneKind::Menu;
    }
}

void SceneSurroundings::JumpBattleToNextScene() { GetSceneNeighbours().JumpBattleToNextScene(); }

void SceneSurroundings::CloseQuestEntryFormAndEndEpisode() { GetQuestEntryScreens().CloseQuestEntryFormAndEndEpisode(); }

void SceneSurroundings::OpenLackOfQuestStartAp() { GetQuestEntryScreens().OpenLackOfQuestStartAp(); }

void SceneSurroundings::CloseExchangeConfirmAndRefreshList() { GetExchangeScreens().CloseExchangeConfirmAndRefreshList(); }
