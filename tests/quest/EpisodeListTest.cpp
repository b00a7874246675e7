/*
 * Tests the episode list, its pages and their buttons without the map scene, on a symbol and a
 * list node the fixture makes itself. Each test adds master rows, calls SaveQuestTree::Build, and
 * then creates a list or a single page and steps frames until its buttons exist. Cleared flags and
 * clear counts belong to the built nodes, so they are set after Build, while rows must come before
 * it. Event tests also fill the session's period list and register an event object that records
 * the banners it is asked for.
 */
#include "quest/menus/EpisodeList.h"

#include "QuestTreeRows.h"
#include "RouteSampleBundles.h"
#include "TestSoundService.h"
#include "engine/Camera.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "quest/QuestComponents.h"
#include "quest/map/QuestEvents.h"
#include "quest/map/Symbol.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/menus/EpisodeListPage.h"
#include "shell/Badge.h"
#include "shell/ViewTypes.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryEventData.h"
#include "state/session/TemporaryQuestData.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using Tab = EpisodeListTab;

/// A banner that is only an object.
class EpisodeListTestBanner final : public ViewBase {};

// Takes the place of the quest events for its lifetime and resets the session's event data at both
// ends, so periods of one test do not reach the next.
class EpisodeListTestEvents final : public QuestEvents {
public:
    explicit EpisodeListTestEvents(engine::Runtime& runtime) : runtime_(runtime) {
        SetQuestEvents(this);
        TemporaryEventData::Reset();
    }
    ~EpisodeListTestEvents() override {
        SetQuestEvents(nullptr);
        TemporaryEventData::Reset();
    }
    // With banners switched off it returns null and records nothing, so made lists just the
    // banners that were really created, in the order of their creation.
    ViewBase* CreateBannerSmall(int32_t id, bool autoScroll) override {
        if (!banners) return nullptr;
        made.emplace_back(id, autoScroll);
        // The object is created without a parent; the page puts it into a row, where Rows finds it
        // by its component.
        return &runtime_.CreateObject("Banner" + std::to_string(id)).AddComponent<EpisodeListTestBanner>();
    }
    /// A period in the session's event holder, where the page reads its gate dates.
    void Open(int32_t id, int32_t sortNo, const char* gateClose = "2099-01-01 00:00:00",
              const char* gateOpen = "2000-01-01 00:00:00") {
        // The default gate runs from 2000 to 2099 and so is open at the fixture's time, 2030. The
        // dates stay text here because the page parses them itself.
        net::wire::QuestEventPeriodListData period;
        period.id = id;
        period.sort_no = sortNo;
        period.gate_open = gateOpen;
        period.gate_close = gateClose;
        TemporaryEventData::QuestEventPeriodList().push_back(period);
    }
    bool banners = true;
    std::vector<std::pair<int32_t, bool>> made;

private:
    // Not owned; the runtime has to outlive this object.
    engine::Runtime& runtime_;
};

/// Symbol 1 of a 1136 x 640 screen seen through a main camera on the layout's centre, on the sample
/// bundles; the list node stands in the middle of the screen.
struct EpisodeListTest : quest_rows::QuestTreeTest {
    // The skip returns from SetUp early and the test body does not run, but TearDown still does,
    // so it must cope with a half-made fixture.
    void SetUp() override {
        QuestTreeTest::SetUp();
        if (!RouteSampleBundlesSet()) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        TemporaryData::Reset();
        ASSERT_TRUE(RouteLoadSampleBundles({"Download/UiScene/Pack_QuestMap", "Download/UiParts/Pack_Badge",
                                            "Download/UiParts/Pack_EpisodeListButton"}));
        // The component types are registered before the first list or page is created.
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        RegisterQuestComponents(test.runtime.Registry());
        test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        engine::Object& eye = test.Create(engine::Camera::MainCameraName);
        eye.SetPosition({568, 320, -10});
        // An orthographic size is half the visible height: 320 shows 640 units on a 640-pixel
        // screen, so one unit is one pixel and the layout's centre is the screen's centre.
        eye.AddComponent<engine::Camera>().SetOrthographicSize(320);
        symbol = &test.Create(::Symbol::NameOf(1));
        symbol->AddComponent<engine::RectTransform>();
        symbol->SetPosition({200, 500, 0});
        engine::Object& icon = test.Create("Icon", symbol);
        // The test of the indicating line works out its expected end from this size.
        icon.AddComponent<engine::RectTransform>().SetSizeDelta({120, 100});
        listNode = &test.Create("EpisodeListNode");
        listNode->AddComponent<engine::RectTransform>();
        listNode->SetPosition({568, 320, 0});
        // Both clocks say the start of 2030, which lies inside the 2020 to 2040 periods made by
        // Event and inside the default gates.
        SaveData::ServerTime() = ParseDateTimeLeniently("2030-01-01 00:00:00");
        clock.now = clock.questMapStartAt = ParseDateTimeLeniently("2030-01-01 00:00:00");
        quest_rows::Symbol(1);
    }
    // Undoes SetUp in reverse: the bundles and session data go before the base fixture.
    void TearDown() override {
        AssetBundleCache::Reset();
        TemporaryData::Reset();
        QuestTreeTest::TearDown();
    }

