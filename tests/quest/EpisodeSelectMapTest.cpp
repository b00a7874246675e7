// The catalog of the quest map header, driven by taps down to an episode whose route map opens.
#include "QuestMapSceneTest.h"
#include "QuestTreeRows.h"
#include "engine/Button.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/map/QuestMapHeader.h"
#include "quest/menus/ChapterListItem.h"
#include "quest/menus/ChapterSelect.h"
#include "quest/menus/EpisodeCatalog.h"
#include "quest/menus/EpisodeCatalogSectionPage.h"
#include "quest/menus/EpisodeList.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/menus/EpisodeSelect.h"
#include "quest/menus/SectionListItem.h"
#include "quest/menus/TemporaryChapterData.h"
#include "quest/routes/EpisodeQuest.h"
#include "shell/PopupBase.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

class EpisodeSelectMapMenu final : public QuestMainMenu {
public:
    EpisodeSelectMapMenu() { SetQuestMainMenu(this); }
    ~EpisodeSelectMapMenu() override { SetQuestMainMenu(nullptr); }
    bool Exists() const override { return true; }
    bool IsOpen() const override { return false; }
    bool IsMenuButtonInteractable() const override { return true; }
};

/// The quest map on the sample bundles with main episodes 1 and 2, chapters 1 and 2 of section 1,
/// both on symbol 1, whose sample pack of episode 1 has a route map.
class EpisodeSelectMapTest : public quest_testing::QuestMapSceneTest {
protected:
    void SetUp() override {
        QuestMapSceneTest::SetUp();
        TemporaryChapterData::Reset();
    }
    // Clears in the opposite order to SetUp: the chapter data and the route map's static state go
    // first, while the scene of the base fixture is still up.
    void TearDown() override {
        TemporaryChapterData::Reset();
        EpisodeQuest::Reset();
        QuestMapSceneTest::TearDown();
    }
    // Brings the quest map up on the test's own rows. The fatal asserts inside only leave this
    // helper, so a caller has to wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenMap() {
        ReachTitle();
        // Resetting after ReachTitle, not before, drops whatever the way to the title has loaded,
        // so the tree is built from the rows below alone.
        MasterData::Reset();
        SaveData::Reset();
        quest_rows::Symbol(1);
        // Each episode gets one group with one quest: episode 1 has group 11 and quest 111,
        // episode 2 has group 21 and quest 211.
        for (int32_t id = 1; id <= 2; ++id) {
            quest_rows::Episode(id, 1, id, 1);
            quest_rows::Group(id * 10 + 1, id, 0);
            quest_rows::Quest(id * 100 + 11, id * 10 + 1);
        }
        SaveQuestTree::Build();
        // Needs the built tree. Group 11 is the only group of episode 1, so episode 1 counts as
        // cleared and episode 2 is the open one.
        quest_rows::ClearGroup(11);
        // The symbol and the start time are set before the scene switch, so that they are in place
        // when the map starts.
        PlayerCaches::SetInt(Map::CurrentSymbolKey, 1);
        TemporaryData::QuestData().QuestMapStartAt = DateTime{} + std::chrono::hours(1);
        SwitchTo(SceneList::Scene::QuestMap);
        map = Map::Instance(test.runtime);
        ASSERT_NE(map, nullptr);
        test.Step();
    }
    // The last T found under the popup parent, which is how the test gets hold of a popup that a
    // tap has just created; nullptr when there is no parent or no T.
    template <typename T>
    static T* Last() {
        engine::Object* root = PopupBase::ParentNode();
        const auto found = root ? root->GetComponentsInChildren<T>() : std::vector<T*>{};
        return found.empty() ? nullptr : found.back();
    }
    // Tests the condition before each step, so nothing is stepped when it already holds, and once
    // more at the end, so a change in the last frame still counts. The condition may run again
    // after it was true and has to bear that.
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) test.Step();
        return condition();
    }
    /// Steps until the view has appeared and takes input.
    template <typename T>
    T* Appeared(T* view) {
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        // The view may be destroyed while stepping. The reference then turns empty, which ends the
        // wait and returns nullptr for the caller's assert to catch.
        const engine::Ref<T> held = view;
        EXPECT_TRUE(StepUntil([&] { return !held || held->GetInputListener(); }, 60));
        return held.Get();
    }

    EpisodeSelectMapMenu menu;
    Map* map = nullptr;
};

