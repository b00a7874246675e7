/*
 * Checks from which quest group the mini character sets out towards a selected one. Each case
 * clears some groups of one fixed episode and calls the static MiniChara::QuestGroupPosOf, so no
 * scene or figure is needed.
 */
#include "quest/routes/MiniChara.h"

#include "QuestTreeRows.h"
#include "state/progress/SaveQuestTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Episode 7: route 1 with groups 21 and 22, route 2 with 11, 12 and 13, the end group 30 on route 0.
struct MiniCharaQuestGroupPosCase {
    const char* name;
    int32_t selected;
    // The group the session had recorded before the selection; 0 when there is none.
    int32_t recorded;
    std::vector<int32_t> cleared;
    // The group to start from; 0 stands for the start of the map.
    int32_t expected;
};

class MiniCharaQuestGroupPos : public quest_rows::QuestTreeTest, public testing::WithParamInterface<MiniCharaQuestGroupPosCase> {
protected:
    void SetUp() override {
        QuestTreeTest::SetUp();
        quest_rows::Symbol(7);
        quest_rows::Episode(7, 1, 1, 7);
        for (const auto& [group, route] : {std::pair{21, 1}, {22, 1}, {11, 2}, {12, 2}, {13, 2}, {30, 0}}) {
            quest_rows::Group(group, 7, route);
            // Each group gets one quest, numbered ten times the group: 13 gets 130.
            quest_rows::Quest(group * 10, group);
        }
        SaveQuestTree::Build();
    }
};

TEST_P(MiniCharaQuestGroupPos, StartsTheWalkFromTheGroupBeforeOrTheLastClearedRoute) {
    const MiniCharaQuestGroupPosCase& c = GetParam();
    for (const int32_t group : c.cleared) quest_rows::ClearGroup(group);
    EXPECT_EQ(MiniChara::QuestGroupPosOf(*quest_rows::EpisodeNode(7), c.selected, c.recorded), c.expected);
}

// Within a route the group before counts: 13 starts from 12, and 11 from 0 even with 12 recorded.
// The end group 30 needs a wholly cleared route: with 21, 22, 11 and 12 cleared, 13 is still open,
// so the recorded 12 is passed over for 22.
INSTANTIATE_TEST_SUITE_P(
    Selections, MiniCharaQuestGroupPos,
    testing::Values(MiniCharaQuestGroupPosCase{"ThirdOfRouteTwoStartsFromTheSecond", 13, 0, {}, 12},
                    MiniCharaQuestGroupPosCase{"FirstOfARouteStartsFromTheStart", 11, 12, {}, 0},
                    MiniCharaQuestGroupPosCase{"EndAfterFinishingRouteOne", 30, 22, {21, 22}, 22},
                    MiniCharaQuestGroupPosCase{"EndWithNoRouteClearedStartsFromTheStart", 30, 0, {}, 0},
                    MiniCharaQuestGroupPosCase{"EndFromAnOpenRouteTakesTheFirstClearedRoute", 30, 12, {21, 22, 11, 12}, 22},
                    MiniCharaQuestGroupPosCase{"EndTakesTheFirstWhollyClearedRoute", 30, 0, {11, 12, 13}, 13}),
    [](const testing::TestParamInfo<MiniCharaQuestGroupPosCase>& info) { return std::string(info.param.name); });

}  // namespace