    /// Main episode id (section, chapter) on symbol 1 with a group id * 10 + 1 of the given quests.
    static void Main(int32_t id, int32_t section, int32_t chapter, int quests = 1) {
        quest_rows::Episode(id, section, chapter, 1);
        quest_rows::Group(id * 10 + 1, id, 0);
        // Episode 1 gets group 11 and quests 1000, 1001 and so on. Ids of neighbouring episodes
        // stay apart for up to 1000 quests.
        for (int q = 0; q < quests; ++q) quest_rows::Quest(id * 1000 + q, id * 10 + 1);
    }
    /// An event episode of the period, open from 2020 to 2040.
    static void Event(int32_t id, int32_t period, int32_t chapter = 1, int32_t limit = 0) {
        // Several episodes may share a period, so its row is added only the first time.
        if (!MasterData::questEventPeriod().contains(period))
            quest_rows::Period(period, "2020-01-01 00:00:00", "2040-01-01 00:00:00");
        quest_rows::EventEpisode(id, period, chapter, limit);
    }
    /// Every group cleared, so that each episode after another is visible.
    static void ClearAll() {
        // Works on the built tree and therefore has to follow SaveQuestTree::Build; before it
        // there is nothing to mark.
        for (const auto& [id, group] : SaveData::QuestGroupList())
            for (const auto& quest : group->children) quest->cleared = true;
    }
    // Tab::NotSelected leaves the choice to the default rule. The list is put under the list node
    // first, because the position and scale set afterwards are relative to the parent.
    EpisodeList* Open(Tab tab = Tab::NotSelected) {
        EpisodeList* list = EpisodeList::Create(*symbol, tab);
        EXPECT_NE(list, nullptr);
        if (!list) return nullptr;
        list->GetObject().SetParent(listNode, true);
        list->GetObject().SetLocalPosition({});
        list->GetObject().SetLocalScale(engine::Vector3::One());
        return list;
    }
    static EpisodeListPage* PageOf(const EpisodeList& list) {
        engine::Object* position = list.NodeGroup().PagePosition.Get();
        return position && position->ChildCount() > 0 ? position->Child(0).GetComponent<EpisodeListPage>() : nullptr;
    }
    static std::vector<int32_t> Ids(const EpisodeListPage::Episodes& episodes) {
        std::vector<int32_t> ids;
        for (const auto& episode : episodes) ids.push_back(episode->master->id());
        return ids;
    }
    /// The episode id of the button in each row; 0 for a row without one, -1 for a banner.
    static std::vector<int32_t> Rows(const EpisodeListPage& page) {
        // One entry for each child of the scroll content, in child order, so the result shows
        // banners, buttons and empty rows exactly as they are laid out.
        std::vector<int32_t> rows;
        for (const engine::Object* row : page.NodeGroup().ScrollContent->Children()) {
            const auto* button = row->GetComponentInChildren<EpisodeListButton>(true);
            const bool banner = row->GetComponentInChildren<EpisodeListTestBanner>(true) != nullptr;
            rows.push_back(banner ? -1 : button ? button->MasterQuestEpisode()->id() : 0);
        }
        return rows;
    }
    /// Makes the page's viewport tall enough for every row.
    static void Heighten(const EpisodeListPage& page, float height) {
        engine::Object* viewport = page.NodeGroup().ScrollContent->Parent();
        engine::Object* view = viewport->Parent();
        auto* rect = view->GetComponent<engine::RectTransform>();
        // With both anchors on one point the size delta is the size itself, so the view becomes
        // 540 by height whatever its parent measures.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({540, height});
    }

