#include "quest/menus/EventEpisodeList.h"

#include "EpisodeRowsFixture.h"
#include "quest/menus/EventEpisodeListPage.h"
#include "shell/PopupBase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;

// Adds nothing to PopupBase. The list needs a popup above it that a tap on a playable episode can
// close.
class EventEpisodeListStandInTop final : public PopupBase {};

/// The list under the episode-list node of a stand-in event top, both shown.
struct EventEpisodeListTest : quest_testing::EpisodeRowsFixture {
    // Build comes first, so rows have to be added before Open; a row added later needs another
    // Build. When no list can be made the result is null and nothing has appeared, which is why
    // callers assert on it before using it.
    EventEpisodeList* Open(int32_t eventId, QuestEventType type) {
        Build();
        top = &test.Create("EventTop").AddComponent<EventEpisodeListStandInTop>();
        engine::Object& node = test.Create("EpisodeListNode", &top->GetObject());
        EventEpisodeList* list = EventEpisodeList::Create(eventId, type);
        if (!list) return nullptr;
        list->Appear();
        list->GetObject().SetParent(&node, false);
        top->Appear();
        test.Step(6);
        return list;
    }
    /// The pages under the list's page node.
    static std::vector<EventEpisodeListPage*> Pages(const EventEpisodeList& list) {
        std::vector<EventEpisodeListPage*> pages;
        for (engine::Object* child : list.NodeGroup().EventEpisodeListPage->Children())
            if (auto* page = child->GetComponent<EventEpisodeListPage>()) pages.push_back(page);
        return pages;
    }
    // Takes the last child page as the shown one. There must be at least one page, since back() on
    // an empty vector is undefined.
    static EventEpisodeListPage& ShownPage(const EventEpisodeList& list) { return *Pages(list).back(); }
    static Ids Shown(const EventEpisodeList& list) { return ButtonIds(ShownPage(list).NodeGroup().ScrollContent.Get()); }
    // An empty reference counts as inactive, so EXPECT_FALSE on this passes both for a hidden node
    // and for one that is not there.
    static bool Active(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }

    EventEpisodeListStandInTop* top = nullptr;
};

TEST_F(EventEpisodeListTest, AScenarioEventListsItsStoryEpisodesAndItsExtraOnesOnTwoTabs) {
    EventRow(200901);
    EventRow(200902);
    // The 50 puts 200903 on the extra tab. 200904 belongs to the next period and must show up on
    // neither tab.
    EventRow(200903, OpenPeriod, 50);
    EventRow(200904, OpenPeriod + 1);
    EventEpisodeList* list = Open(OpenPeriod, QuestEventType::ScenarioEvent);
    ASSERT_NE(list, nullptr);
    const EventEpisodeList_NodeGroup nodes = list->NodeGroup();
    // Scenario episodes come in descending order: 200902 is listed first although it was added
    // second.
    EXPECT_EQ(Shown(*list), (Ids{200902, 200901}));
    EXPECT_TRUE(Active(nodes.EventStoryOn));
    EXPECT_FALSE(Active(nodes.ExtraEventOn));
    EXPECT_FALSE(ShownPage(*list).NodeGroup().EmptyTextNode->ActiveSelf());

    // The click handler sits on the Off node of the tab to be selected. The steps after it give
    // the old page time to go before the pages are counted.
    nodes.ExtraEventOff->GetComponent<engine::Button>()->OnClick().Raise();
    test.Step(6);
    EXPECT_EQ(list->Tab(), EventTab::EXTRA_QUEST);
    ASSERT_EQ(Pages(*list).size(), 1u) << "the story page disappeared";
    EXPECT_EQ(Shown(*list), (Ids{200903}));
    EXPECT_FALSE(Active(nodes.EventStoryOn));
    EXPECT_TRUE(Active(nodes.ExtraEventOn));
    // The Off nodes are both active here, that of the selected tab included, so the selection is
    // read from the On nodes.
    EXPECT_TRUE(Active(nodes.EventStoryOff));
    EXPECT_TRUE(Active(nodes.ExtraEventOff));
}

