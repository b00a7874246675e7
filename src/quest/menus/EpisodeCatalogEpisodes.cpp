/*
 * Selects episodes from the save data for the catalog's pages and carries out the tap on an entry.
 * OfType is the base query, Qualifying narrows it by entry and form, and ChapterNums reduces the
 * result to the chapters that OpenChapters then offers. Nothing is cached, so each call reflects
 * the save data at that moment.
 */
#include "quest/menus/EpisodeCatalogEpisodes.h"

#include "content/MasterQuestEpisode.h"
#include "engine/Object.h"
#include "quest/menus/EpisodeCatalog.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"

#include <algorithm>

bool EpisodeCatalogEpisodes::Qualifies(const SaveQuestEpisode& episode, EpisodeCatalogForm form) {
    switch (form) {
        case EpisodeCatalogForm::ChallengeableList: return episode.IsVisible();
        case EpisodeCatalogForm::ScenarioList: return episode.IsArchived();
    }
    return false;
}

EpisodeCatalogEpisodes::Episodes EpisodeCatalogEpisodes::OfType(QuestType type) {
    Episodes episodes;
    // Records without a master row are dropped here, which is why ChapterNums and the pages read
    // master without a check.
    for (const auto& [id, episode] : SaveData::QuestEpisodeList())
        if (episode && episode->master && episode->master->QuestType() == type) episodes.push_back(episode);
    return episodes;
}

EpisodeCatalogEpisodes::Episodes EpisodeCatalogEpisodes::Qualifying(QuestType type, EpisodeCatalogForm form,
                                                                    const Belongs& belongs) {
    Episodes episodes = OfType(type);
    // An episode is removed as soon as one test fails; belongs runs first and therefore also sees
    // episodes that do not qualify.
    std::erase_if(episodes, [&](const auto& episode) { return !belongs(*episode) || !Qualifies(*episode, form); });
    return episodes;
}

// Chapters 2, 1, 2 give 2, 1: the order is that of the episodes, not numeric. The episodes must
// have a master row.
std::vector<int32_t> EpisodeCatalogEpisodes::ChapterNums(const Episodes& episodes) {
    std::vector<int32_t> chapters;
    for (const auto& episode : episodes)
        if (std::find(chapters.begin(), chapters.end(), episode->master->chapter_no()) == chapters.end())
            chapters.push_back(episode->master->chapter_no());
    return chapters;
}

void EpisodeCatalogEpisodes::OpenChapters(const std::vector<int32_t>& chapterNums,
                                          const std::function<PopupBase*(int32_t)>& episodeSelect,
                                          const std::function<PopupBase*(const std::vector<int32_t>&)>& chapterSelect) {
    // The state a page is built from may have changed since: with no chapter left there is nothing
    // to select, and the catalog stays so that the player is not left without a popup.
    if (chapterNums.empty()) return;
    PopupBase* next = chapterNums.size() == 1 ? episodeSelect(chapterNums.front()) : chapterSelect(chapterNums);
    if (next) next->Appear();
    // The catalog is looked up under the popup root, so the pages need no pointer to it.
    const engine::Object* root = PopupBase::ParentNode();
    if (EpisodeCatalog* catalog = root ? root->GetComponentInChildren<EpisodeCatalog>() : nullptr) catalog->Disappear();
}