TEST_F(EpisodeSelectMapTest, TheHeadersCatalogClosesTheListAndDrillsDownToARouteMapWithItsButton) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    TapMiddleOf(*map->GetObject().FindDescendant("sym001"));
    test.Step(10);
    // Views are held by reference rather than by pointer throughout, because each one is destroyed
    // later in the test and the reference shows when that has happened.
    const engine::Ref<EpisodeList> list = map->OpenedEpisodeList();
    ASSERT_TRUE(list);

    ASSERT_NE(map->Header(), nullptr);
    const engine::Ref<engine::Object> catalogButton = map->Header()->NodeGroup().PassedEpisodeButton;
    ASSERT_TRUE(catalogButton);
    catalogButton->GetComponent<engine::Button>()->OnClick().Raise();
    // Either state is right, as the list may be gone already or still be playing its
    // disappearance; the first half also keeps the second from reading a destroyed list.
    EXPECT_TRUE(!list || list->IsRunningDisappearEnumeartor()) << "the open list closes";
    const engine::Ref<EpisodeCatalog> catalog = Appeared(Last<EpisodeCatalog>());
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->Form(), EpisodeCatalogForm::ChallengeableList);

    EpisodeCatalogSectionPage* page = nullptr;
    // The page is looked up anew each frame and assigned inside the condition. It has to take
    // input, not just exist, before the tap on its section can work.
    ASSERT_TRUE(StepUntil([&] { return (page = catalog->NodeGroup().PagePosition->GetComponentInChildren<EpisodeCatalogSectionPage>()) && page->GetInputListener(); }, 60));
    SectionListItem* section = page->NodeGroup().ScrollContent->GetComponentInChildren<SectionListItem>();
    ASSERT_NE(section, nullptr);
    TapMiddleOf(section->GetObject());

    const engine::Ref<ChapterSelect> chapters = Appeared(Last<ChapterSelect>());
    ASSERT_TRUE(chapters);
    // Chapter 2 is offered although its episode is not cleared; clearing episode 1 was enough.
    EXPECT_EQ(chapters->ChapterNums(), (std::vector<int32_t>{1, 2}));
    // The next popup opens while the previous one is still disappearing, so its end is waited for
    // separately, here and in the steps below.
    ASSERT_TRUE(StepUntil([&] { return !catalog; }, 60)) << "the catalog goes";
    ChapterListItem* first = chapters->NodeGroup().ScrollContent->GetComponentInChildren<ChapterListItem>();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->ChapterNum(), 1);
    TapMiddleOf(first->GetObject());

    const engine::Ref<EpisodeSelect> episodes = Appeared(Last<EpisodeSelect>());
    ASSERT_TRUE(episodes);
    EXPECT_TRUE(episodes->Chapter());
    ASSERT_TRUE(StepUntil([&] { return !chapters; }, 60)) << "the chapter select goes";
    EpisodeListButton* row = episodes->NodeGroup().ScrollContent->GetComponentInChildren<EpisodeListButton>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->MasterQuestEpisode()->id(), 1);
    TapMiddleOf(*row->NodeGroup().ButtonArea);

    EXPECT_EQ(TemporaryData::QuestData().episode_id, 1);
    ASSERT_NE(EpisodeQuest::Instance(), nullptr) << "the route map opens";
    // The map keeps its own copy of the tapped button under its SelectedEpisodeNode. It lies
    // outside the popup, so it outlasts the episode select that is closing.
    EpisodeListButton* copy = map->SelectedEpisodeButton();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->MasterQuestEpisode()->id(), 1);
    EXPECT_EQ(copy->GetObject().Parent(), map->GetObject().FindDescendant("SelectedEpisodeNode"));
    ASSERT_TRUE(StepUntil([&] { return !episodes; }, 60)) << "the episode select goes";
    // Asking for the base class matches a popup of any kind, so this shows that the whole
    // drill-down has been cleared away.
    EXPECT_EQ(Last<PopupBase>(), nullptr);
}

}  // namespace
