#pragma once
// A map-symbol node of the quest-progress tree: a place on the world map and its episodes.

#include <memory>
#include <vector>

class MasterMapSymbol;
class SaveQuestEpisode;

/// Made by the tree's build; main thread only.
class SaveMapSymbol {
public:
    std::shared_ptr<const MasterMapSymbol> master;
    std::vector<std::shared_ptr<SaveQuestEpisode>> children;

    /// Some episode of the symbol is visible; false without episodes.
    bool IsVisible() const;
};