    testing_support::TestRuntime test;
    engine::Object* symbol = nullptr;
    engine::Object* listNode = nullptr;
};

// rows runs before the tree is built and after runs on the built tree; after may be null. tab is
// the expected choice.
struct DefaultTabCase {
    const char* name;
    std::function<void(quest_rows::FakePossessions&)> rows;
    std::function<void()> after;
    Tab tab;
};

class EpisodeListDefaultTab : public EpisodeListTest, public testing::WithParamInterface<DefaultTabCase> {};

// Shared by the episode row and the possession, which must name the same character for the episode
// to be visible.
constexpr int32_t DefaultTabCharaId = 7;

void DefaultTabMain() { EpisodeListTest::Main(1, 1, 1); }
void DefaultTabChara(quest_rows::FakePossessions& owned, int32_t lv) {
    // The last argument, 50, is compared with the owned character's level: the table expects a
    // playable episode at level 60 and one that is merely visible at level 10.
    quest_rows::CharaEpisode(100001, DefaultTabCharaId, 1, 0, 50);
    owned.owned[DefaultTabCharaId] = {5, lv};
}
// A limit of 0 leaves the episode playable however often it is cleared.
void DefaultTabEvent(int32_t limit) { EpisodeListTest::Event(200001, 5, 1, limit); }
// Group 11 is the one Main makes for episode 1 (1 * 10 + 1).
void DefaultTabClearMain() { quest_rows::ClearGroup(11); }
// One clear uses up a limit of 1, so the episode stays visible but can no longer be played.
void DefaultTabOverLimit() { quest_rows::EpisodeNode(200001)->cleared_cnt = 1; }

TEST_P(EpisodeListDefaultTab, TheFirstRuleThatHoldsChoosesTheTab) {
    // The order matters: rows, then Build, then changes to the built nodes.
    GetParam().rows(possessions);
    SaveQuestTree::Build();
    if (GetParam().after) GetParam().after();
    // The rule is checked twice, once by itself and once through a list opened without a tab, so
    // the two cannot drift apart.
    EXPECT_EQ(EpisodeList::DefaultTab(*SaveData::MapSymbolList().at(1)), GetParam().tab);
    EpisodeList* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Tab(), GetParam().tab) << "a list asked for no tab opens on the rule's";
}

// The expected order is playable main, event and character, then visible main, event and
// character, and the main tab when nothing is visible. Most cases put two neighbouring rules
// against each other. In VisibleMainBeforeVisibleEvent, for example, the main group is cleared and
// the event is over its limit, so neither is playable and the visible main episode wins.
INSTANTIATE_TEST_SUITE_P(
    Table, EpisodeListDefaultTab,
    testing::Values(
        DefaultTabCase{"PlayableMainBeforeEvent", [](auto&) { DefaultTabMain(), DefaultTabEvent(0); }, nullptr, Tab::MainQuest},
        DefaultTabCase{"ClearedMainThenPlayableEvent", [](auto&) { DefaultTabMain(), DefaultTabEvent(0); }, DefaultTabClearMain,
                       Tab::Event},
        DefaultTabCase{"PlayableEventBeforeChara", [](auto& p) { DefaultTabChara(p, 60), DefaultTabEvent(0); }, nullptr, Tab::Event},
        DefaultTabCase{"PlayableCharaBeforeVisibleMain", [](auto& p) { DefaultTabMain(), DefaultTabChara(p, 60); },
                       DefaultTabClearMain, Tab::CharacterEpisode},
        DefaultTabCase{"VisibleMainBeforeVisibleEvent", [](auto&) { DefaultTabMain(), DefaultTabEvent(1); },
                       [] { DefaultTabClearMain(), DefaultTabOverLimit(); }, Tab::MainQuest},
        DefaultTabCase{"VisibleEventBeforeVisibleChara", [](auto& p) { DefaultTabChara(p, 10), DefaultTabEvent(1); },
                       DefaultTabOverLimit, Tab::Event},
        DefaultTabCase{"VisibleCharaOnly", [](auto& p) { DefaultTabChara(p, 10); }, nullptr, Tab::CharacterEpisode},
        DefaultTabCase{"NothingVisible", [](auto&) { quest_rows::CharaEpisode(100001, DefaultTabCharaId, 1); }, nullptr,
                       Tab::MainQuest}),
    [](const testing::TestParamInfo<DefaultTabCase>& info) { return std::string(info.param.name); });

