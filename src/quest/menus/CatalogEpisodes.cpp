/*
 * Picks episodes out of the save data by quest type and an optional predicate, and tells which of
 * them belong to a catalog form.
 */
#include "quest/menus/CatalogEpisodes.h"

#include "content/MasterQuestEpisode.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"

bool CatalogEpisodes::Qualifies(const SaveQuestEpisode& episode, EpisodeCatalogForm form) {
    switch (form) {
    case EpisodeCatalogForm::ChallengeableList: return episode.IsVisible();
    case EpisodeCatalogForm::ScenarioList: return episode.IsArchived();
    }
    return false;
}

CatalogEpisodes::List CatalogEpisodes::Of(QuestType type, const Filter& keep) {
    List found;
    // Entries without an episode or master row are dropped before keep is called, so a filter can
    // read master.
    for (const auto& [id, episode] : SaveData::QuestEpisodeList())
        if (episode && episode->master && episode->master->QuestType() == type && (!keep || keep(*episode)))
            found.push_back(episode);
    return found;
}
