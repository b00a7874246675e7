#pragma once
// A quest node of the quest-progress tree: one difficulty of a quest group with the user's clear flag.

#include <cstdint>
#include <memory>
#include <vector>

class MasterItem;
class MasterQuest;
class SaveGuestUser;
class SaveQuestGroup;

/// Made by the tree's build, which owns it with every other node of that build; main thread only.
class SaveQuest {
public:
    /// A MasterQuest, or a MasterQuestEvent for a row of "quest_event.csv".
    std::shared_ptr<const MasterQuest> master;
    /// Expired when the quest's group is unknown.
    std::weak_ptr<SaveQuestGroup> parent;
    bool cleared = false;
    /// The next lower difficulty of the group, which must be cleared first; none for the lowest.
    std::weak_ptr<SaveQuest> unlockQuest;

    /// The other quests of the parent group, in its order.
    std::vector<std::shared_ptr<SaveQuest>> GetSiblings() const;
    bool IsChallengeable() const;
    /// The guests of SaveData::GuestUserList lent by the quest, in that map's order.
    std::vector<std::shared_ptr<SaveGuestUser>> GetGuestUsers() const;
    /// The item an event quest needs; 0 for other quests.
    int32_t GetUnlockItemId() const;
    /// None when the quest needs no item or the item table lacks it.
    std::shared_ptr<const MasterItem> GetUnlockItem() const;
    int32_t GetUnlockItemNum() const;
    /// The unlock quest: the lower-difficulty sibling of the highest difficulty, the last of equals.
    void Setup();
};
