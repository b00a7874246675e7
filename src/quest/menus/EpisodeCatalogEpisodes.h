#pragma once
// What the episode catalog's pages share: which episodes count in a form, the chapters of a tapped
// entry, and the select a tap opens in place of the catalog.

#include "quest/menus/EpisodeCatalogForm.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PopupBase;
class SaveQuestEpisode;
enum class QuestType : int32_t;

class EpisodeCatalogEpisodes {
public:
    using Episodes = std::vector<std::shared_ptr<SaveQuestEpisode>>;
    using Belongs = std::function<bool(const SaveQuestEpisode&)>;

    /// Visible in the challengeable list, archived in the archive; nothing in another form.
    static bool Qualifies(const SaveQuestEpisode& episode, EpisodeCatalogForm form);
    /// The episodes of the quest type in master order.
    static Episodes OfType(QuestType type);
    /// OfType, keeping those that belong and qualify.
    static Episodes Qualifying(QuestType type, EpisodeCatalogForm form, const Belongs& belongs);
    /// Their chapter numbers, each once where it first occurs.
    static std::vector<int32_t> ChapterNums(const Episodes& episodes);

    /// An entry's tap: one chapter shows episodeSelect(chapter), more show chapterSelect(chapters);
    /// then the open catalog disappears. Without any chapter nothing opens and the catalog stays.
    static void OpenChapters(const std::vector<int32_t>& chapterNums,
                             const std::function<PopupBase*(int32_t)>& episodeSelect,
                             const std::function<PopupBase*(const std::vector<int32_t>&)>& chapterSelect);
};