// The symbol has no episodes at all here, yet the list still gets a page, with the main tab's
// window and no rows.
TEST_F(EpisodeListTest, NothingVisibleOpensTheMainTabWithItsEmptyText) {
    SaveQuestTree::Build();
    EpisodeList* list = Open();
    ASSERT_NE(list, nullptr);
    EpisodeListPage* page = PageOf(*list);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->NodeGroup().EmptyTextNodes.at(Tab::MainQuest)->ActiveSelf());
    EXPECT_TRUE(page->NodeGroup().WindowNodes.at(Tab::MainQuest)->ActiveSelf());
    EXPECT_FALSE(page->NodeGroup().WindowNodes.at(Tab::Event)->ActiveSelf());
    EXPECT_EQ(page->NodeGroup().ScrollContent->ChildCount(), 0u);
}

TEST_F(EpisodeListTest, TabBadgesCountThePlayableQuestsLeftOncePerQuestType) {
    // 99 is the highest count written out in full; the 100 quests of the character episode below
    // turn into 99+.
    Main(1, 1, 1, 99);
    quest_rows::CharaEpisode(100001, 7, 1);
    quest_rows::Group(1000011, 100001, 0);
    for (int q = 0; q < 100; ++q) quest_rows::Quest(100001 + q, 1000011);
    possessions.owned[7] = {5, 1};
    SaveQuestTree::Build();
    EpisodeList* list = Open();
    ASSERT_NE(list, nullptr);
    // Gives "none" when the place is missing, does not hold exactly one child, or the child is no
    // badge. A badge added twice would therefore fail the test too.
    const auto badgeText = [](const engine::Object* place) -> std::string {
        if (!place || place->ChildCount() != 1) return "none";
        const Badge* badge = place->Child(0).GetComponent<Badge>();
        return badge ? badge->NodeGroup().Text->GetText() : "none";
    };
    const EpisodeList_NodeGroup nodes = list->NodeGroup();
    EXPECT_EQ(badgeText(nodes.MainTabBadge.Get()), "99");
    EXPECT_EQ(badgeText(nodes.CharaTabBadge.Get()), "99+");
    EXPECT_EQ(badgeText(nodes.EventTabBadge.Get()), "none") << "no quest left makes no badge";
    // Quest 1000 is the first one of episode 1. A new count would give 98, so the 99 after the
    // switch shows that the old badge was kept.
    quest_rows::QuestNode(1000)->cleared = true;
    list->SwitchTab(Tab::CharacterEpisode);
    test.Step(3);
    EXPECT_EQ(badgeText(nodes.MainTabBadge.Get()), "99") << "switching tabs does not count again";
}

TEST_F(EpisodeListTest, TheFirstTabIsSilentASwitchChimesAndReplacesThePageAndTheShownTabDoesNothing) {
    // The sounds the list may ask for have to be known to the service before the list is opened.
    shell_testing::TestSoundService sounds{test, {{"se_cmn_choice", 1.0}, {"se_cmn_popup_open", 1.0}}};
    Main(1, 1, 1);
    quest_rows::CharaEpisode(100001, 7, 1);
    possessions.owned[7] = {5, 1};
    SaveQuestTree::Build();
    EpisodeList* list = Open();
    ASSERT_NE(list, nullptr);
    const EpisodeList_NodeGroup nodes = list->NodeGroup();
    // True only if the given tab has its active marker on and its inactive one off, and the other
    // two tabs the reverse.
    const auto shown = [&nodes](Tab tab) {
        bool only = true;
        for (const Tab each : {Tab::MainQuest, Tab::CharacterEpisode, Tab::Event}) {
            only = only && nodes.ActiveTabs.at(each)->ActiveSelf() == (each == tab);
            only = only && nodes.InactiveTabs.at(each)->ActiveSelf() == (each != tab);
        }
        return only;
    };
    EXPECT_EQ(list->Tab(), Tab::MainQuest);
    EXPECT_TRUE(shown(Tab::MainQuest));
    EXPECT_FALSE(sounds.Playing("se_cmn_choice"));
    EpisodeListPage* first = PageOf(*list);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasStartedAppear()) << "the first page is shown at once";

    // Asking for the shown tab must neither chime nor add a second page.
    list->SwitchTab(Tab::MainQuest);
    EXPECT_FALSE(sounds.Playing("se_cmn_choice")) << "the shown tab does nothing";
    EXPECT_EQ(nodes.PagePosition->ChildCount(), 1u);

    list->SwitchTab(Tab::CharacterEpisode);
    EXPECT_TRUE(sounds.Playing("se_cmn_choice"));
    EXPECT_EQ(list->Tab(), Tab::CharacterEpisode);
    EXPECT_TRUE(shown(Tab::CharacterEpisode));
    // The old page takes some frames to leave. PageOf reads the first child, so the count has to
    // be back at one before the new page can be fetched.
    test.Step(30);
    ASSERT_EQ(nodes.PagePosition->ChildCount(), 1u) << "the old page has gone";
    EpisodeListPage* page = PageOf(*list);
    ASSERT_NE(page, nullptr);
    // The first page is gone by now; its pointer is compared as an address and not followed.
    EXPECT_NE(page, first);
    EXPECT_TRUE(page->NodeGroup().WindowNodes.at(Tab::CharacterEpisode)->ActiveSelf());
    EXPECT_EQ(Ids(page->GetEpisodes()), std::vector<int32_t>{100001});
}

