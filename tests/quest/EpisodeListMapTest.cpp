/*
 * Drives the whole quest map scene with taps, drags and the back key, and checks when the episode
 * list and an episode's route map open, close and give way to each other. Each test starts with
 * OpenMap, which fills the master data, builds the save tree and only then enters the scene. After
 * that the tests alternate between one input and a number of stepped frames, because lists, icons
 * and buttons move over time. The fixture's menu is registered as the main menu, and its open flag
 * decides whether the back key reaches the map.
 */
#include "quest/menus/EpisodeList.h"

#include "QuestMapSceneTest.h"
#include "QuestTreeRows.h"
#include "content/MasterQuestConditionGroup.h"
#include "engine/CanvasGroup.h"
#include "engine/Ease.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "quest/map/EpisodeBackButton.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/menus/EpisodeListPage.h"
#include "quest/menus/ReleaseEpisode.h"
#include "quest/routes/EpisodeQuest.h"
#include "shell/PopupBase.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace {

// Registers itself as the current main menu when built and clears that again when destroyed, so it
// has to live as long as the scene may ask for it. Tests change only the open flag; the other
// answers stay fixed.
class EpisodeListMapMenu final : public QuestMainMenu {
public:
    EpisodeListMapMenu() { SetQuestMainMenu(this); }
    ~EpisodeListMapMenu() override { SetQuestMainMenu(nullptr); }
    bool Exists() const override { return true; }
    bool IsOpen() const override { return open; }
    bool IsMenuButtonInteractable() const override { return true; }
    bool open = false;
};

/// The quest map on the sample bundles with main episodes 1 (symbol 1, whose sample pack has a route
/// map) and 2 (symbol 2, the frontier with the next icon); the character stands on symbol 1.
class EpisodeListMapTest : public quest_testing::QuestMapSceneTest {
protected:
    // Fatal assertions return from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well. The data is reset after the title is reached and filled before the
    // scene switch.
    void OpenMap(bool onRouteMap = false) {
        ReachTitle();
        MasterData::Reset();
        SaveData::Reset();
        for (int32_t id = 1; id <= 2; ++id) {
            quest_rows::Symbol(id);
            // For id 1 the rows are episode 1 on symbol 1, group 11 and quest 111. The last
            // argument, 10, is the id of the condition group added after the loop, whose text the
            // episode's balloon needs.
            quest_rows::Episode(id, 1, id, id, id * 10);
            quest_rows::Group(id * 10 + 1, id, 0);
            quest_rows::Quest(id * 100 + 11, id * 10 + 1);
        }
        MasterData::questConditionGroup().push_back(std::make_shared<MasterQuestConditionGroup>(10, "ボスを倒せ"));
        // The tree is built from the rows above, so a row added after this call would not be in
        // it.
        SaveQuestTree::Build();
        PlayerCaches::SetInt(Map::CurrentSymbolKey, 1);
        // One hour past the default DateTime, so the start time differs from an unset one.
        TemporaryData::QuestData().QuestMapStartAt = DateTime{} + std::chrono::hours(1);
        // Has to be set before the scene switch: an episode id already present makes the map start
        // with that episode's route map open.
        if (onRouteMap) TemporaryData::QuestData().episode_id = 1;
        SwitchTo(SceneList::Scene::QuestMap);
        map = Map::Instance(test.runtime);
        ASSERT_NE(map, nullptr);
        test.Step();
    }
    // The name suits one-digit ids: 1 gives sym001. The result of Find is dereferenced at once, so
    // the symbol must exist in the loaded map.
    engine::Object& Symbol(int32_t id) { return *map->GetObject().Find(std::string(Map::SymbolRootPath) + "/sym00" + std::to_string(id)); }
    engine::Object& ListNode() { return *map->GetObject().FindDescendant("EpisodeListNode"); }
    /// Taps the symbol and lets its list appear.
    EpisodeList* OpenList(int32_t symbol) {
        // Returns null if no list has opened after the ten frames, so callers assert on the result
        // before using it.
        TapMiddleOf(Symbol(symbol));
        test.Step(10);
        return map->OpenedEpisodeList();
    }
    // Null when the page position is missing, has no child, or its first child carries no page.
    static EpisodeListPage* PageOf(const EpisodeList& list) {
        engine::Object* position = list.NodeGroup().PagePosition.Get();
        return position && position->ChildCount() > 0 ? position->Child(0).GetComponent<EpisodeListPage>() : nullptr;
    }
    // The single frame lets the scene handle the key before the caller checks anything.
    void PressBack() {
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }

    // As a member of the derived fixture it is destroyed before the base fixture, so the
    // registration is gone by the time the base is taken down.
    EpisodeListMapMenu menu;
    // Null until OpenMap has run; the scene owns the object.
    Map* map = nullptr;
};

