// The build of the quest-progress tree: nodes in table order, parent links and the derived unlock links.

#include "state/progress/SaveQuestTree.h"

#include "QuestTreeRows.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace quest_rows;
using SaveQuestTreeTest = QuestTreeTest;

// Master rows are turned into a tree by SaveQuestTree::Build, and the tests read the resulting
// maps in SaveData. Each test adds its rows first, because a build takes only what the tables hold
// at that moment. Links to parents, unlock quests and unlock patterns are weak, so they are locked
// before use; IdsOfPattern does this for one pattern and returns the ids in stored order, which
// needs the linked nodes to be alive.
template <typename Pattern>
std::vector<int32_t> IdsOfPattern(const Pattern& pattern) {
    std::vector<int32_t> ids;
    for (const auto& weak : pattern) ids.push_back(weak.lock()->master->id());
    return ids;
}

TEST_F(SaveQuestTreeTest, EmptyMasterCollectionsGiveFourEmptyMaps) {
    // A leftover node is planted first, so the empty map afterwards shows that a build drops old
    // content even when there are no rows to replace it.
    SaveData::QuestList().emplace(1, std::make_shared<SaveQuest>());
    SaveQuestTree::Build();
    EXPECT_TRUE(SaveData::QuestList().empty());
    EXPECT_TRUE(SaveData::QuestGroupList().empty());
    EXPECT_TRUE(SaveData::QuestEpisodeList().empty());
    EXPECT_TRUE(SaveData::MapSymbolList().empty());
}