TEST_F(EpisodeListTest, PagesAreOrderedBySectionCharacterChapterAndIdAllDescending) {
    // Episode 3 leads by its section. Episodes 4 and 2 share section 1 and chapter 2, so the
    // higher id comes first, and chapter 1 puts episode 1 last.
    Main(1, 1, 1);
    Main(2, 1, 2);
    Main(3, 2, 1);
    Main(4, 1, 2);
    // Character 9 comes before 7 although 7 has a chapter 2, since the character is compared
    // before the chapter. Character 8 is not owned, which hides episode 100004.
    for (const auto& [id, chara, chapter] : {std::tuple{100001, 7, 2}, {100002, 9, 1}, {100003, 9, 2}, {100004, 8, 1}}) {
        quest_rows::CharaEpisode(id, chara, chapter);
        quest_rows::Group(id * 10 + 1, id, 0);
        quest_rows::Quest(id * 10 + 1, id * 10 + 1);
    }
    possessions.owned[7] = {5, 1};
    possessions.owned[9] = {6, 1};
    SaveQuestTree::Build();
    ClearAll();
    EpisodeListPage* main = EpisodeListPage::Create(1, Tab::MainQuest);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Ids(main->GetEpisodes()), (std::vector<int32_t>{3, 4, 2, 1}));
    EpisodeListPage* chara = EpisodeListPage::Create(1, Tab::CharacterEpisode);
    ASSERT_NE(chara, nullptr);
    EXPECT_EQ(Ids(chara->GetEpisodes()), (std::vector<int32_t>{100003, 100002, 100001})) << "an invisible episode is left out";
    // No tab gives an empty page, not a null one.
    EpisodeListPage* none = EpisodeListPage::Create(1, Tab::NotSelected);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->GetEpisodes().empty());
}

struct EpisodeListEventTest : EpisodeListTest {
    /// Period 5 (sort 1) with episodes 200001 to 200003, period 6 (sort 2) with 200004 and 200005.
    void Periods() {
        // Chapters follow the ids, 200001 being chapter 1 and 200005 chapter 5, so the descending
        // page order runs from 200005 down to 200001.
        for (int32_t id = 200001; id <= 200003; ++id) Event(id, 5, static_cast<int32_t>(id - 200000));
        for (int32_t id = 200004; id <= 200005; ++id) Event(id, 6, static_cast<int32_t>(id - 200000));
        for (int32_t id = 200001; id <= 200005; ++id) {
            quest_rows::Group(id * 10 + 1, id, 0);
            quest_rows::Quest(id * 10 + 1, id * 10 + 1);
        }
        SaveQuestTree::Build();
        ClearAll();
    }
    // The height brings every row into view. Buttons come four a frame, so five episodes need two
    // frames and the third is spare.
    EpisodeListPage* Filled() {
        EpisodeListPage* page = EpisodeListPage::Create(1, Tab::Event);
        if (!page) return nullptr;
        Heighten(*page, 2000);
        test.Step(3);
        return page;
    }
    // The runtime is a member of the base fixture, so it is built before this object and destroyed
    // after it.
    EpisodeListTestEvents events{test.runtime};
};

