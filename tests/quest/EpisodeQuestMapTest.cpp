/*
 * Runs the quest map scene with one episode recorded as shown and checks the route map from its
 * opening to its close. OpenMapOn brings the game to the title, swaps the data for a few rows,
 * fills the temporary quest record and changes scene; the map then opens the route map by itself
 * from that record. The record must therefore be complete before the scene changes. From there the
 * tests tap buttons, step frames and look at what the map, its header, the music and the character
 * are left with.
 */
#include "quest/routes/EpisodeQuest.h"

#include "QuestMapSceneTest.h"
#include "QuestTreeRows.h"
#include "engine/Button.h"
#include "quest/map/AreaBGMManager.h"
#include "quest/map/Map.h"
#include "quest/map/QuestEvents.h"
#include "quest/map/QuestMapHeader.h"
#include "quest/map/Symbol.h"
#include "quest/routes/MiniChara.h"
#include "shell/ViewBase.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryBattleAfterProcess.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The quest map on the sample bundles with episode 1 (symbol 1, its one group on no route), whose
/// sample pack has one route from its start to its end.
class EpisodeQuestMapTest : public quest_testing::QuestMapSceneTest {
protected:
    void OpenMapOnEpisode1() { OpenMapOn(1, 1, {{11, 0}}); }
    /// Episode 1 of section 1 in the chapter on the symbol, with these groups (id, route) of one quest
    /// each, recorded as the episode shown; after the battle scene (retired or won) when the battle's
    /// record is given.
    void OpenMapOn(int32_t chapter, int32_t symbol, const std::vector<std::pair<int32_t, int32_t>>& groups,
                   const TemporaryBattleData* battle = nullptr, bool retired = false) {
        ReachTitle();
        // The resets come after the title is reached, so that the rows below replace whatever the
        // start of the game has loaded.
        MasterData::Reset();
        SaveData::Reset();
        quest_rows::Symbol(symbol);
        quest_rows::Episode(1, 1, chapter, symbol);
        // Groups on the same route count in the order given. The quest ids come from the group, so
        // group 11 gets quest 111 and group 12 gets 121.
        for (const auto& [group, route] : groups) {
            quest_rows::Group(group, 1, route);
            quest_rows::Quest(group * 10 + 1, group);
        }
        SaveQuestTree::Build();
        // Makes the episode's own symbol the current one, so that the map and the recorded episode
        // agree.
        PlayerCaches::SetInt(Map::CurrentSymbolKey, symbol);
        TemporaryData::QuestData().QuestMapStartAt = DateTime{} + std::chrono::hours(1);
        TemporaryData::QuestData().episode_id = 1;
        // Without a battle the map is entered straight from the title. With one, the battle data
        // and the retired flag are stored first and the scene goes through Battle, so the map sees
        // a return from it.
        if (battle) {
            TemporaryData::SetBattleData(*battle);
            TemporaryData::QuestData().isRetired = retired;
            SwitchTo(SceneList::Scene::Battle);
        }
        SwitchTo(SceneList::Scene::QuestMap);
        map = Map::Instance(test.runtime);
        // Leaves only this function when it fails, which is why the callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(map, nullptr);
    }
    // Looks the symbol up by path and does not check the result, so the scene must be open and the
    // symbol must exist.
    engine::Object& WorldSymbol(int32_t id) const {
        return *map->GetObject().Find(std::string(Map::SymbolRootPath) + "/" + Symbol::NameOf(id));
    }
    /// Taps the back button of the open layout and lets the route map close.
    void CloseByTheBackButton() {
        engine::Object* back = map->GetObject().FindDescendant(EpisodeQuest::SceneBackButtonName);
        ASSERT_NE(back, nullptr);
        // The button that takes the tap is a descendant of the back button's object, so that inner
        // object is the one to hit.
        engine::Object* close = back->FindDescendant("Ref_button_close");
        ASSERT_NE(close, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapMiddleOf(*close));
        // The close runs over several frames; 90 steps are enough for the view to be gone, which
        // the next line asserts.
        test.Step(90);
        ASSERT_EQ(EpisodeQuest::Instance(), nullptr);
    }
    Map* map = nullptr;
};

