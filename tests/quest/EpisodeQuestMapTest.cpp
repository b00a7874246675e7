#include "quest/routes/EpisodeQuest.h"

#include "QuestMapSceneTest.h"
#include "QuestTreeRows.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMapHeader.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

/// The quest map on the sample bundles with episode 1 (symbol 1, its one group on no route), whose
/// sample pack has one route from its start to its end.
class EpisodeQuestMapTest : public quest_testing::QuestMapSceneTest {
protected:
    void OpenMapOnEpisode1() {
        ReachTitle();
        MasterData::Reset();
        SaveData::Reset();
        quest_rows::Symbol(1);
        quest_rows::Episode(1, 1, 1, 1);
        quest_rows::Group(11, 1, 0);
        quest_rows::Quest(111, 11);
        SaveQuestTree::Build();
        PlayerCaches::SetInt(Map::CurrentSymbolKey, 1);
        TemporaryData::QuestData().QuestMapStartAt = DateTime{} + std::chrono::hours(1);
        TemporaryData::QuestData().episode_id = 1;
        SwitchTo(SceneList::Scene::QuestMap);
        map = Map::Instance(test.runtime);
        ASSERT_NE(map, nullptr);
    }
    Map* map = nullptr;
};

TEST_F(EpisodeQuestMapTest, RestoringTheRecordedEpisodeShowsTheRouteMapAtOnceFullyOpenAndTheBackButtonClosesIt) {
    ASSERT_NO_FATAL_FAILURE(OpenMapOnEpisode1());
    EpisodeQuest* view = EpisodeQuest::Instance();
    ASSERT_NE(view, nullptr) << "the recorded episode's route map is open";
    EXPECT_TRUE(view->FullOpen);
    EXPECT_EQ(view->GetObject().Parent(), map->GetObject().Find(std::string(Map::SymbolRootPath) + "/sym001"));
    const engine::Object& content = *map->GetObject().Find(Map::ContentPath);
    const engine::Object& viewNode = *map->GetObject().Find("ViewNode");
    EXPECT_FLOAT_EQ(content.LocalPosition().x, view->GetContentPos().x) << "framed at once";
    EXPECT_FLOAT_EQ(content.LocalPosition().y, view->GetContentPos().y);
    EXPECT_FLOAT_EQ(viewNode.LocalScale().x, view->GetViewNodeScale().x);
    EXPECT_EQ(map->Header(), nullptr) << "no header over a route map";
    test.Step(45);
    EXPECT_FLOAT_EQ(content.LocalPosition().x, view->GetContentPos().x) << "and it does not move";
    EXPECT_FLOAT_EQ(viewNode.LocalScale().x, view->GetViewNodeScale().x);

    engine::Object* back = map->GetObject().FindDescendant(EpisodeQuest::SceneBackButtonName);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->ActiveInHierarchy()) << "the back button shows";
    engine::Object* close = back->FindDescendant("Ref_button_close");
    ASSERT_NE(close, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapMiddleOf(*close));
    test.Step();
    EXPECT_TRUE(view->End);
    EXPECT_FALSE(back->ActiveSelf()) << "the button goes with the tap";
    const engine::Ref<EpisodeQuest> ref = view;
    test.Step(90);
    EXPECT_FALSE(ref) << "the route map has closed";
    EXPECT_EQ(EpisodeQuest::Instance(), nullptr);
    EXPECT_NE(map->Header(), nullptr) << "the header is back";
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 0);
    EXPECT_FLOAT_EQ(viewNode.LocalScale().x, 1);
}

}  // namespace
