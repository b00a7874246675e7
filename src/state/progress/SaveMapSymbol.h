#pragma once
// A map-symbol node of the quest-progress tree: a place on the world map and its episodes.

#include "state/progress/NodeList.h"

#include <memory>

class MasterMapSymbol;
class SaveQuestEpisode;

/// Made by the tree's build, which owns it with every other node of that build; main thread only.
class SaveMapSymbol {
public:
    std::shared_ptr<const MasterMapSymbol> master;
    NodeList<SaveQuestEpisode> children;

    /// Some episode of the symbol is visible; false without episodes.
    bool IsVisible() const;
};