/// The event banner: a bare view under the header.
class EpisodeQuestMapBanners final : public QuestEvents {
public:
    // Registers itself for its own lifetime and takes itself out in the destructor. It has to be
    // created before the map opens to see each banner that is asked for.
    explicit EpisodeQuestMapBanners(testing_support::TestRuntime& test) : test_(test) { SetQuestEvents(this); }
    ~EpisodeQuestMapBanners() override { SetQuestEvents(nullptr); }
    ViewBase* CreateBannerSmall(int32_t, bool) override {
        // Counted so that a test can tell a new banner from one made when the scene opened.
        ++made;
        // The banner is made without a parent; putting it in its place is up to the caller.
        return &test_.Create("BannerSmall").AddComponent<ViewBase>();
    }
    int made = 0;

private:
    testing_support::TestRuntime& test_;
};

TEST_F(EpisodeQuestMapTest, RestoringTheRecordedEpisodeShowsTheRouteMapAtOnceFullyOpenAndTheBackButtonClosesIt) {
    ASSERT_NO_FATAL_FAILURE(OpenMapOnEpisode1());
    EpisodeQuest* view = EpisodeQuest::Instance();
    ASSERT_NE(view, nullptr) << "the recorded episode's route map is open";
    // Checked before any step, so the view has to be fully open as soon as the scene has been
    // entered, without playing an opening.
    EXPECT_TRUE(view->FullOpen);
    // The route map hangs under the symbol of its episode, here sym001.
    EXPECT_EQ(view->GetObject().Parent(), map->GetObject().Find(std::string(Map::SymbolRootPath) + "/sym001"));
    const engine::Object& content = *map->GetObject().Find(Map::ContentPath);
    const engine::Object& viewNode = *map->GetObject().Find("ViewNode");
    EXPECT_FLOAT_EQ(content.LocalPosition().x, view->GetContentPos().x) << "framed at once";
    EXPECT_FLOAT_EQ(content.LocalPosition().y, view->GetContentPos().y);
    EXPECT_FLOAT_EQ(viewNode.LocalScale().x, view->GetViewNodeScale().x);
    EXPECT_EQ(map->Header(), nullptr) << "no header over a route map";
    // 45 more frames must leave position and scale as they were, which rules out a movement that
    // only starts later.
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
    // One step after the tap the view is marked as ending and its button is hidden, but the view
    // itself still exists, so it can still be read here.
    EXPECT_TRUE(view->End);
    EXPECT_FALSE(back->ActiveSelf()) << "the button goes with the tap";
    // The reference turns false once the view is destroyed. The plain pointer must not be used
    // after the steps that follow.
    const engine::Ref<EpisodeQuest> ref = view;
    test.Step(90);
    EXPECT_FALSE(ref) << "the route map has closed";
    EXPECT_EQ(EpisodeQuest::Instance(), nullptr);
    EXPECT_NE(map->Header(), nullptr) << "the header is back";
    // The record must stop naming the episode when its route map closes, since it is what made the
    // map open it.
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 0);
    // The zoom of the route map is undone and the view is back at its plain scale.
    EXPECT_FLOAT_EQ(viewNode.LocalScale().x, 1);
}

TEST_F(EpisodeQuestMapTest, ClosingHandsBackTheHeaderBannerSymbolsNextIconCharacterAndAreaMusic) {
    // Comes before OpenMapOn, so that the banner events are already answered while the scene is
    // being set up.
    EpisodeQuestMapBanners banners(test);
    // Chapter 3 on symbol 2: its route map chooses music 4 over the areas'.
    ASSERT_NO_FATAL_FAILURE(OpenMapOn(3, 2, {{21, 1}, {22, 0}}));
    EpisodeQuest* view = EpisodeQuest::Instance();
    ASSERT_NE(view, nullptr);
    test.Step(45);
    EXPECT_EQ(view->bgmNo, 4);
    AreaBGMManager* music = AreaBGMManager::Instance();
    ASSERT_NE(music, nullptr);
    // The area music manager is switched off rather than removed, so the same pointer can be
    // checked again after the close.
    EXPECT_FALSE(music->Enabled()) << "the route map's music holds while it is open";
    // Only the difference counts, so it does not matter how many banners were made before the
    // close.
    const int bannersBefore = banners.made;

    ASSERT_NO_FATAL_FAILURE(CloseByTheBackButton());
    QuestMapHeader* header = map->Header();
    ASSERT_NE(header, nullptr);
    // Exactly one more: closing makes the banner again once, together with the new header.
    EXPECT_EQ(banners.made, bannersBefore + 1);
    const engine::Object* banner = test.runtime.Find("BannerSmall");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Parent(), header->NodeGroup().BannerPosition.Get()) << "the banner sits in the header";
    EXPECT_EQ(map->NextSymbol(), &WorldSymbol(2)) << "the next icon is back on the uncleared episode";
    // The symbol's button must take taps again after the close, or the episode could not be opened
    // a second time.
    EXPECT_TRUE(WorldSymbol(2).GetComponent<engine::Button>()->Enabled());
    EXPECT_TRUE(music->Enabled()) << "the area music is back";
    const MiniChara* chara = MiniChara::Instance();
    ASSERT_NE(chara, nullptr);
    EXPECT_EQ(chara->InSymbol.Get(), &WorldSymbol(2)) << "the character stands on the end target";
}