TEST_F(EpisodeListMapTest, ASymbolOpensItsListAndAPlayableEpisodeItsRouteMapWithTheButtonGlidingOntoTheMap) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_NE(map->NextIcon(), nullptr) << "the frontier's next icon shows";
    EpisodeList* list = OpenList(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetObject().Parent(), &ListNode());
    EXPECT_EQ(list->GetSymbolId(), 1);
    EXPECT_EQ(list->Tab(), EpisodeListTab::MainQuest);
    // The glide arithmetic further down counts 30 frames to a second, so this waits one second for
    // the next icon to leave.
    test.Step(30);
    EXPECT_EQ(map->NextIcon(), nullptr) << "the next icon leaves while the list is open";
    EpisodeListPage* page = PageOf(*list);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ListItems().size(), 1u);
    EpisodeListButton& tapped = *page->ListItems().front();

    ASSERT_NO_FATAL_FAILURE(TapMiddleOf(*tapped.NodeGroup().ButtonArea));
    EXPECT_TRUE(list->IsRunningDisappearEnumeartor() || !map->OpenedEpisodeList()) << "the list closes";
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 1);
    EpisodeQuest* routeMap = EpisodeQuest::Instance();
    ASSERT_NE(routeMap, nullptr) << "the episode's route map opens";
    EpisodeListButton* copy = map->SelectedEpisodeButton();
    ASSERT_NE(copy, nullptr);
    // The map shows a second button of its own, because the tapped one belongs to the closing list
    // and goes with it.
    EXPECT_NE(copy, &tapped);
    EXPECT_EQ(copy->GetObject().Parent(), map->GetObject().FindDescendant("SelectedEpisodeNode"));
    EXPECT_EQ(copy->MasterQuestEpisode()->id(), 1);
    EXPECT_FALSE(copy->NodeGroup().NextIcon->ActiveSelf()) << "the copy hides its next marker";
    EXPECT_EQ(tapped.GetComponent<engine::CanvasGroup>()->Alpha(), 0) << "the tapped button turns transparent";

    // The copy glides from the tapped button's place to the node in 0.4 s with the circular ease-out:
    // it stays on the line between them, a share 1 - ease(t) of the way short.
    const engine::Object& node = *copy->GetObject().Parent();
    // Measured before any further frame, while the tapped button still exists. In the node's space
    // the target is the origin, so the length of this vector is the whole way to glide.
    const engine::Vector3 start = node.InverseTransformPoint(tapped.GetObject().Position());
    const float distance = std::hypot(start.x, start.y);
    ASSERT_GT(distance, 1);
    // Returns the share of the way still to go, 1 at the tapped button and 0 at the node. The
    // cross product is zero when both vectors lie on one line; its tolerance grows with their
    // lengths.
    const auto left = [&] {
        const engine::Vector3 at = copy->GetObject().LocalPosition();
        EXPECT_NEAR(at.x * start.y - at.y * start.x, 0, 0.01f * distance * std::hypot(at.x, at.y) + 1) << "on the line from the tapped button";
        return std::hypot(at.x, at.y) / distance;
    };
    // The tap has already stepped some frames, so the glide is under way by an unknown time. That
    // time is worked out from the position instead of being assumed.
    const float first = left();
    ASSERT_GT(first, 0);
    ASSERT_LT(first, 1);
    const float eased = 1 - first;
    // Inverts the circular ease-out, eased = sqrt(1 - (1 - t)^2). With 0.4 of the way left, eased
    // is 0.6 and t is 1 - 0.8 = 0.2.
    const float t = 1 - std::sqrt(1 - eased * eased);
    test.Step(3);
    // Three frames are 0.1 s, a quarter of the 0.4 s glide, so t = 0.2 would become 0.45. The
    // minimum keeps t from passing the end.
    EXPECT_NEAR(left(), 1 - engine::EvaluateEase(engine::Ease::easeOutCirc, std::min(1.0f, t + 3 / 30.0f / 0.4f)), 0.02f);
    EXPECT_FALSE(copy->NodeGroup().Condition.Root->ActiveSelf()) << "no balloon while it glides";
    // With the three frames before, this makes 14 frames or about 0.47 s, so the glide has ended
    // whatever t was at the start.
    test.Step(11);
    EXPECT_NEAR(copy->GetObject().LocalPosition().x, 0, 1e-3f);
    EXPECT_NEAR(copy->GetObject().LocalPosition().y, 0, 1e-3f);
    EXPECT_TRUE(copy->NodeGroup().Condition.Root->ActiveSelf()) << "then the balloon shows";
    EXPECT_TRUE(copy->IsRunningAppearConditionEnumerator());
    EXPECT_EQ(ListNode().ChildCount(), 0u) << "the list has gone";
}

TEST_F(EpisodeListMapTest, TheCloseButtonAndTheBackKeyCloseTheListAndBringTheNextIconBack) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    EpisodeList* list = OpenList(1);
    ASSERT_NE(list, nullptr);
    test.Step(30);
    ASSERT_EQ(map->NextIcon(), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapMiddleOf(*list->NodeGroup().CloseButton));
    test.Step(10);
    EXPECT_EQ(ListNode().ChildCount(), 0u);
    EXPECT_NE(map->NextIcon(), nullptr) << "the close button brings the next icon back";

    // The list is opened a second time, which also shows that closing it leaves the symbol ready
    // to be tapped again.
    list = OpenList(1);
    ASSERT_NE(list, nullptr);
    test.Step(30);
    menu.open = true;
    // Eleven frames pass with the menu open, more than the ten that are enough to remove a closing
    // list, so a list still there was never told to close.
    PressBack();
    test.Step(10);
    EXPECT_EQ(ListNode().ChildCount(), 1u) << "the back key is ignored while the menu is open";
    menu.open = false;
    // PressBack steps one frame only, so the icon is checked while the list may still be
    // shrinking; the list itself gets ten more frames.
    PressBack();
    EXPECT_NE(map->NextIcon(), nullptr) << "the back key brings the next icon back at once";
    test.Step(10);
    EXPECT_EQ(ListNode().ChildCount(), 0u);
}

