/*
 * Checks whether an episode can be played and moves a chosen one from its list onto the quest map.
 * The caller is expected to ask Playable first, as OpenRouteMap does not test it again.
 */
#include "quest/menus/EpisodeChoice.h"

#include "content/MasterQuestEpisode.h"
#include "engine/CanvasGroup.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/map/Map.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/routes/EpisodeQuest.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

// A missing record, a null one and one that is not challengeable all give nullptr.
std::shared_ptr<SaveQuestEpisode> EpisodeChoice::Playable(const MasterQuestEpisode& episode) {
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto found = episodes.find(episode.id());
    if (found == episodes.end() || !found->second || !found->second->IsChallengeable()) return nullptr;
    return found->second;
}

void EpisodeChoice::OpenRouteMap(const MasterQuestEpisode& episode, engine::Object& tapped) {
    TemporaryData::QuestData().episode_id = episode.id();
    EpisodeQuest::Create(episode);
    if (EpisodeListButton* copy = EpisodeListButton::Create(episode, EpisodeCatalogForm::ChallengeableList, nullptr)) {
        copy->GetObject().SetPosition(tapped.Position());
        // Without a map nothing would take over the new button, so it is destroyed again.
        if (Map* map = Map::Instance(tapped.GetRuntime())) map->SetSelectedEpisodeButton(*copy);
        else tapped.GetRuntime().Destroy(copy->GetObject());
    }
    // Alpha 0 hides the button but leaves its object in place.
    if (auto* group = tapped.GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
}