TEST_F(EpisodeQuestMapTest, AnIconTapSelectsItsGroupUnlessTheMapIsEnding) {
    // Chapter 2 on symbol 1: route 1 over its one point to the end.
    ASSERT_NO_FATAL_FAILURE(OpenMapOn(2, 1, {{11, 1}, {12, 0}}));
    EpisodeQuest* view = EpisodeQuest::Instance();
    ASSERT_NE(view, nullptr);
    test.Step(45);
    // The icon in the popup layer has the full name of its point. That point is s1 on route 1,
    // which is group 11, the only group there.
    engine::Object* icon = map->GetObject().FindDescendant("Popup")->Find("p1_s1_sc03");
    ASSERT_NE(icon, nullptr) << "the point's battle icon";
    ASSERT_NO_FATAL_FAILURE(TapMiddleOf(*icon));
    test.Step();
    EXPECT_EQ(TemporaryData::QuestData().selected_group_id, 11);

    // Cleared so that the second check sees only what the next click does and not the 11 left by
    // the first.
    TemporaryData::QuestData().selected_group_id = 0;
    view->End = true;
    // Raises the click directly on the button instead of tapping the screen, so it is the handler
    // itself that has to refuse while End is set.
    icon->GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_EQ(TemporaryData::QuestData().selected_group_id, 0) << "no tap counts while the map ends";
}

// The point is given by its name below route1, and retired tells how the battle ended. The name
// also becomes part of the test's name, so it has only letters.
struct EpisodeQuestMapReturnCase {
    const char* name;
    bool retired;
    const char* point;
};

class EpisodeQuestMapReturn : public EpisodeQuestMapTest, public testing::WithParamInterface<EpisodeQuestMapReturnCase> {};

TEST_P(EpisodeQuestMapReturn, TheCharacterStandsWhereTheBattleLeftIt) {
    // The battle starts from group 11 on route 1 and leads to group 12, the one group on route 0,
    // which the end point stands for.
    TemporaryBattleData battle;
    battle.AfterProcess().m_Params.EpisodeMapOriginationQuestGroupId = 11;
    battle.AfterProcess().m_Params.EpisodeMapDestinationQuestGroupId = 12;
    ASSERT_NO_FATAL_FAILURE(OpenMapOn(2, 1, {{11, 1}, {12, 0}}, &battle, GetParam().retired));
    EpisodeQuest* view = EpisodeQuest::Instance();
    ASSERT_NE(view, nullptr);
    // Only two steps, so the character must stand at the point right away instead of walking
    // there.
    test.Step(2);
    const engine::Object* point = view->GetObject().Find(std::string("route1/") + GetParam().point);
    ASSERT_NE(point, nullptr);
    const Symbol* symbols = Symbol::Instance();
    ASSERT_NE(symbols, nullptr);
    // The point lies deep in the route map, so its place is first expressed in the space of the
    // symbols' root and then turned into a world position, which can be compared with the
    // character's.
    const engine::Vector3 at = symbols->GetObject().TransformPoint(Symbol::SymbolLocalPos(*point));
    const MiniChara* chara = MiniChara::Instance();
    ASSERT_NE(chara, nullptr);
    // Only x and y are compared, with a small tolerance because both sides pass through several
    // float transforms.
    EXPECT_NEAR(chara->GetObject().Position().x, at.x, 1e-3f);
    EXPECT_NEAR(chara->GetObject().Position().y, at.y, 1e-3f);
}

// A retired battle leaves the character at the origin, the point of group 11; a won one moves it
// on to the destination, the end point with group 12.
INSTANTIATE_TEST_SUITE_P(Table, EpisodeQuestMapReturn,
                         testing::Values(EpisodeQuestMapReturnCase{"RetiredAtTheOrigin", true, "p1_s1_sc03"},
                                         EpisodeQuestMapReturnCase{"WonAtTheDestination", false, "end_sc01"}),
                         [](const testing::TestParamInfo<EpisodeQuestMapReturnCase>& info) { return std::string(info.param.name); });

}  // namespace
