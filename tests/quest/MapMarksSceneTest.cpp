/*
 * Opens the quest map on a story of three episodes and checks the arrow that points to the next
 * icon, which symbols are visible, and the button that leads to the latest episode. OpenStory has
 * to run first in each test, as it builds the rows and sets map and arrow. The number of cleared
 * episodes decides where the next icon stands, and a battle quest other than 0 makes the map open
 * after a battle.
 */
#include "quest/map/MapNextButton.h"

#include "QuestMapSceneTest.h"
#include "QuestTreeRows.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMapHeader.h"
#include "state/PlayerCaches.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The sample quest map whose story runs sym001, sym004, sym002: with the first episode cleared the
/// next icon stands on sym004, right of the screen's right edge.
class MapMarksSceneTest : public quest_testing::QuestMapSceneTest {
protected:
    void OpenStory(int clearedEpisodes, int battleQuest = 0) {
        ReachTitle();
        MasterData::Reset();
        SaveData::Reset();
        for (int32_t symbol = 1; symbol <= 4; ++symbol) quest_rows::Symbol(symbol);
        const int32_t symbols[] = {1, 4, 2};
        for (int32_t episode = 1; episode <= 3; ++episode) {
            quest_rows::Episode(episode, 1, episode, symbols[episode - 1]);
            // The ids follow from the episode number: episode 1 gets group 11 and quest 111,
            // episode 3 gets group 31 and quest 311.
            quest_rows::Group(episode * 10 + 1, episode, 0);
            quest_rows::Quest(episode * 100 + 11, episode * 10 + 1);
        }
        SaveQuestTree::Build();
        // Progress goes into the finished tree and before the scene is opened, so the map comes up
        // with these episodes already cleared.
        for (int32_t episode = 1; episode <= clearedEpisodes; ++episode) quest_rows::ClearGroup(episode * 10 + 1);
        if (battleQuest) {
            TemporaryBattleData battle;
            battle.SetRawQuestId(battleQuest);
            TemporaryData::SetBattleData(battle);
            SwitchTo(SceneList::Scene::Battle);
        }
        SwitchTo(SceneList::Scene::QuestMap);
        map = Map::Instance(test.runtime);
        ASSERT_NE(map, nullptr);
        // A failed assert leaves this helper alone, which is why tests wrap OpenStory before they
        // use either pointer.
        arrow = map->GetObject().GetComponentInChildren<MapNextButton>(true);
        ASSERT_NE(arrow, nullptr);
        test.Step();
    }
    // Works for one-digit ids and needs the symbol to exist, since the result of Find is
    // dereferenced unchecked.
    engine::Object& Sym(int32_t id) const {
        return *map->GetObject().Find(std::string(Map::SymbolRootPath) + "/sym00" + std::to_string(id));
    }
    const engine::CanvasGroup& ArrowGroup() const { return *arrow->GetObject().GetComponent<engine::CanvasGroup>(); }
    Map* map = nullptr;
    MapNextButton* arrow = nullptr;
};

TEST_F(MapMarksSceneTest, TheArrowPointsFromTheRightEdgeTowardTheNextIcon) {
    ASSERT_NO_FATAL_FAILURE(OpenStory(1));
    // Episode 1 is cleared, so episode 2 comes next, and the second entry of the symbol list puts
    // it on sym004.
    ASSERT_EQ(map->NextSymbol(), &Sym(4));
    EXPECT_FLOAT_EQ(ArrowGroup().Alpha(), 1);
    EXPECT_TRUE(ArrowGroup().BlocksRaycasts());
    const engine::Object* anchor = test.runtime.Find("RightMiddle");
    ASSERT_NE(anchor, nullptr);
    EXPECT_NEAR(arrow->GetObject().Position().x, anchor->Position().x, 0.01f);
    EXPECT_NEAR(arrow->GetObject().Position().y, anchor->Position().y, 0.01f);
    EXPECT_NEAR(arrow->GetObject().LocalEulerZ(), 90, 0.01f);
    const engine::Object* inner = arrow->GetObject().Find("next_button/Ref_next_icon");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->LocalPosition(), (engine::Vector3{0, 100, 0}));
    // 270 is -90 counted from 0 to 360, the opposite of the arrow's own 90.
    EXPECT_NEAR(inner->LocalEulerZ(), 270, 0.01f) << "-90";
}