TEST_F(SaveQuestTreeTest, NodesKeepTableOrderAndJoinTheirParents) {
    Symbol(2);
    Episode(5, 1, 1, 2);
    Group(30, 5, 0);
    Group(10, 5, 1);
    // The ids 7, 3, 9 are out of numeric order on purpose: a map sorted by key would give 3, 7, 9
    // and fail the check below.
    Quest(7, 30);
    Quest(3, 10);
    Quest(9, 30, Difficulty::Hard);
    SaveQuestTree::Build();

    std::vector<int32_t> questOrder;
    for (const auto& [id, quest] : SaveData::QuestList()) questOrder.push_back(id);
    EXPECT_EQ(questOrder, (std::vector<int32_t>{7, 3, 9}));
    EXPECT_EQ(NodeIds(GroupNode(30)->children), (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(NodeIds(EpisodeNode(5)->children), (std::vector<int32_t>{30, 10}));
    EXPECT_EQ(NodeIds(SaveData::MapSymbolList().at(2)->children), (std::vector<int32_t>{5}));
    EXPECT_EQ(QuestNode(3)->parent.lock(), GroupNode(10));
    EXPECT_EQ(EpisodeNode(5)->parent.lock(), SaveData::MapSymbolList().at(2));
}

TEST_F(SaveQuestTreeTest, AQuestOfAnUnknownGroupStaysWithoutParentAndIsChallengeable) {
    Quest(1, 99, Difficulty::Hard);
    SaveQuestTree::Build();
    const auto quest = QuestNode(1);
    // Group 99 has no row, so the parent link stays empty. Without a parent there are no siblings
    // and no lower difficulty to wait for, which leaves even a Hard quest open.
    EXPECT_TRUE(quest->parent.expired());
    EXPECT_TRUE(quest->GetSiblings().empty());
    EXPECT_EQ(quest->unlockQuest.lock(), nullptr);
    EXPECT_TRUE(quest->IsChallengeable());
}

TEST_F(SaveQuestTreeTest, TheUnlockQuestIsTheHighestLowerDifficultyAndTheLastOfEquals) {
    Group(1, 0, 0);
    Quest(1, 1, Difficulty::Hard);
    Quest(2, 1, Difficulty::Normal);
    Quest(3, 1, Difficulty::Normal);
    Quest(4, 1, Difficulty::Extreme);
    SaveQuestTree::Build();
    // Quest 1 is Hard and has two Normal candidates, 2 and 3; the later row wins. Quest 4 is
    // Extreme and takes the Hard quest 1 over both Normals, while the Normals have nothing below
    // them.
    EXPECT_EQ(QuestNode(1)->unlockQuest.lock(), QuestNode(3));
    EXPECT_EQ(QuestNode(2)->unlockQuest.lock(), nullptr);
    EXPECT_EQ(QuestNode(3)->unlockQuest.lock(), nullptr);
    EXPECT_EQ(QuestNode(4)->unlockQuest.lock(), QuestNode(1));
}

TEST_F(SaveQuestTreeTest, UnlockPatternsFollowRoutesAndUnlockTypes) {
    Episode(1, 1, 1);
    Group(5, 1, 1);                              // route 1, after 3 whatever the table order
    Group(3, 1, 1);
    Group(1, 1, 0);
    Group(8, 1, 2, RouteUnlockType::EpisodeClear);
    Group(9, 1, 3, RouteUnlockType::AllClear);
    Group(10, 1, 3, RouteUnlockType::AllClear);
    SaveQuestTree::Build();
    // The first group of a side route still gets one pattern, but an empty one. That differs from
    // having no patterns at all, as group 4 does in the next test.
    EXPECT_EQ(GroupNode(3)->unlockPatterns.size(), 1u);
    EXPECT_TRUE(GroupNode(3)->unlockPatterns[0].empty());
    // Within a route the predecessor is chosen by id, not by row: group 5 was added first and
    // still waits for 3.
    EXPECT_EQ(IdsOfPattern(GroupNode(5)->unlockPatterns.at(0)), (std::vector<int32_t>{3}));
    EXPECT_EQ(IdsOfPattern(GroupNode(8)->unlockPatterns.at(0)), (std::vector<int32_t>{1}));
    // AllClear collects the groups of the other routes in table order. Group 9 leaves out 10,
    // which follows it on route 3, while group 10 has its predecessor 9 placed in front.
    EXPECT_EQ(IdsOfPattern(GroupNode(9)->unlockPatterns.at(0)), (std::vector<int32_t>{5, 3, 1, 8}));
    EXPECT_EQ(IdsOfPattern(GroupNode(10)->unlockPatterns.at(0)), (std::vector<int32_t>{9, 5, 3, 1, 8}));
    // The route-0 group gets one pattern for each other route, here routes 1, 2 and 3, with the
    // groups of a route in table order.
    const auto& mainPatterns = GroupNode(1)->unlockPatterns;
    ASSERT_EQ(mainPatterns.size(), 3u);
    EXPECT_EQ(IdsOfPattern(mainPatterns[0]), (std::vector<int32_t>{5, 3}));
    EXPECT_EQ(IdsOfPattern(mainPatterns[1]), (std::vector<int32_t>{8}));
    EXPECT_EQ(IdsOfPattern(mainPatterns[2]), (std::vector<int32_t>{9, 10}));
}

TEST_F(SaveQuestTreeTest, RouteZeroGroupsGetOnePatternOfTheOthersAndALoneOneNone) {
    Episode(1, 1, 1);
    Group(1, 1, 0);
    Group(2, 1, 0);
    Group(3, 1, 0);
    Episode(2, 1, 2);
    Group(4, 2, 0);
    SaveQuestTree::Build();
    ASSERT_EQ(GroupNode(1)->unlockPatterns.size(), 1u);
    // With no other route present, the remaining route-0 groups form a single pattern without the
    // group itself. Group 4 is alone in its episode and gets none.
    EXPECT_EQ(IdsOfPattern(GroupNode(1)->unlockPatterns[0]), (std::vector<int32_t>{2, 3}));
    EXPECT_TRUE(GroupNode(4)->unlockPatterns.empty());
}

TEST_F(SaveQuestTreeTest, EpisodesFollowTheirOwnLineBySectionChapterAndId) {
    Episode(4, 2, 1);
    Episode(2, 1, 2);
    Episode(3, 1, 2);
    Episode(1, 1, 1);
    CharaEpisode(100002, 10001, 2);
    CharaEpisode(100001, 10001, 1);
    CharaEpisode(100003, 10002, 1);
    EventEpisode(200001, 1, 1);
    EventEpisode(200002, 2, 2);
    SaveQuestTree::Build();
    // Each pair is an episode and its expected predecessor, with 0 for none. Episodes 2 and 3
    // share section 1 and chapter 2, so the id decides: 1, 2, 3, then 4 from section 2. Character
    // episodes are chained per character, and the event episodes stay unchained.
    const std::vector<std::pair<int32_t, int32_t>> expected{
        {1, 0}, {2, 1}, {3, 2}, {4, 3}, {100001, 0}, {100002, 100001}, {100003, 0}, {200001, 0}, {200002, 0}};
    for (const auto& [episode, previous] : expected)
        EXPECT_EQ(EpisodeNode(episode)->GetPrevQuestEpisodeId(), previous) << "episode " << episode;
}

TEST_F(SaveQuestTreeTest, TheUnlockItemIsTheFirstItemOfTheEpisodesEventQuests) {
    EventEpisode(200001, 1, 1);
    Group(200001, 200001, 0);
    Group(200002, 200001, 1);
    Quest(200001, 200001);
    EventQuest(200002, 200002, 7);
    EventQuest(200003, 200001, 0);
    EventQuest(200004, 200001, 5);
    SaveQuestTree::Build();
    // The search goes group by group, not down the quest table. Item 7 has the earlier row but
    // sits in the second group; in the first group the plain quest and the cost of 0 are passed
    // over, leaving 5.
    EXPECT_EQ(EpisodeNode(200001)->unlockItemId, 5);
}

TEST_F(SaveQuestTreeTest, ARepeatedIdEndsTheBuildBeforeTheLinks) {
    Group(1, 0, 0);
    Quest(4, 1);
    EventQuest(4, 1, 0);
    try {
        SaveQuestTree::Build();
        FAIL() << "a repeated quest id was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: 4 : table = quest");
    }
    // The first quest 4 stays in its map and the groups were not reached, so a failed build leaves
    // partial maps behind instead of restoring the previous ones.
    EXPECT_EQ(SaveData::QuestList().size(), 1u);
    EXPECT_TRUE(SaveData::QuestGroupList().empty());
}

TEST_F(SaveQuestTreeTest, ARebuildMakesNewNodesWithoutProgress) {
    Group(1, 0, 0);
    Quest(1, 1);
    SaveQuestTree::Build();
    const auto before = QuestNode(1);
    before->cleared = true;
    SaveQuestTree::Build();
    // Nodes are replaced, not reset, so progress has to be applied again after each build. The
    // held old node keeps its cleared flag.
    EXPECT_NE(QuestNode(1), before);
    EXPECT_FALSE(QuestNode(1)->cleared);
    EXPECT_TRUE(before->cleared);
}

TEST_F(SaveQuestTreeTest, ANodeHeldFromAnEarlierBuildKeepsItsLinksAndAnswers) {
    Symbol(1);
    Episode(1, 1, 1, 1);
    Group(1, 1, 0);
    Group(2, 1, 1, RouteUnlockType::EpisodeClear);
    Quest(1, 1, Difficulty::Normal);
    Quest(2, 1, Difficulty::Hard);
    Quest(3, 2);
    SaveQuestTree::Build();
    const auto hard = QuestNode(2);
    const auto sideRoute = GroupNode(2);
    SaveQuestTree::Build();

    // Parent links are weak, yet they still lock after the second build although the test holds
    // only two nodes of the first. A held node must therefore keep its related nodes alive.
    ASSERT_NE(hard->parent.lock(), nullptr);
    EXPECT_EQ(hard->parent.lock()->master->id(), 1);
    EXPECT_EQ(hard->parent.lock()->parent.lock()->parent.lock()->master->id(), 1);
    EXPECT_EQ(hard->GetSiblings().size(), 1u);
    EXPECT_FALSE(hard->IsChallengeable()) << "its lower difficulty is not cleared";
    // Clearing goes through the old link and so reaches the first build's quest 1. Quest 2 of the
    // new build has its own quest 1, which stays uncleared.
    hard->unlockQuest.lock()->cleared = true;
    EXPECT_TRUE(hard->IsChallengeable());
    EXPECT_FALSE(QuestNode(2)->IsChallengeable()) << "the new build keeps its own progress";
    EXPECT_TRUE(sideRoute->IsChallengeable()) << "its route-0 group is cleared in the earlier build";
}

}  // namespace
