#pragma once
// A quest-group node of the quest-progress tree: a stop on an episode's route map, with its quests and
// the groups that must be cleared before it opens.

#include "state/progress/NodeList.h"

#include <cstdint>
#include <memory>
#include <vector>

class MasterQuestGroup;
class SaveQuest;
class SaveQuestEpisode;

/// Made by the tree's build, which owns it with every other node of that build; main thread only.
class SaveQuestGroup {
public:
    std::shared_ptr<const MasterQuestGroup> master;
    /// Expired when the group's episode is unknown.
    std::weak_ptr<SaveQuestEpisode> parent;
    NodeList<SaveQuest> children;
    /// The group opens when every group of one pattern is cleared; an empty pattern is met at once.
    std::vector<std::vector<std::weak_ptr<SaveQuestGroup>>> unlockPatterns;

    /// The other groups of the parent episode, in its order.
    std::vector<std::shared_ptr<SaveQuestGroup>> GetSiblings() const;
    std::vector<std::shared_ptr<SaveQuestGroup>> GetSameRouteSiblings() const;
    /// Some quest is cleared; false without quests.
    bool IsCleared() const;
    /// Every quest is cleared; true without quests.
    bool IsAllCleard() const;
    bool IsChallengeable() const;
    bool IsVisible() const;
    bool IsFirstGroupInRoute() const;
    /// The persistent flag that leaves out the group's scenario scenes around its battle.
    bool ReadScenarioSkipFlag() const;
    /// Stores the flag and writes the persistent store's file at once.
    void WriteScenarioSkipFlag(bool flag) const;
    /// The unlock patterns from the siblings' routes and unlock types.
    void Setup();
};
