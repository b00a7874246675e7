/*
 * Waits, update by update, for the home scene to be ready, then requests the quest and destroys
 * its own object. SetQuestId has to come before the update that acts, or the quest requested is 0.
 */
#include "DevelopmentQuestStart.h"

#include "battle/flow/Battle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "net/request/NetworkIndicator.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"

#include <string>

void DevelopmentQuestStart::Update() {
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    // An early return leaves the object alive, so the same tests run again at the next update.
    if (!manager || manager->Switching()) return;
    using SceneList::Scene;
    const Scene scene = manager->ActiveScene();
    if (scene == Scene::None || scene == Scene::Splash || scene == Scene::Title) return;
    if (scene == Scene::MyPage) {
        // The home scene's own arrival comes first: the login bonus boards and its requests.
        if (LoginBonusManager::IsOpen() || NetworkIndicator::AnyShown()) return;
        engine::Log(engine::LogLevel::Info, "--quest: starting quest " + std::to_string(questId_));
        Battle::RequestQuestNoFrend(questId_);
    } else {
        engine::Log(engine::LogLevel::Warning, "--quest: the login handed over to " + SceneList::Name(scene) +
                                                   ", not to the home scene; quest " + std::to_string(questId_) +
                                                   " is not started");
    }
    // Reached after either outcome, so the quest is requested at most once and a later visit to
    // the home scene starts nothing.
    GetRuntime().Destroy(GetObject());
}
