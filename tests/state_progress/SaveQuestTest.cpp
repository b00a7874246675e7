// Quests: difficulty unlocks, the guests a quest lends and the unlock item of event quests.

#include "state/progress/SaveQuest.h"

#include "QuestTreeRows.h"
#include "content/MasterItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace quest_rows;
using SaveQuestTest = QuestTreeTest;

// Small quest trees are built from master rows, and their nodes are then asked about unlock state,
// item cost and guests. Rows must be added before SaveQuestTree::Build turns them into nodes.
// Progress such as cleared is set on the nodes afterwards, and the answers follow it without
// another build.
TEST_F(SaveQuestTest, AHarderDifficultyOpensWhenTheNextLowerIsCleared) {
    Group(1, 0, 0);
    Quest(1, 1, Difficulty::Normal);
    Quest(2, 1, Difficulty::Hard);
    SaveQuestTree::Build();
    EXPECT_TRUE(QuestNode(1)->IsChallengeable());
    EXPECT_FALSE(QuestNode(2)->IsChallengeable());
    QuestNode(1)->cleared = true;
    EXPECT_TRUE(QuestNode(2)->IsChallengeable());
}

TEST_F(SaveQuestTest, OnlyEventQuestsNeedAnItem) {
    MasterData::itemList().emplace(4, std::make_shared<MasterItem>(4, "鍵", ItemType::Key, ""));
    Quest(1, 0);
    EventQuest(200001, 0, 4, 2);
    EventQuest(200002, 0, 8, 1);
    SaveQuestTree::Build();
    // A quest without a cost answers id 0, a null item and count 0, so callers must test the
    // pointer before using it.
    EXPECT_EQ(QuestNode(1)->GetUnlockItemId(), 0);
    EXPECT_EQ(QuestNode(1)->GetUnlockItem(), nullptr);
    EXPECT_EQ(QuestNode(1)->GetUnlockItemNum(), 0);
    EXPECT_EQ(QuestNode(200001)->GetUnlockItemId(), 4);
    ASSERT_NE(QuestNode(200001)->GetUnlockItem(), nullptr);
    EXPECT_EQ(QuestNode(200001)->GetUnlockItem()->item_id(), 4);
    EXPECT_EQ(QuestNode(200001)->GetUnlockItemNum(), 2);
    EXPECT_EQ(QuestNode(200002)->GetUnlockItem(), nullptr);  // not in the item table
}

TEST_F(SaveQuestTest, GuestsComeFromTheQuestsGuestGroupInTheGuestTablesOrder) {
    Quest(1, 0, Difficulty::Normal, /*guestGroup=*/2);
    Quest(2, 0, Difficulty::Normal, /*guestGroup=*/5);
    SaveQuestTree::Build();
    std::vector<std::shared_ptr<SaveGuestUser>> guests;
    // Guests are registered after the build, so GetGuestUsers has to search when called. Groups 2,
    // 1, 2 go in under keys 1, 2, 3; group 2 yields the first and third guest, group 5 an empty
    // list.
    for (const int32_t group : {2, 1, 2}) {
        guests.push_back(Token<SaveGuestUser>());
        possessions.guestGroups[guests.back().get()] = group;
        SaveData::GuestUserList().emplace(static_cast<int32_t>(guests.size()), guests.back());
    }
    EXPECT_EQ(QuestNode(1)->GetGuestUsers(), (std::vector{guests[0], guests[2]}));
    EXPECT_TRUE(QuestNode(2)->GetGuestUsers().empty());
}

}  // namespace
