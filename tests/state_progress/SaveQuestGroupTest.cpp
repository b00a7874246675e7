// Quest groups: how the routes of an episode show and open as groups are cleared, and the persisted
// scenario-skip flag.

#include "state/progress/SaveQuestGroup.h"

#include "BookkeepingFixture.h"
#include "QuestTreeRows.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace quest_rows;

// The groups in cleared have their quests flagged directly before the check, so a case can hold a
// state that play would not reach in that order.
struct RouteCase {
    const char* what;
    std::vector<int32_t> cleared;
    int32_t group;
    bool challengeable;
    bool visible;
};

// Episode 1: main route group 1; route 1 groups 11 and 12; route 2 group 21; route 3 groups 31 and 32
// opening with the episode; route 4 group 41 opening when all the others are cleared.
struct SaveQuestGroupRoutes : QuestTreeTest, testing::WithParamInterface<RouteCase> {
    // The groups of a route are added with the higher id first, 12 before 11 and 32 before 31. The
    // predecessor in a route therefore has to be found by id and not by table order.
    void SetUp() override {
        QuestTreeTest::SetUp();
        Episode(1, 1, 1);
        Group(12, 1, 1);
        Group(1, 1, 0);
        Group(11, 1, 1);
        Group(21, 1, 2);
        Group(32, 1, 3, RouteUnlockType::EpisodeClear);
        Group(31, 1, 3, RouteUnlockType::EpisodeClear);
        Group(41, 1, 4, RouteUnlockType::AllClear);
        for (const int32_t group : {1, 11, 12, 21, 31, 32, 41}) Quest(group, group);
        SaveQuestTree::Build();
    }
};

TEST_P(SaveQuestGroupRoutes, OpensAndShowsAsTheRoutesAreCleared) {
    for (const int32_t group : GetParam().cleared) ClearGroup(group);
    const auto group = GroupNode(GetParam().group);
    EXPECT_EQ(group->IsChallengeable(), GetParam().challengeable);
    EXPECT_EQ(group->IsVisible(), GetParam().visible);
}

// One complete side route is enough to open the main route: 21 alone does it, 11 alone does not,
// 11 with 12 does. An ordinary group that is closed is still shown, while the EpisodeClear and
// AllClear routes stay hidden until their condition holds. Group 32 needs two things, the main
// route for being seen and also group 31 for being entered. Group 41 stays hidden while 32 is the
// last one missing.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveQuestGroupRoutes,
    testing::Values(RouteCase{"main route waits for a side route", {}, 1, false, true},
                    RouteCase{"main route opens with the single group of route 2", {21}, 1, true, true},
                    RouteCase{"main route waits for the whole of route 1", {11}, 1, false, true},
                    RouteCase{"main route opens with both groups of route 1", {11, 12}, 1, true, true},
                    RouteCase{"first group of a side route opens at once", {}, 11, true, true},
                    RouteCase{"second group waits for its predecessor", {}, 12, false, true},
                    RouteCase{"second group opens after its predecessor", {11}, 12, true, true},
                    RouteCase{"episode clear route is hidden before the main route", {11, 12, 21}, 31, false, false},
                    RouteCase{"episode clear route opens with the main route", {1}, 31, true, true},
                    RouteCase{"episode clear route still needs its predecessor", {1}, 32, false, true},
                    RouteCase{"episode clear route after main route and predecessor", {1, 31}, 32, true, true},
                    RouteCase{"all clear route waits for every other group", {1, 11, 12, 21, 31}, 41, false, false},
                    RouteCase{"all clear route opens when the others are cleared", {1, 11, 12, 21, 31, 32}, 41, true,
                              true}),
    testing_support::NameFromWhat{});

using SaveQuestGroupTest = QuestTreeTest;

// With no quests there is none that is cleared, so IsCleared is false, and none that is uncleared,
// so IsAllCleard is true. Code that needs a group with real progress cannot rely on the second
// answer alone.
TEST_F(SaveQuestGroupTest, AGroupWithoutQuestsIsNotClearedAndAllClearedAtOnce) {
    Group(1, 0, 0);
    SaveQuestTree::Build();
    EXPECT_FALSE(GroupNode(1)->IsCleared());
    EXPECT_TRUE(GroupNode(1)->IsAllCleard());
}

// One cleared difficulty is enough for IsCleared, while IsAllCleard waits for the Hard quest too.
// With the Normal quest cleared, the Hard one can be entered.
TEST_F(SaveQuestGroupTest, IsClearedWithOneQuestAndAllClearedWithEvery) {
    Group(1, 0, 0);
    Quest(1, 1);
    Quest(2, 1, Difficulty::Hard);
    SaveQuestTree::Build();
    QuestNode(1)->cleared = true;
    EXPECT_TRUE(GroupNode(1)->IsCleared());
    EXPECT_FALSE(GroupNode(1)->IsAllCleard());
    EXPECT_TRUE(QuestNode(2)->IsChallengeable());
}

TEST_F(SaveQuestGroupTest, TheFirstGroupInARouteHasTheLowestIdOfTheRoute) {
    Episode(1, 1, 1);
    // Group 7 is added before 5, so the first place goes by id and not by table order. Group 6 has
    // a higher id than 5 but is alone on route 2 and is first there. The siblings of a group leave
    // out the group itself and those of other routes.
    Group(7, 1, 1);
    Group(5, 1, 1);
    Group(6, 1, 2);
    SaveQuestTree::Build();
    EXPECT_TRUE(GroupNode(5)->IsFirstGroupInRoute());
    EXPECT_FALSE(GroupNode(7)->IsFirstGroupInRoute());
    EXPECT_TRUE(GroupNode(6)->IsFirstGroupInRoute());
    EXPECT_EQ(GroupNode(7)->GetSameRouteSiblings(), (std::vector{GroupNode(5)}));
}

// This fixture is not built on QuestTreeTest, so it empties the two stores itself and registers no
// clock or possessions. TearDown undoes the steps in reverse, with the base fixture last.
struct ScenarioSkipFlag : BookkeepingFixture {
    void SetUp() override {
        BookkeepingFixture::SetUp();
        MasterData::Reset();
        SaveData::Reset();
        Group(1001, 0, 0);
        SaveQuestTree::Build();
    }
    void TearDown() override {
        MasterData::Reset();
        SaveData::Reset();
        BookkeepingFixture::TearDown();
    }
};

TEST_F(ScenarioSkipFlag, IsFalseUntilWrittenAndThenPersistsUnderTheGroupsKey) {
    const auto group = GroupNode(1001);
    EXPECT_FALSE(group->ReadScenarioSkipFlag());
    // Reading a flag that was never written must not create the cache file, so this check has to
    // come before the first write.
    EXPECT_FALSE(std::filesystem::exists(PlayerCaches::FilePath()));
    group->WriteScenarioSkipFlag(true);
    Restart();
    EXPECT_EQ(PlayerCaches::GetString("scenario_skip(quest_group_id:1001)"), "1");
    EXPECT_TRUE(group->ReadScenarioSkipFlag());
    // False is stored as "0" and the key is kept, so a flag that was turned off can be told from
    // one never written, though both read as false.
    group->WriteScenarioSkipFlag(false);
    Restart();
    EXPECT_EQ(PlayerCaches::GetString("scenario_skip(quest_group_id:1001)"), "0");
    EXPECT_FALSE(group->ReadScenarioSkipFlag());
}

}  // namespace
