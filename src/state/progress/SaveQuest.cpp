/*
 * Answers what a quest needs before it can be played and which guests it lends. Setup picks the
 * unlock quest among the siblings, so the parent group and its children must be linked before it
 * runs; IsChallengeable then just follows that link.
 */
#include "state/progress/SaveQuest.h"

#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/MasterQuestEvent.h"
#include "state/SaveData.h"
#include "state/progress/QuestProgressPossessions.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/progress/SiblingNodes.h"

std::vector<std::shared_ptr<SaveQuest>> SaveQuest::GetSiblings() const { return SiblingNodes(parent, this); }

// An empty link counts as open, which covers the lowest difficulty.
bool SaveQuest::IsChallengeable() const {
    const auto unlock = unlockQuest.lock();
    return !unlock || unlock->cleared;
}

std::vector<std::shared_ptr<SaveGuestUser>> SaveQuest::GetGuestUsers() const {
    std::vector<std::shared_ptr<SaveGuestUser>> guests;
    const auto& possessions = GetQuestProgressPossessions();
    // A guest without a master row yields no group id, which compares unequal to any number, so it
    // is left out.
    for (const auto& [id, guest] : SaveData::GuestUserList())
        if (guest && possessions.GuestUserGroupId(*guest) == master->guest_user_group_id()) guests.push_back(guest);
    return guests;
}

int32_t SaveQuest::GetUnlockItemId() const {
    const auto* event = dynamic_cast<const MasterQuestEvent*>(master.get());
    return event ? event->unlock_item_id() : 0;
}

std::shared_ptr<const MasterItem> SaveQuest::GetUnlockItem() const {
    const int32_t itemId = GetUnlockItemId();
    if (itemId == 0) return nullptr;
    const auto item = MasterData::itemList().find(itemId);
    return item != MasterData::itemList().end() ? item->second : nullptr;
}

int32_t SaveQuest::GetUnlockItemNum() const {
    const auto* event = dynamic_cast<const MasterQuestEvent*>(master.get());
    return event ? event->unlock_item_num() : 0;
}

void SaveQuest::Setup() {
    const Difficulty own = master->difficulty();
    std::shared_ptr<SaveQuest> unlock;
    for (const auto& sibling : GetSiblings()) {
        const Difficulty difficulty = sibling->master->difficulty();
        // The >= lets a later equal replace an earlier one: with own difficulty 3 and siblings 1,
        // 2, 2, the second 2 is chosen.
        if (difficulty < own && (!unlock || difficulty >= unlock->master->difficulty())) unlock = sibling;
    }
    unlockQuest = unlock;
}