TEST_F(EventEpisodeListTest, ABossEventHasNoTabsAndListsByTheStoryTabsRule) {
    EventRow(200901);
    EventRow(200903, OpenPeriod, 50);
    EventEpisodeList* list = Open(OpenPeriod, QuestEventType::BossEvent);
    ASSERT_NE(list, nullptr);
    const EventEpisodeList_NodeGroup nodes = list->NodeGroup();
    for (const auto* tab : {&nodes.EventStoryOn, &nodes.ExtraEventOn, &nodes.EventStoryOff, &nodes.ExtraEventOff})
        EXPECT_FALSE(Active(*tab));
    // 200903 carries the 50 and is left out, just as on the story tab of a scenario event.
    EXPECT_EQ(Shown(*list), (Ids{200901}));
}

struct EventEpisodeListPeriodCase {
    const char* name;
    QuestEventType type;
};

// Runs each test below once per event kind. These kinds list episodes by the periods in
// events.periods, not by the opened id alone.
class EventEpisodeListByPeriods : public EventEpisodeListTest, public testing::WithParamInterface<EventEpisodeListPeriodCase> {};

TEST_P(EventEpisodeListByPeriods, EveryEpisodeOfTheListedPeriodsOfTheKindInAscendingOrder) {
    const auto type = static_cast<int32_t>(GetParam().type);
    // OpenPeriod and 8 are listed under the tested kind and 9 under kind 1. Both parameter kinds
    // must therefore differ from 1, or 200914 would be listed as well.
    for (const auto& [id, kind] : {std::pair{OpenPeriod, type}, std::pair{8, type}, std::pair{9, 1}}) {
        net::wire::QuestEventPeriodListData period;
        period.id = id;
        period.event_type = kind;
        events.periods.push_back(period);
    }
    quest_rows::Period(8, "2027-02-01 00:00:00", "2027-03-01 00:00:00");
    EventRow(200912, 8);  // its period has not begun: invisible
    EventRow(200913, OpenPeriod, 50);
    EventRow(200911);
    EventRow(200914, 9);
    EventEpisodeList* list = Open(OpenPeriod, GetParam().type);
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(quest_rows::EpisodeNode(200912)->IsVisible());
    // Three differences from the scenario list show here: the order ascends, the 50 of 200913 does
    // not keep it out, and the invisible 200912 is listed too. Just 200914 drops out, because its
    // period is of another kind.
    EXPECT_EQ(Shown(*list), (Ids{200911, 200912, 200913}));
    EXPECT_FALSE(Active(list->NodeGroup().EventStoryOff));
}

// 200911 belongs to the opened period, yet nothing is listed, because events.periods has no entry
// to match it.
TEST_P(EventEpisodeListByPeriods, WithoutListedPeriodsOnlyTheEmptyTextShows) {
    EventRow(200911);
    EventEpisodeList* list = Open(OpenPeriod, GetParam().type);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(Shown(*list).empty());
    EXPECT_TRUE(ShownPage(*list).NodeGroup().EmptyTextNode->ActiveSelf());
}

// The name of each case becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, EventEpisodeListByPeriods,
                         testing::Values(EventEpisodeListPeriodCase{"KeyEvent", QuestEventType::KeyEvent},
                                         EventEpisodeListPeriodCase{"EvilGodEvent", QuestEventType::EvilGodEvent}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventEpisodeListTest, TheSelectedTabDoesNothing) {
    EventRow(200901);
    EventEpisodeList* list = Open(OpenPeriod, QuestEventType::ScenarioEvent);
    ASSERT_NE(list, nullptr);
    EventEpisodeListPage* shown = &ShownPage(*list);
    list->NodeGroup().EventStoryOff->GetComponent<engine::Button>()->OnClick().Raise();
    // Asked before the next step, so that a page change started by the click would still be
    // running. The steps that follow then confirm that the page is the same object and was not
    // rebuilt.
    EXPECT_FALSE(list->IsRunningAnyEnumerators());
    test.Step(3);
    EXPECT_EQ(Pages(*list), std::vector<EventEpisodeListPage*>{shown});
    EXPECT_EQ(list->Tab(), EventTab::EVENT_QUEST);
}

