#pragma once
// The episodes the catalog and its selects list: the progress tree's, in the order of the master
// episode table, and the form's filter.

#include "quest/menus/EpisodeCatalogForm.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SaveQuestEpisode;
enum class QuestType : int32_t;

class CatalogEpisodes {
public:
    using List = std::vector<std::shared_ptr<SaveQuestEpisode>>;
    using Filter = std::function<bool(const SaveQuestEpisode&)>;

    /// IsVisible in the challengeable list, IsArchived in the archive; false for any other value.
    static bool Qualifies(const SaveQuestEpisode& episode, EpisodeCatalogForm form);
    /// The episodes of the quest type for which keep holds (all of them without keep), in list order.
    static List Of(QuestType type, const Filter& keep = {});
};