TEST_F(EpisodeListEventTest, BannersStandBeforeEachOpenPeriodsEpisodesAndTheEpisodesKeepThePagesOrder) {
    // The periods are added out of order on purpose: the banners must come out by sort number, 5
    // before 6.
    events.Open(6, 2);
    events.Open(5, 1);
    events.Open(7, 0);
    Periods();
    EpisodeListPage* page = Filled();
    ASSERT_NE(page, nullptr);
    // The sizes of the periods fix the banner rows: a banner and three rows for period 5, then a
    // banner and two rows for period 6. The episodes then fill the free rows in page order without
    // being regrouped, so 200005 and 200004 of period 6 stand under the first banner.
    EXPECT_EQ(Rows(*page), (std::vector<int32_t>{-1, 200005, 200004, 200003, -1, 200002, 200001}));
    EXPECT_EQ(events.made, (std::vector<std::pair<int32_t, bool>>{{5, false}, {6, false}})) << "sort 0 makes no banner";
    EXPECT_FALSE(page->NodeGroup().EmptyTextNodes.at(Tab::Event)->ActiveSelf());
}

TEST_F(EpisodeListEventTest, OneClosedPeriodSuppressesEveryBanner) {
    events.Open(5, 1);
    // The gate closed one day before the fixture's time. Period 5 is still open, but it loses its
    // banner as well.
    events.Open(6, 2, "2029-12-31 00:00:00");
    Periods();
    EpisodeListPage* page = Filled();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Rows(*page), (std::vector<int32_t>{200005, 200004, 200003, 200002, 200001}));
    EXPECT_TRUE(events.made.empty());
}

TEST_F(EpisodeListEventTest, OpenPeriodsWithoutEpisodesShowOnlyTheirBanners) {
    events.Open(5, 1);
    events.Open(6, 2);
    SaveQuestTree::Build();
    EpisodeListPage* page = Filled();
    ASSERT_NE(page, nullptr);
    // The periods alone make the rows here, and a page with nothing but banners does not count as
    // empty.
    EXPECT_EQ(Rows(*page), (std::vector<int32_t>{-1, -1}));
    EXPECT_FALSE(page->NodeGroup().EmptyTextNodes.at(Tab::Event)->ActiveSelf());
}

// logged is the text that exactly one log line has to contain.
struct UnreadGateCase {
    const char* name;
    const char* gateOpen;
    const char* gateClose;
    const char* logged;
};

class EpisodeListUnreadGateTest : public EpisodeListEventTest, public testing::WithParamInterface<UnreadGateCase> {
protected:
    void TearDown() override {
        // The sink refers to a vector local to the test body, so it is removed before the base
        // fixture is torn down and could log through it. Doing it here also covers a test that
        // stops at a fatal assertion.
        engine::SetLogSink({});
        EpisodeListEventTest::TearDown();
    }
};

TEST_P(EpisodeListUnreadGateTest, APeriodWhoseGateDoesNotReadIsLoggedAndGetsNoBanner) {
    std::vector<std::string> lines;
    // Set before the page is created so that no message is missed.
    engine::SetLogSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    events.Open(5, 1);
    // Open takes the closing date before the opening one.
    events.Open(6, 2, GetParam().gateClose, GetParam().gateOpen);
    SaveQuestTree::Build();
    EpisodeListPage* page = Filled();
    ASSERT_NE(page, nullptr);
    // Unlike a closed gate, an unreadable one costs only its own period the banner; period 5 keeps
    // its own.
    EXPECT_EQ(Rows(*page), (std::vector<int32_t>{-1}));
    EXPECT_EQ(events.made, (std::vector<std::pair<int32_t, bool>>{{5, false}}));
    const std::string logged = GetParam().logged;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&logged](const std::string& line) { return line.find(logged) != std::string::npos; }),
              1);
}

// Each case spoils one of the two dates and leaves the other readable, so the message must name
// the right field.
INSTANTIATE_TEST_SUITE_P(
    Dates, EpisodeListUnreadGateTest,
    testing::Values(UnreadGateCase{"an_open_past_the_twelfth_month", "2000-13-01 00:00:00", "2099-01-01 00:00:00",
                                   "the gate_open of period 6 is no date"},
                    UnreadGateCase{"a_close_that_is_no_date", "2000-01-01 00:00:00", "soon",
                                   "the gate_close of period 6 is no date"}),
    [](const testing::TestParamInfo<UnreadGateCase>& info) { return std::string(info.param.name); });