TEST_F(EventEpisodeListTest, RefreshReplacesThePageAtOnce) {
    EventRow(200901);
    EventEpisodeList* list = Open(OpenPeriod, QuestEventType::ScenarioEvent);
    ASSERT_NE(list, nullptr);
    // The reference turns empty once the page is destroyed, which is how the test sees that the
    // page was replaced and not refilled.
    const engine::Ref<EventEpisodeListPage> old = &ShownPage(*list);
    EventRow(200902);
    Build();
    list->Refresh();
    // A single step has to be enough here, while the tab change above is given six.
    test.Step();
    EXPECT_FALSE(old);
    ASSERT_EQ(Pages(*list).size(), 1u);
    EXPECT_EQ(Shown(*list), (Ids{200902, 200901}));
    EXPECT_EQ(ShownPage(*list).GetObject().LocalPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(EventEpisodeListTest, AnUnplayableEpisodeIgnoresTheTap) {
    // 200921 names 200922 as its fourth argument, and 200922 is added with false as its last. The
    // IsChallengeable assert confirms, before the tap, that this leaves 200921 unplayable.
    EventRow(200921, OpenPeriod, 0, 200922);
    EventRow(200922, OpenPeriod, 0, 0, false);
    EventEpisodeList* list = Open(OpenPeriod, QuestEventType::ScenarioEvent);
    ASSERT_NE(list, nullptr);
    EpisodeListButton* locked = ButtonOf(ShownPage(*list).NodeGroup().ScrollContent.Get(), 200921);
    ASSERT_NE(locked, nullptr);
    ASSERT_FALSE(quest_rows::EpisodeNode(200921)->IsChallengeable());
    TapRow(*locked);
    test.Step(3);
    // These are the five effects a tap on a playable episode has in the next test, each checked to
    // be absent.
    EXPECT_EQ(events.closes, 0);
    EXPECT_FALSE(top->IsRunningDisappearEnumeartor());
    EXPECT_EQ(EpisodeQuest::Instance(), nullptr);
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 0);
    EXPECT_FLOAT_EQ(AlphaOf(*locked), 1);
}

TEST_F(EventEpisodeListTest, APlayableEpisodeClosesTheTopAndOpensItsRouteMapWithTheCopyWhereTheTappedOneStood) {
    EventRow(200922);
    EventEpisodeList* list = Open(OpenPeriod, QuestEventType::ScenarioEvent);
    ASSERT_NE(list, nullptr);
    EpisodeListButton* tapped = ButtonOf(ShownPage(*list).NodeGroup().ScrollContent.Get(), 200922);
    ASSERT_NE(tapped, nullptr);
    TapRow(*tapped);
    // The test steps no frame of its own between the tap and these checks: the close call, the
    // session's episode id and the new route map do not wait for the top to be gone.
    EXPECT_EQ(events.closes, 1);
    EXPECT_TRUE(top->IsRunningDisappearEnumeartor());
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 200922);
    ASSERT_NE(EpisodeQuest::Instance(), nullptr);
    EXPECT_EQ(EpisodeQuest::Instance()->SaveQuestEpisode(), quest_rows::EpisodeNode(200922));
    const EpisodeListButton* copy = CopyOf(200922, *tapped);
    ASSERT_NE(copy, nullptr);
    // The copy stands exactly where the tapped row was and the row itself turns transparent, so
    // one button is seen and not two.
    EXPECT_EQ(copy->GetObject().Position(), tapped->GetObject().Position());
    EXPECT_FLOAT_EQ(AlphaOf(*tapped), 0);
    // Taken while the top still lives. The raw pointer top dangles once the popup is destroyed,
    // whereas this reference can still be asked.
    const engine::Ref<engine::Object> gone = &top->GetObject();
    test.Step(10);
    EXPECT_FALSE(gone) << "the event top closed";
}

}  // namespace