TEST_F(EpisodeListMapTest, TappingTheOpenListsSymbolOnlyClosesItAndADragOrAnEmptyGroundClickClosesIt) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_NE(OpenList(1), nullptr);
    test.Step(30);
    // The movement is checked straight after the tap, before the frames in which a short move
    // could end unnoticed.
    TapMiddleOf(Symbol(1));
    EXPECT_FALSE(map->IsMoving()) << "no move to the list's own symbol";
    test.Step(10);
    EXPECT_EQ(ListNode().ChildCount(), 0u);
    EXPECT_EQ(map->OpenedEpisodeList(), nullptr);

    ASSERT_NE(OpenList(1), nullptr);
    test.Step(30);
    // Points are given as shares of the screen, so they do not depend on its resolution. The drag
    // starts at the same spot that is tapped on its own afterwards.
    const engine::Screen& screen = test.runtime.Service<engine::InputServices>().GetScreen();
    pointer->Drag({screen.Width() * 0.1f, screen.Height() * 0.15f}, {screen.Width() * 0.3f, screen.Height() * 0.2f});
    test.Step(10);
    EXPECT_EQ(ListNode().ChildCount(), 0u) << "a drag of the map closes the list";

    ASSERT_NE(OpenList(1), nullptr);
    test.Step(30);
    pointer->Tap({screen.Width() * 0.1f, screen.Height() * 0.15f});
    test.Step(10);
    EXPECT_EQ(ListNode().ChildCount(), 0u) << "a click on the empty ground closes the list";
}

// The parameter is true when a released-episode popup is open while the route map closes.
class EpisodeListMapReopen : public EpisodeListMapTest, public testing::WithParamInterface<bool> {};

TEST_P(EpisodeListMapReopen, ARouteMapClosingReopensTheListUnlessAReleasedEpisodePopupIsOpen) {
    const bool released = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    ASSERT_NE(EpisodeQuest::Instance(), nullptr);
    test.Step(45);
    engine::Object* back = map->GetObject().FindDescendant(EpisodeQuest::SceneBackButtonName);
    ASSERT_NE(back, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapMiddleOf(*back->FindDescendant("Ref_button_close")));
    // The popup opens while the route map closes.
    if (released) {
        // Created before the frames are stepped, so it already exists when the route map has
        // finished closing and the map decides about the list.
        ASSERT_NE(ReleaseEpisode::Create({}), nullptr);
    }
    test.Step(90);
    ASSERT_EQ(EpisodeQuest::Instance(), nullptr);
    EpisodeList* list = map->OpenedEpisodeList();
    if (released) {
        EXPECT_EQ(list, nullptr);
        // The checks below dereference the list, which is null in this case.
        return;
    }
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetSymbolId(), 1) << "the list of the symbol the character stands on";
    EXPECT_EQ(list->Tab(), EpisodeListTab::MainQuest) << "on the episode's tab";
}

INSTANTIATE_TEST_SUITE_P(Popups, EpisodeListMapReopen, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ReleasedEpisodeOpen" : "None"; });

// backKey chooses between pressing the key and using the close button; closes is the expected
// value of the route map's End.
struct RouteMapCloseCase {
    const char* name;
    bool menuOpen;
    bool backKey;
    bool closes;
};

class EpisodeListMapRouteClose : public EpisodeListMapTest, public testing::WithParamInterface<RouteMapCloseCase> {};

// The back key is the main menu's while it is open; the route map's close button works regardless.
TEST_P(EpisodeListMapRouteClose, FollowsTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    EpisodeQuest* routeMap = EpisodeQuest::Instance();
    ASSERT_NE(routeMap, nullptr);
    test.Step(30);
    menu.open = GetParam().menuOpen;
    if (GetParam().backKey) {
        PressBack();
    } else {
        // The button is found by type and closed directly instead of being tapped, so the case
        // does not depend on what covers it on screen.
        auto* button = test.runtime.FindObjectOfType<EpisodeBackButton>();
        ASSERT_NE(button, nullptr);
        button->Close();
    }
    // End is read at once, without waiting for the route map to disappear.
    EXPECT_EQ(routeMap->End, GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Ways, EpisodeListMapRouteClose,
                         testing::Values(RouteMapCloseCase{"BackKey", false, true, true},
                                         RouteMapCloseCase{"BackKeyUnderTheMainMenu", true, true, false},
                                         RouteMapCloseCase{"CloseButtonUnderTheMainMenu", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