TEST_F(EpisodeListEventTest, RowsKeptForMissingBannersStayEmptyAndTheEpisodesStillFillTheirRows) {
    // CreateBannerSmall now returns null, although the periods are open.
    events.banners = false;
    events.Open(5, 1);
    events.Open(6, 2);
    Periods();
    EpisodeListPage* page = Filled();
    ASSERT_NE(page, nullptr);
    // The zeros stand exactly where the banners would be: the rows are laid out first, and a
    // missing banner does not move the episodes up.
    EXPECT_EQ(Rows(*page), (std::vector<int32_t>{0, 200005, 200004, 200003, 0, 200002, 200001}));
    EXPECT_EQ(page->ListItems().size(), 5u);
}

TEST_F(EpisodeListTest, RowsInViewGetTheirButtonsFourAFrameAndAButtonThatScrolledOutIsReused) {
    // Twenty episodes at four buttons a frame take exactly five frames, so the sixth step below
    // must add none.
    for (int32_t id = 1; id <= 20; ++id) Main(id, 1, id);
    SaveQuestTree::Build();
    ClearAll();
    EpisodeListPage* page = EpisodeListPage::Create(1, Tab::MainQuest);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->NodeGroup().ScrollContent->ChildCount(), 20u);
    EXPECT_TRUE(page->ListItems().empty()) << "no button before the first frame";
    // Tall enough to bring all twenty rows into view, which leaves the limit for each frame as the
    // only brake.
    Heighten(*page, 4000);
    for (size_t frame = 1; frame <= 5; ++frame) {
        test.Step();
        EXPECT_EQ(page->ListItems().size(), 4 * frame);
    }
    test.Step();
    EXPECT_EQ(page->ListItems().size(), 20u);

    // Only the first rows stay in view; the content scrolls the first row out.
    EpisodeListPage* small = EpisodeListPage::Create(1, Tab::MainQuest);
    ASSERT_NE(small, nullptr);
    Heighten(*small, 300);
    // Ten frames would be enough for forty buttons, so it is the view and not the frame limit that
    // decides how many are made.
    test.Step(10);
    const size_t made = small->ListItems().size();
    ASSERT_GT(made, 0u);
    ASSERT_LT(made, 20u) << "rows out of view get no button";
    EpisodeListButton* first = small->ListItems().front();
    engine::Object* content = small->NodeGroup().ScrollContent.Get();
    engine::Object* firstRow = first->GetObject().Parent();
    // Rows are filled from the top, so buttons sit in rows 0 to made - 1 and row number made is
    // the first without one.
    const engine::Object* rowAfter = &content->Child(made);
    // The distance from one row to the next, negative because y grows upwards.
    const float step = rowAfter->Position().y - content->Child(made - 1).Position().y;
    ASSERT_LT(step, 0) << "rows go down";
    // Two rows scroll out at the top.
    content->SetPosition(content->Position() + engine::Vector3{0, -2 * step, 0});
    test.Step();
    EXPECT_EQ(small->ListItems().size(), made) << "the scrolled-out button was re-used";
    // The first button to scroll out moves to the first row that comes into view and takes that
    // row's episode; its old row is left empty.
    EXPECT_EQ(first->GetObject().Parent(), rowAfter);
    EXPECT_EQ(first->MasterQuestEpisode()->id(), small->GetEpisodes()[made]->master->id());
    EXPECT_EQ(firstRow->ChildCount(), 0u);
}

TEST_F(EpisodeListTest, AppearsFromTheSymbolToItsPlaceAndShrinksBackInAFewFrames) {
    Main(1, 1, 1);
    SaveQuestTree::Build();
    EpisodeList* list = Open();
    ASSERT_NE(list, nullptr);
    engine::Object& object = list->GetObject();
    list->Appear();
    EXPECT_EQ(object.LocalScale().x, 0) << "the list starts collapsed";
    // The icon's place in the list node's space, where the list's own local position is measured,
    // so the two can be compared.
    const engine::Vector3 icon = listNode->InverseTransformPoint(symbol->Find("Icon")->Position());
    test.Step();
    EXPECT_GT(object.LocalScale().x, 0);
    EXPECT_LT(object.LocalScale().x, 1);
    const float v = object.LocalScale().x;
    // Position and scale share one progress value: at a scale of 0.5 the list is halfway between
    // the icon and its final x of 250. Reading v from the scale keeps the check independent of the
    // easing curve.
    EXPECT_NEAR(object.LocalPosition().x, icon.x + (250 - icon.x) * v, 0.01f) << "on the way from the symbol";
    test.Step(7);
    EXPECT_NEAR(object.LocalScale().x, 1, 1e-5f);
    EXPECT_NEAR(object.LocalPosition().x, 250, 0.01f);
    EXPECT_NEAR(object.LocalPosition().y, -30, 0.01f);
    EXPECT_NE(list->GetInputListener(), nullptr);

    // The reference turns false once the object is destroyed. After that the plain reference named
    // object must not be used, so the last check goes through this one.
    const engine::Ref<engine::Object> gone = &object;
    list->Disappear();
    // Four frames at 30 a second are about 0.13 s, just short of the 0.15 s; the next four go past
    // it.
    test.Step(4);
    ASSERT_TRUE(gone);
    EXPECT_LT(object.LocalScale().x, 1);
    test.Step(4);
    EXPECT_FALSE(gone) << "the list is destroyed after 0.15 s";
}

