/*
 * Carries out a link's effect through the scene manager, the notices popup or the platform's
 * opener, looking each up at the call. A notices popup that cannot be made is passed over here
 * without a log line.
 */
#include "settings/links/DeeplinkMoves.h"

#include "engine/Log.h"
#include "platform/Native.h"
#include "sdk/core/NativeBridge.h"
#include "shell/Information.h"
#include "shell/scenes/SceneManager.h"

void DeeplinkMoves::NextScene(SceneList::Scene scene, bool force) {
    if (auto* manager = Talvane::SceneManager::Instance()) {
        manager->NextScene(scene, force);
        return;
    }
    engine::Log(engine::LogLevel::Error, "in-app link: no scene manager to switch to " + SceneList::Name(scene));
}

void DeeplinkMoves::OpenInformation(const std::string& link) {
    if (Information* information = Information::Create(link)) information->Appear();
}

void DeeplinkMoves::OpenExternal(const std::string& address) {
    platform::Native* native = Tessera::NativeBridge::Current();
    // A missing bridge ends in the same log line as an address the platform refuses.
    if (!native || !native->OpenUrl(address))
        engine::Log(engine::LogLevel::Error, "in-app link: the address could not be opened: " + address);
}
