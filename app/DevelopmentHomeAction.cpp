#include "DevelopmentHomeAction.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "home/MainMenu.h"
#include "home/MainMenuDestinations.h"
#include "home/MainMenuFooter.h"
#include "home/MainMenuSwitch.h"
#include "home/friends/FriendList.h"
#include "home/friends/FriendSearch.h"
#include "net/request/NetworkIndicator.h"
#include "settings/datalink/DataLink.h"
#include "settings/links/Deeplink.h"
#include "settings/options/Help.h"
#include "settings/options/SystemSettings.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"

#include <utility>

void DevelopmentHomeAction::Set(std::string option, std::function<void()> action) {
    option_ = std::move(option);
    action_ = std::move(action);
}

const std::map<std::string, std::function<void()>>& DevelopmentHomeAction::Screens() {
    static const std::map<std::string, std::function<void()>> screens{
        {"challenges",
         [] {
             // As the footer's button does: the footer redrawn once the list has gone.
             GetMainMenuDestinations().OpenChallengeList([] {
                 const engine::Runtime* runtime = engine::Runtime::Current();
                 const MainMenu* menu = runtime ? runtime->FindObjectOfType<MainMenu>() : nullptr;
                 if (MainMenuFooter* footer = menu ? menu->Footer() : nullptr) footer->Refresh();
             });
         }},
        {"datalink", [] { DataLink::AppearLinkView(); }},
        // As event 1's banner does: its in-app link to the quest map, which opens the event's top.
        {"event:1", [] { Deeplink::Jump("event", "1", ""); }},
        {"friends",
         [] {
             if (FriendList* list = FriendList::Create()) list->Appear();
         }},
        {"friendsearch",
         [] {
             if (FriendSearch* search = FriendSearch::Create()) search->Appear();
         }},
        {"help",
         [] {
             if (Help* help = Help::Create()) help->Appear();
         }},
        {"notices", [] { GetMainMenuDestinations().OpenInformation(); }},
        // As the footer's options button does.
        {"options", [] { GetMainMenuDestinations().OpenOption(); }},
        {"presents", [] { SwitchScene(SceneList::Scene::PresentBox); }},
        // As the options hub's system settings entry does: the system page.
        {"settings",
         [] {
             engine::Object* settings = SystemSettings::Create(0);
             if (auto* popup = settings ? settings->GetComponent<SystemSettings>() : nullptr) popup->Appear();
         }},
        // As the header's title area does.
        {"profile", [] { GetMainMenuDestinations().OpenProfile(); }},
    };
    return screens;
}

void DevelopmentHomeAction::Update() {
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    if (!manager || manager->Switching()) return;
    using SceneList::Scene;
    const Scene scene = manager->ActiveScene();
    if (scene == Scene::None || scene == Scene::Splash || scene == Scene::Title) return;
    if (scene == Scene::MyPage) {
        // The home scene's own arrival comes first: the login bonus boards and its requests.
        if (LoginBonusManager::IsOpen() || NetworkIndicator::AnyShown()) return;
        engine::Log(engine::LogLevel::Info, option_ + ": acting on the home scene");
        if (action_) action_();
    } else {
        engine::Log(engine::LogLevel::Warning,
                    option_ + ": the login handed over to " + SceneList::Name(scene) + ", not to the home scene; nothing is done");
    }
    GetRuntime().Destroy(GetObject());
}