TEST_F(MapMarksSceneTest, TheArrowHidesWhileAListIsOpen) {
    ASSERT_NO_FATAL_FAILURE(OpenStory(1));
    engine::Object* lists = map->GetObject().Find("EpisodeListNode");
    ASSERT_NE(lists, nullptr);
    // A bare object under the node is enough: the arrow hides because the node has a child, not
    // because of what that child does.
    test.runtime.CreateObject("EpisodeList", lists);
    test.Step();
    EXPECT_FLOAT_EQ(ArrowGroup().Alpha(), 0);
    EXPECT_FALSE(ArrowGroup().BlocksRaycasts());
}

TEST_F(MapMarksSceneTest, WithTheStoryClearedThereIsNoNextIconAndNoArrow) {
    // All three episodes are cleared, so none is left for the next icon. The arrow must also stop
    // taking touches, not just turn transparent.
    ASSERT_NO_FATAL_FAILURE(OpenStory(3));
    EXPECT_EQ(map->NextIcon(), nullptr);
    EXPECT_EQ(map->NextSymbol(), nullptr);
    EXPECT_FLOAT_EQ(ArrowGroup().Alpha(), 0);
    EXPECT_FALSE(ArrowGroup().BlocksRaycasts());
}

TEST_F(MapMarksSceneTest, ATapOnTheArrowMovesToTheNextSymbolAndASecondTapDuringTheMoveDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenStory(1));
    ASSERT_NO_FATAL_FAILURE(TapMiddleOf(arrow->GetObject()));
    ASSERT_TRUE(map->IsMoving());
    // Keeps the running move, so the second click can be shown to leave it in place; a restarted
    // move would be another enumerator.
    const ViewBase::Enumerator first = arrow->Move;
    ASSERT_NE(first, nullptr);
    // The list's opening takes the next icon away, so the arrow hides and no touch reaches it; its
    // click is raised as a touch that came through would raise it.
    EXPECT_FALSE(engine::CanvasGroup::AllowsRaycasts(arrow->GetObject()));
    arrow->GetObject().GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_EQ(arrow->Move, first);
    EXPECT_TRUE(map->IsMoving());
}

TEST_F(MapMarksSceneTest, TheBattlesSymbolShowsAfterTheBattleThoughItsEpisodeIsHidden) {
    // Quest 311 belongs to episode 3, which stands on sym002. With one episode cleared its symbol
    // would be hidden, as the next test shows, so it is the battle that brings it up.
    ASSERT_NO_FATAL_FAILURE(OpenStory(1, 311));
    EXPECT_TRUE(Sym(2).ActiveSelf());
    EXPECT_NE(Sym(2).Find("Label"), nullptr);
}

TEST_F(MapMarksSceneTest, WithoutABattleAHiddenEpisodesSymbolStaysHidden) {
    ASSERT_NO_FATAL_FAILURE(OpenStory(1));
    // sym002 carries episode 3, which is still out of reach, while sym004 carries episode 2, the
    // next one to play.
    EXPECT_FALSE(Sym(2).ActiveSelf());
    EXPECT_TRUE(Sym(4).ActiveSelf());
}

TEST_F(MapMarksSceneTest, TheLatestEpisodeButtonMovesToTheLatestMainEpisodesSymbol) {
    ASSERT_NO_FATAL_FAILURE(OpenStory(1));
    QuestMapHeader* header = QuestMapHeader::Create();
    ASSERT_NE(header, nullptr);
    header->GetObject().SetParent(map->GetObject().Find("QuestMapHeaderNode"), false);
    header->AppearImmediately();
    test.Step();
    const engine::Object* latest = header->NodeGroup().LatestEpisodeButton.Get();
    ASSERT_NE(latest, nullptr);
    TapMiddleOf(*latest);
    // The new symbol is already stored while the move is still running. It is 4 because episode 2,
    // on sym004, is the latest one open.
    EXPECT_EQ(PlayerCaches::GetInt(Map::CurrentSymbolKey), 4);
    EXPECT_TRUE(map->IsMoving());
}

}  // namespace