TEST_F(EpisodeListTest, TheIndicatingLineRunsFromItsStartToTheSymbolsIcon) {
    Main(1, 1, 1);
    SaveQuestTree::Build();
    EpisodeList* list = Open();
    ASSERT_NE(list, nullptr);
    // Skips the growing, so the line is measured with the list at its final place and scale.
    list->AppearImmediately();
    test.Step();
    const EpisodeList_NodeGroup nodes = list->NodeGroup();
    const engine::Object& start = *nodes.IndicatingLineStartPosition;
    const engine::Object& line = *nodes.SymbolIndicatingLine;
    // Taken in the space of the start position's parent, so that it can be subtracted from the
    // start's local position.
    const engine::Vector3 icon = start.Parent()->InverseTransformPoint(symbol->Find("Icon")->Position());
    // The icon is 120 x 100 about its middle: its right edge is at 60 and its bottom at -50.
    const engine::Vector2 end{icon.x + (60 - 16) * 0.6f, icon.y + (-50 + 48) * 0.6f};
    // The end computed above lies (60 - 16) * 0.6 = 26.4 to the right of the icon's middle and 1.2
    // below it, as (-50 + 48) * 0.6 = -1.2. d runs from the line's start to that point.
    const engine::Vector2 d{end.x - start.LocalPosition().x, end.y - start.LocalPosition().y};
    EXPECT_NEAR(line.GetComponent<engine::RectTransform>()->Size().x, std::hypot(d.x, d.y), 0.01f);
    EXPECT_NEAR(line.LocalPosition().x, start.LocalPosition().x, 0.01f);
    EXPECT_NEAR(line.LocalPosition().y, start.LocalPosition().y, 0.01f);
    // The line's own x axis after its rotation, a unit vector, which has to point exactly away
    // from the symbol.
    const engine::Vector3 right = line.LocalRotation() * engine::Vector3{1, 0, 0};
    const float length = std::hypot(d.x, d.y);
    EXPECT_NEAR(right.x, -d.x / length, 1e-4f) << "the line extends from its pivot along its negative x axis";
    EXPECT_NEAR(right.y, -d.y / length, 1e-4f);

    // The move changes the distance between start and icon, so the length has to differ after a
    // single frame.
    symbol->SetPosition(symbol->Position() + engine::Vector3{-100, 50, 0});
    const float before = line.GetComponent<engine::RectTransform>()->Size().x;
    test.Step();
    EXPECT_NE(line.GetComponent<engine::RectTransform>()->Size().x, before) << "the line follows the symbol every frame";
}

TEST_F(EpisodeListTest, AnUnplayableEpisodeDoesNothingWhenTapped) {
    // The limit is 1 and the count set after Build is 1, so the episode is listed but cannot be
    // played.
    Event(200001, 5, 1, 1);
    SaveQuestTree::Build();
    quest_rows::EpisodeNode(200001)->cleared_cnt = 1;
    // The tab is named outright, so this test does not lean on the default rule.
    EpisodeList* list = Open(Tab::Event);
    ASSERT_NE(list, nullptr);
    list->AppearImmediately();
    test.Step(2);
    EpisodeListPage* page = PageOf(*list);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ListItems().size(), 1u);
    // The page's click handler is called directly, without a pointer.
    page->OnListItemClick(*page->ListItems().front());
    // A playable episode would close the list and store its id; here the list stays and the id
    // keeps the 0 it had after the reset in SetUp.
    EXPECT_FALSE(list->IsRunningDisappearEnumeartor());
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 0);
}

}  // namespace
