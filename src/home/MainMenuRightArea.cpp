/*
 * Builds the right area from its template, resolves its nodes once, then sets the lock button and
 * hangs the badge. Create reads the lock state a single time and does not refresh it, so an area
 * that already stands keeps the lock it was made with. Clicks are handled by the listener class
 * that InputListenerType names.
 */
#include "home/MainMenuRightArea.h"

#include "content/MasterExchange.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "home/MainMenuNodes.h"
#include "home/MainMenuRightArea_InputListener.h"
#include "net/request/ServerNotices.h"
#include "shell/Badge.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"

#include <exception>
#include <string>

MainMenuRightArea_NodeGroup::MainMenuRightArea_NodeGroup(const engine::Object& root)
    : QuestButton(FindNodeComponent<engine::Button>(root, "Ref_QuestButton")),
      GuildButton(FindNodeComponent<engine::Button>(root, "Ref_GuildButton")),
      AlchemyButton(FindNodeComponent<engine::Button>(root, "Ref_AlchemyButton")),
      LockedAlchemyButton(FindNodeComponent<engine::Button>(root, "Ref_UnlockAlchemyButton")),
      AlchemyButtonBadgePosition(root.Find("Ref_AlchemyButtonBadgePosition")) {}

MainMenuRightArea* MainMenuRightArea::Create(engine::Object* parent) {
    MainMenuRightArea* area = CreateView<MainMenuRightArea>(BundlePath, TemplatePath, parent);
    if (!area) return nullptr;
    // Must come before the lock and badge steps, which reach their nodes through nodeGroup_.
    area->nodeGroup_ = MainMenuRightArea_NodeGroup(area->GetObject());
    // The lock button is active exactly while the alchemy is locked; AlchemyButton itself is not
    // touched here.
    if (engine::Button* locked = area->nodeGroup_.LockedAlchemyButton.Get())
        locked->GetObject().SetActive(!IsAlchemyUnlocked());
    if (ServerNotices::AlchemyGenerationShouldPutBadge())
        PlaceUnder(Badge::Create("!"), area->nodeGroup_.AlchemyButtonBadgePosition.Get());
    return area;
}

bool MainMenuRightArea::IsAlchemyUnlocked() {
    int32_t unlockEpisode = 0;
    try {
        unlockEpisode = MasterExchange::GetAlchemyUnlockEpisodeId();
    } catch (const std::exception& error) {
        // Master data without an alchemy exchange: the alchemy stays locked rather than the menu failing.
        engine::Log(engine::LogLevel::Warning, std::string("main menu: no alchemy unlock episode: ") + error.what());
        return false;
    }
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto episode = episodes.find(unlockEpisode);
    // An entry that holds no row counts as not cleared, the same as a missing entry.
    return episode != episodes.end() && episode->second && episode->second->IsCleared();
}

std::optional<InputListenerClass> MainMenuRightArea::InputListenerType() const {
    return InputListenerClass::Of<MainMenuRightArea_InputListener>();
}
